// Draws Beeld/tarviksteen.gif: a red die that hops and tumbles forward, one quarter turn per
// cycle, on the board's grey.
//
// The board plays the frames by stacking them: frame k is decoded alone (header + that frame)
// into an element the size of the logical screen, the element is moved by the frame's Image
// Left/Top Position (one screen pixel per GIF pixel) and shown in front of frames 1..k-1;
// nothing is cleared until the cycle starts over with frame 1. A frame smaller than the
// logical screen is decoded at its offset inside a transparent canvas, and that canvas is
// moved by the same offset again, so its pixels land at twice the offset. Each frame after the
// first therefore holds the box of pixels that changed since the frame before (opaque), at
// half the box's on-screen position; the rest of its canvas is transparent.
#include <QImage>
#include <QMatrix4x4>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <QVector3D>
#include <QtMath>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gif_lib.h>
#include <unistd.h>

#include "core/animation/gifsplit.h"

namespace {

constexpr int kW = 70; // the board's element: 1050 x 1080 twips
constexpr int kH = 72;
constexpr int kSuper = 4;
constexpr int kFrames = 10;
// Hundredths of a second per frame: a rest on the ground, then quick while in the air.
constexpr std::array<int, kFrames> kDelays = {15, 12, 9, 8, 8, 8, 8, 9, 11, 13};
constexpr int kTransparent = 255;
const QColor kBoard(224, 224, 224);

struct Face {
    QVector3D n, u, v;
    int pips;
};
// Opposite faces add up to 7.
const std::array<Face, 6> kFaces = {{
    {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 1},
    {{0, 0, -1}, {-1, 0, 0}, {0, 1, 0}, 6},
    {{1, 0, 0}, {0, 0, -1}, {0, 1, 0}, 3},
    {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}, 4},
    {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}, 2},
    {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}, 5},
}};

QList<QPointF> pipPositions(int value) {
    QList<QPointF> p;
    const qreal d = 0.5;
    if (value % 2 == 1)
        p << QPointF(0, 0);
    if (value >= 2)
        p << QPointF(-d, -d) << QPointF(d, d);
    if (value >= 4)
        p << QPointF(d, -d) << QPointF(-d, d);
    if (value == 6)
        p << QPointF(-d, 0) << QPointF(d, 0);
    return p;
}

// One picture of the animation, t in [0, 1): the die turns a quarter about the x axis and hops.
QImage drawFrame(qreal t) {
    QImage big(kW * kSuper, kH * kSuper, QImage::Format_RGB32);
    big.fill(kBoard);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);

    const qreal hop = 9.0 * qSin(M_PI * t);
    const qreal groundY = 50.0;
    const qreal size = 14.5; // half an edge, in pixels

    // Shadow on the ground: smaller and lighter while the die is up.
    const qreal shrink = 1.0 - 0.35 * hop / 9.0;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150, int(150 * shrink)));
    p.drawEllipse(QPointF(35, groundY + 14), 22 * shrink, 5 * shrink);

    QMatrix4x4 m;
    m.rotate(18, 1, 0, 0);  // looking a little from above
    m.rotate(-28, 0, 1, 0); // and from the side
    m.rotate(-90.0 * t, 1, 0, 0);
    const QPointF centre(35, groundY - 6 - hop);
    const auto project = [&](const QVector3D &q) {
        const QVector3D r = m.map(q);
        return centre + QPointF(size * r.x(), -size * r.y());
    };
    const QVector3D light = QVector3D(-0.4f, 0.7f, 0.8f).normalized();

    for (const Face &f : kFaces) {
        const QVector3D n = m.mapVector(f.n);
        if (n.z() <= 0.02f)
            continue;
        const QPointF o = project(f.n);
        const QPointF du = project(f.n + f.u) - o;
        const QPointF dv = project(f.n + f.v) - o;
        const QTransform face(du.x(), du.y(), dv.x(), dv.y(), o.x(), o.y());
        const qreal shade = 0.55 + 0.45 * std::max(0.0f, QVector3D::dotProduct(n, light));

        p.save();
        p.setTransform(face, true);
        QPainterPath body;
        body.addRoundedRect(QRectF(-1, -1, 2, 2), 0.28, 0.28);
        QPen edge(QColor(110, 16, 12));
        edge.setCosmetic(true); // in pixels of the large picture
        edge.setWidthF(2.0);
        p.setPen(edge);
        p.setBrush(QColor(int(236 * shade), int(52 * shade), int(40 * shade)));
        p.drawPath(body);
        p.setBrush(QColor(int(255 * (0.75 + 0.25 * shade)), int(255 * (0.75 + 0.25 * shade)),
                          int(255 * (0.75 + 0.25 * shade))));
        p.setPen(Qt::NoPen);
        for (const QPointF &c : pipPositions(f.pips))
            p.drawEllipse(c, 0.2, 0.2);
        p.restore();
    }
    p.end();
    return big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

struct Box {
    int x = 0, y = 0, w = 0, h = 0;
};

// The box of pixels that differ between two index pictures, widened so that its corner lies
// on even coordinates (the frame stores half the box's position).
Box changedBox(const std::vector<GifByteType> &a, const std::vector<GifByteType> &b) {
    int x0 = kW, y0 = kH, x1 = -1, y1 = -1;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (a[y * kW + x] != b[y * kW + x]) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    if (x1 < 0)
        return {0, 0, 2, 2}; // nothing changed: a tiny frame that repeats what is there
    x0 &= ~1;
    y0 &= ~1;
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool fail(const char *what, int err = 0) {
    std::fprintf(stderr, "tarvik_animgif: %s%s%s\n", what, err ? ": " : "", err ? GifErrorString(err) : "");
    return false;
}

bool writeGif(const std::string &path, const std::vector<std::vector<GifByteType>> &frames,
              const std::vector<Box> &boxes, const std::vector<GifColorType> &colours, int background) {
    int err = 0;
    // Readable by everyone, like the other files of the program folder (giflib's own open
    // would make it 0600, unreadable for the other accounts of a shared or installed folder).
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return fail("cannot create the file");
    GifFileType *gif = EGifOpenFileHandle(fd, &err);
    if (!gif) {
        ::close(fd);
        return fail("cannot create the file", err);
    }
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, colours.data());
    bool ok = map && EGifPutScreenDesc(gif, kW, kH, 8, background, map) == GIF_OK;
    GifFreeMapObject(map);

    // Loop for ever in other viewers; the board plays its own cycle.
    const unsigned char loop[3] = {1, 0, 0};
    ok = ok && EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
         EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
         EGifPutExtensionBlock(gif, 3, loop) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;

    for (int k = 0; ok && k < kFrames; ++k) {
        GraphicsControlBlock gcb{};
        gcb.DisposalMode = DISPOSE_DO_NOT;
        gcb.UserInputFlag = false;
        gcb.DelayTime = kDelays[k];
        gcb.TransparentColor = kTransparent;
        GifByteType ext[4];
        EGifGCBToExtension(&gcb, ext);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        const Box &b = boxes[k];
        ok = ok && EGifPutImageDesc(gif, b.x / 2, b.y / 2, b.w, b.h, false, nullptr) == GIF_OK;
        for (int y = 0; ok && y < b.h; ++y) {
            std::vector<GifByteType> line(frames[k].begin() + (b.y + y) * kW + b.x,
                                          frames[k].begin() + (b.y + y) * kW + b.x + b.w);
            ok = EGifPutLine(gif, line.data(), b.w) == GIF_OK;
        }
    }
    if (EGifCloseFile(gif, &err) != GIF_OK)
        return fail("cannot write the file", err);
    return ok || fail("cannot write the frames");
}

// Checks the file the way the board will cut it: one frame per extension, with our delays.
bool check(const std::string &path) {
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f)
        return fail("cannot read the file back");
    QByteArray bytes;
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        bytes.append(buf, qsizetype(n));
    std::fclose(f);
    const GifSplit::Result r = GifSplit::split(bytes);
    if (!r.ok || r.frames.size() != kFrames)
        return fail("the marker bytes occur where no frame starts; change the drawing");
    for (int k = 0; k < kFrames; ++k)
        if (r.frames[k].fields.delayMs != kDelays[k] * 10)
            return fail("a frame's delay reads wrong");
    return true;
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: tarvik_animgif OUT.gif\n");
        return 2;
    }
    const std::string out = argv[1];

    // All frames quantized together to one table of 255 colours; index 255 stays transparent.
    std::vector<QImage> pictures;
    for (int k = 0; k < kFrames; ++k)
        pictures.push_back(drawFrame(qreal(k) / kFrames));
    const size_t px = size_t(kW) * kH;
    std::vector<GifByteType> red(px * kFrames), green(px * kFrames), blue(px * kFrames), idx(px * kFrames);
    for (int k = 0; k < kFrames; ++k)
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const QRgb c = pictures[k].pixel(x, y);
                const size_t i = k * px + size_t(y) * kW + x;
                red[i] = GifByteType(qRed(c));
                green[i] = GifByteType(qGreen(c));
                blue[i] = GifByteType(qBlue(c));
            }
    int mapSize = 255;
    std::vector<GifColorType> colours(256, GifColorType{0, 0, 0});
    if (GifQuantizeBuffer(kW, kH * kFrames, &mapSize, red.data(), green.data(), blue.data(), idx.data(),
                          colours.data()) != GIF_OK ||
        mapSize > 255)
        return fail("cannot reduce the colours"), 1;

    std::vector<std::vector<GifByteType>> frames(kFrames);
    for (int k = 0; k < kFrames; ++k)
        frames[k].assign(idx.begin() + k * px, idx.begin() + (k + 1) * px);

    // Frame 1 is the whole picture; every later one the box that changed since the frame before.
    std::vector<Box> boxes(kFrames);
    boxes[0] = {0, 0, kW, kH};
    for (int k = 1; k < kFrames; ++k)
        boxes[k] = changedBox(frames[k - 1], frames[k]);

    const int background = frames[0][0];
    const std::string tmp = out + ".part";
    if (!writeGif(tmp, frames, boxes, colours, background) || !check(tmp)) {
        std::remove(tmp.c_str());
        return 1;
    }
    if (std::rename(tmp.c_str(), out.c_str()) != 0) {
        std::remove(tmp.c_str());
        return fail("cannot move the file into place"), 1;
    }
    for (int k = 0; k < kFrames; ++k)
        std::printf("frame %d: %dx%d at (%d,%d), delay %d\n", k + 1, boxes[k].w, boxes[k].h, boxes[k].x / 2,
                    boxes[k].y / 2, kDelays[k] * 10);
    return 0;
}
