// Renders the SVG pictures of assets/pictures/ into the program folder's JPEG and GIF files:
//   tarvik_render [--supersample N] [--quality Q] OUT.jpg IN.svg
//   tarvik_render [--supersample N] OUT.gif IN.svg
//   tarvik_render [--supersample N] --delays D1,D2,... OUT.gif FRAME1.svg FRAME2.svg ...
// Each picture is rendered at its own size (the SVG's width and height), or N times larger and
// then scaled down smoothly. A GIF gets one palette of at most 256 colours made by median cut
// over all its pixels. An animation (--delays, in hundredths of a second, one per frame) is
// written the way the board plays it; see writeAnimation.
#include <gif_lib.h>

#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>
#include <QStringList>
#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

#include "core/animation/gifsplit.h"

namespace {

bool fail(const QString &what) {
    std::fprintf(stderr, "tarvik_render: %s\n", qPrintable(what));
    return false;
}

// Qt Svg's image plugin draws the picture with QSvgRenderer, on white.
QImage render(const QString &path, int superSample) {
    QImageReader reader(path, "svg");
    const QSize size = reader.size();
    if (!size.isValid()) {
        fail(QStringLiteral("%1 is no SVG picture it can read: %2").arg(path, reader.errorString()));
        return {};
    }
    reader.setScaledSize(size * superSample);
    reader.setBackgroundColor(Qt::white);
    const QImage big = reader.read().convertToFormat(QImage::Format_RGB32);
    if (big.isNull()) {
        fail(QStringLiteral("cannot render %1: %2").arg(path, reader.errorString()));
        return {};
    }
    return superSample == 1 ? big : big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool save(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
    return true;
}

// ---- the palette: median cut over 15-bit colours ----

struct Bin {
    int key; // 15-bit colour: 5 bits per channel
    long count;
    long r, g, b; // sums of the full 8-bit channels
};

struct Box {
    int begin, end; // range in the bin list
    long count;
};

int channel(int key, int c) {
    return (key >> (10 - 5 * c)) & 31;
}

int keyOf(QRgb c) {
    return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3);
}

void span(const std::vector<Bin> &bins, const Box &box, int lo[3], int hi[3]) {
    for (int c = 0; c < 3; ++c) {
        lo[c] = 31;
        hi[c] = 0;
    }
    for (int i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], channel(bins[i].key, c));
            hi[c] = std::max(hi[c], channel(bins[i].key, c));
        }
}

// Sorts the box's bins on its widest channel and splits it at the median pixel.
bool splitBox(std::vector<Bin> &bins, const Box &box, Box &a, Box &b) {
    if (box.end - box.begin < 2)
        return false;
    int lo[3], hi[3];
    span(bins, box, lo, hi);
    int wide = 0;
    for (int c = 1; c < 3; ++c)
        if (hi[c] - lo[c] > hi[wide] - lo[wide])
            wide = c;
    std::sort(bins.begin() + box.begin, bins.begin() + box.end,
              [wide](const Bin &x, const Bin &y) { return channel(x.key, wide) < channel(y.key, wide); });
    long half = 0;
    int cut = box.begin + 1;
    for (int i = box.begin; i < box.end - 1; ++i) {
        half += bins[i].count;
        cut = i + 1;
        if (half * 2 >= box.count)
            break;
    }
    a = {box.begin, cut, 0};
    b = {cut, box.end, 0};
    for (int i = a.begin; i < a.end; ++i)
        a.count += bins[i].count;
    b.count = box.count - a.count;
    return true;
}

long boxScore(const std::vector<Bin> &bins, const Box &box) {
    if (box.end - box.begin < 2)
        return -1;
    int lo[3], hi[3];
    span(bins, box, lo, hi);
    return long(std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]})) * box.count;
}

// The pictures (all of one size) as palette indices, on one palette of at most maxColours.
struct Indexed {
    std::vector<GifColorType> palette; // 256 entries; those past the used ones are black
    std::vector<std::vector<GifByteType>> pixels;
};

Indexed quantize(const std::vector<QImage> &images, int maxColours) {
    std::vector<Bin> all(32768);
    for (int k = 0; k < 32768; ++k)
        all[k] = {k, 0, 0, 0, 0};
    long total = 0;
    for (const QImage &img : images)
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                Bin &bin = all[keyOf(line[x])];
                ++bin.count;
                bin.r += qRed(line[x]);
                bin.g += qGreen(line[x]);
                bin.b += qBlue(line[x]);
                ++total;
            }
        }
    std::vector<Bin> bins;
    for (const Bin &b : all)
        if (b.count)
            bins.push_back(b);

    std::vector<Box> boxes{{0, int(bins.size()), total}};
    while (int(boxes.size()) < maxColours) {
        int best = -1;
        long bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const long s = boxScore(bins, boxes[i]);
            if (s > bestScore) {
                bestScore = s;
                best = int(i);
            }
        }
        Box a, b;
        if (best < 0 || !splitBox(bins, boxes[best], a, b))
            break;
        boxes[best] = a;
        boxes.push_back(b);
    }

    Indexed out;
    out.palette.assign(256, GifColorType{0, 0, 0});
    for (size_t i = 0; i < boxes.size(); ++i) {
        long n = 0, r = 0, g = 0, b = 0;
        for (int k = boxes[i].begin; k < boxes[i].end; ++k) {
            n += bins[k].count;
            r += bins[k].r;
            g += bins[k].g;
            b += bins[k].b;
        }
        if (n)
            out.palette[i] = {GifByteType(r / n), GifByteType(g / n), GifByteType(b / n)};
    }
    const int used = int(boxes.size());

    // Each pixel gets the nearest palette colour (no dithering: the drawings are flat colours).
    QHash<QRgb, GifByteType> nearest;
    for (const QImage &img : images) {
        std::vector<GifByteType> pixels(size_t(img.width()) * img.height());
        for (int y = 0; y < img.height(); ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x) {
                const QRgb c = line[x] & 0xFFFFFF;
                auto it = nearest.constFind(c);
                if (it == nearest.constEnd()) {
                    int best = 0;
                    long bestD = -1;
                    for (int i = 0; i < used; ++i) {
                        const long dr = qRed(c) - out.palette[i].Red, dg = qGreen(c) - out.palette[i].Green,
                                   db = qBlue(c) - out.palette[i].Blue;
                        const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                        if (bestD < 0 || d < bestD) {
                            bestD = d;
                            best = i;
                        }
                    }
                    it = nearest.insert(c, GifByteType(best));
                }
                pixels[size_t(y) * img.width() + x] = it.value();
            }
        }
        out.pixels.push_back(std::move(pixels));
    }
    return out;
}

// ---- GIF files ----

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

struct Frame {
    Rect box;       // the part of the picture the frame holds
    QPoint at;      // its Image Left/Top Position
    int delay = -1; // hundredths of a second; -1: no Graphic Control Extension
    int transparent = -1;
};

int appendBytes(GifFileType *gif, const GifByteType *data, int len) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), len);
    return len;
}

// A GIF89a of the frames, cut from the index pictures, on one global palette.
QByteArray encode(QSize screen, const Indexed &indexed, const std::vector<Frame> &frames, int background,
                  bool loop) {
    QByteArray out;
    int err = 0;
    GifFileType *gif = EGifOpen(&out, appendBytes, &err);
    if (!gif)
        return {};
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, indexed.palette.data());
    bool ok = map && EGifPutScreenDesc(gif, screen.width(), screen.height(), 8, background, map) == GIF_OK;
    if (map)
        GifFreeMapObject(map);
    if (ok && loop) {
        // Loop for ever in other viewers; the board plays its own cycle.
        const unsigned char forever[3] = {1, 0, 0};
        ok = EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
             EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
             EGifPutExtensionBlock(gif, 3, forever) == GIF_OK && EGifPutExtensionTrailer(gif) == GIF_OK;
    }
    for (size_t k = 0; ok && k < frames.size(); ++k) {
        const Frame &f = frames[k];
        if (f.delay >= 0) {
            GraphicsControlBlock gcb{};
            gcb.DisposalMode = DISPOSE_DO_NOT;
            gcb.UserInputFlag = false;
            gcb.DelayTime = f.delay;
            gcb.TransparentColor = f.transparent < 0 ? NO_TRANSPARENT_COLOR : f.transparent;
            GifByteType ext[4];
            EGifGCBToExtension(&gcb, ext);
            ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, ext) == GIF_OK;
        }
        ok = ok && EGifPutImageDesc(gif, f.at.x(), f.at.y(), f.box.w, f.box.h, false, nullptr) == GIF_OK;
        const std::vector<GifByteType> &px = indexed.pixels[k];
        for (int y = 0; ok && y < f.box.h; ++y) {
            std::vector<GifByteType> line(px.begin() + (f.box.y + y) * screen.width() + f.box.x,
                                          px.begin() + (f.box.y + y) * screen.width() + f.box.x + f.box.w);
            ok = EGifPutLine(gif, line.data(), f.box.w) == GIF_OK;
        }
    }
    if (EGifCloseFile(gif, &err) != GIF_OK || !ok)
        return {};
    return out;
}

// The box of pixels that differ between two index pictures, widened so that its corner lies
// on even coordinates (the frame stores half the box's position).
Rect changedBox(const std::vector<GifByteType> &a, const std::vector<GifByteType> &b, QSize size) {
    const int w = size.width(), h = size.height();
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (a[y * w + x] != b[y * w + x]) {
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

// The board plays an animation by stacking its frames: frame k is decoded alone (header + that
// frame) into an element the size of the logical screen, the element is moved by the frame's
// Image Left/Top Position (one screen pixel per GIF pixel) and shown in front of frames
// 1..k-1; nothing is cleared until the cycle starts over with frame 1. A frame smaller than
// the logical screen is decoded at its offset inside a transparent canvas, and that canvas is
// moved by the same offset again, so its pixels land at twice the offset. Each frame after the
// first therefore holds the box of pixels that changed since the frame before (opaque), at
// half the box's on-screen position. All frames share one palette of 255 colours; index 255
// is the transparent one.
bool writeAnimation(const QString &path, const std::vector<QImage> &pictures,
                    const std::vector<int> &delays) {
    const QSize size = pictures[0].size();
    for (const QImage &p : pictures)
        if (p.size() != size)
            return fail(QStringLiteral("the frames of %1 differ in size").arg(path));
    constexpr int kTransparent = 255;
    const Indexed indexed = quantize(pictures, 255);
    std::vector<Frame> frames(pictures.size());
    for (size_t k = 0; k < frames.size(); ++k) {
        frames[k].box = k == 0 ? Rect{0, 0, size.width(), size.height()}
                               : changedBox(indexed.pixels[k - 1], indexed.pixels[k], size);
        frames[k].at = QPoint(frames[k].box.x / 2, frames[k].box.y / 2);
        frames[k].delay = delays[k];
        frames[k].transparent = kTransparent;
    }
    const QByteArray bytes = encode(size, indexed, frames, indexed.pixels[0][0], true);
    if (bytes.isEmpty())
        return fail(QStringLiteral("cannot encode %1").arg(path));

    // The board cuts the file at marker bytes: check that it finds exactly these frames.
    const GifSplit::Result cut = GifSplit::split(bytes);
    if (!cut.ok || cut.frames.size() != qsizetype(frames.size()))
        return fail(
            QStringLiteral("%1: the marker bytes occur where no frame starts; change a frame a little")
                .arg(path));
    for (size_t k = 0; k < frames.size(); ++k)
        if (cut.frames[k].fields.delayMs != delays[k] * 10)
            return fail(QStringLiteral("%1: frame %2's delay reads wrong").arg(path).arg(k + 1));
    return save(path, bytes);
}

bool writeStill(const QString &path, const QImage &picture) {
    const Indexed indexed = quantize({picture}, 256);
    const QByteArray bytes = encode(
        picture.size(), indexed, {Frame{{0, 0, picture.width(), picture.height()}, QPoint(0, 0)}}, 0, false);
    return bytes.isEmpty() ? fail(QStringLiteral("cannot encode %1").arg(path)) : save(path, bytes);
}

bool writeJpeg(const QString &path, const QImage &picture, int quality) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || !picture.save(&f, "JPG", quality) || !f.commit())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

int usage() {
    std::fprintf(stderr,
                 "usage: tarvik_render [--supersample N] [--quality Q] [--delays D1,D2,...] OUT IN.svg...\n");
    return 2;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    int superSample = 1, quality = 90;
    std::vector<int> delays;
    bool ok = true;
    while (args.size() > 2 && args[0].startsWith(QLatin1String("--"))) {
        const QString option = args.takeFirst(), value = args.takeFirst();
        bool valid = false;
        if (option == QLatin1String("--supersample"))
            superSample = value.toInt(&valid);
        else if (option == QLatin1String("--quality"))
            quality = value.toInt(&valid);
        else if (option == QLatin1String("--delays")) {
            valid = true;
            for (const QString &d : value.split(QLatin1Char(','))) {
                bool number = false;
                delays.push_back(d.toInt(&number));
                valid &= number && delays.back() >= 0 && delays.back() <= 65535;
            }
        }
        ok &= valid;
    }
    if (!ok || args.size() < 2 || superSample < 1 || superSample > 8 || quality < 0 || quality > 100)
        return usage();
    const QString out = args.takeFirst();
    const bool animation = !delays.empty();
    if (animation ? delays.size() != size_t(args.size()) : args.size() != 1)
        return usage();

    std::vector<QImage> pictures;
    for (const QString &in : args) {
        pictures.push_back(render(in, superSample));
        if (pictures.back().isNull())
            return 1;
    }
    if (animation)
        return writeAnimation(out, pictures, delays) ? 0 : 1;
    if (out.endsWith(QLatin1String(".gif")))
        return writeStill(out, pictures[0]) ? 0 : 1;
    if (out.endsWith(QLatin1String(".jpg")))
        return writeJpeg(out, pictures[0], quality) ? 0 : 1;
    return usage();
}
