// Cutting a large animated GIF on the board (LaadAnimGif, frame files included) against Qt's own
// decoding of the same file: 300 frames of 320 x 240.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/animation/gifsplit.h"
#include "forms/animation/frameplayer.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "platform/vbimage.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"
#include "tests/support/gifbuilder.h"
#include "tests/support/testboard.h"

namespace {
// The split check, the board's element count and Qt's own count are all compared with this number,
// so a run that loses a frame ends in an error instead of a flattering speed.
constexpr int kFrames = 300;
constexpr int kW = 320;
constexpr int kH = 240;
constexpr int kRuns = 5;

class QuietDialogs : public Dialogs {
  public:
    // Counts the boxes asked for. Nobody is there to read one, so the timing loop takes a count
    // above zero as a failed load.
    int shown = 0;
    int msgBox(const QString &, int, const QString &) override {
        ++shown;
        return OK;
    }
    QString inputBox(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// A moving pattern in 256 colours, each frame full size with its own extension.
QByteArray makeGif(int variant) {
    QVector<QRgb> pal;
    // Green wraps round in steps of 7: i = 36 gives 252, i = 37 gives 259 & 0xFF = 3. Neighbouring
    // indices thus get clearly different colours.
    for (int i = 0; i < 256; ++i)
        pal << qRgb(i, (i * 7) & 0xFF, 255 - i);
    pal[255] = qRgb(0, 0, 0);
    GifBuild::Gif g(kW, kH, pal);
    g.loop(0);
    // May start uninitialized because the two inner loops write each of the kW * kH bytes before
    // the frame is added.
    QByteArray px(qsizetype(kW) * kH, Qt::Uninitialized);
    for (int k = 0; k < kFrames; ++k) {
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                // The rings' centre moves one pixel to the right per frame and jumps back after 40
                // frames, so consecutive pictures differ.
                const int dx = x - kW / 2 - k % 40, dy = y - kH / 2;
                // The mask keeps the value a valid index into the 256 colours. For frame 0, pixel
                // (0, 0), variant 0: dx = -160 and dy = -120 give 40000 / 64 = 625, and 625 & 0xFF
                // = 113. Variant 1 divides by 65 and gets 615, so 103: other pixels, hence other
                // compressed bytes.
                const int v = ((dx * dx + dy * dy) / (64 + variant) + k * 3 + (x / 16) * (y / 16)) & 0xFF;
                px[y * kW + x] = char(v);
            }
        g.gce(4).image(0, 0, kW, kH, px);
    }
    g.trailer();
    return g.bytes();
}

// Takes a copy, so sorting leaves the caller's runs in their order. It needs at least one value;
// with the 5 runs used here it returns index 2, the true middle.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    // Must come before QApplication, which picks its platform when constructed. A platform set by
    // the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // The file, without marker bytes standing by chance in its image data.
    QByteArray gif;
    // Ends only when GifSplit finds exactly kFrames frames; until then each round changes the
    // divisor in the pattern and tries again.
    for (int variant = 0;; ++variant) {
        gif = makeGif(variant);
        const GifSplit::Result r = GifSplit::split(gif);
        if (r.ok && r.frames.size() == kFrames)
            break;
    }
    QTemporaryDir work;
    const QString path = work.filePath(QStringLiteral("groot.gif"));
    {
        // The inner block closes the file, and so flushes it, before anything reads it back.
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(gif) != gif.size())
            return 1;
    }

    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session(dialogs, sound, player, links, AppPaths::ProgramFolder(QStringLiteral(TARVIK_APP_DIR)));
    const QString oldCwd = QDir::currentPath();
    // The board is made while the program folder is current, because its pictures are looked up
    // relative to that directory. Only afterwards does the directory change to the temporary one,
    // where the relative name groot.gif is found.
    QDir::setCurrent(QStringLiteral(TARVIK_APP_DIR));
    ScoreBook book(session.paths);
    ProgressStore progress(work.path() + QStringLiteral("/progress.sqlite"));
    PlayerSettings settings;
    TestBoard board(session, book, progress, settings);
    board.show();
    QDir::setCurrent(work.path()); // "tmp.gif" is written here
    dialogs.shown = 0;             // the board's own picture may be missing in a bench-only build

    std::vector<double> ours, qt, qtKept;
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer t;
        t.start();
        board.frames().LaadAnimGif(QStringLiteral("groot.gif"));
        ours.push_back(t.nsecsElapsed() / 1e6);
        // The board is the same in each run, so the count also shows that a new load replaces the
        // old frames: if they piled up, the second run would have 600.
        if (board.frames().elements().size() != kFrames || dialogs.shown != 0) {
            std::fprintf(stderr, "the board made %lld frames\n",
                         static_cast<long long>(board.frames().elements().size()));
            return 1;
        }

        t.restart();
        QImageReader reader(path);
        int frames = 0;
        for (;;) {
            // A null image means the end of the file as well as a read error. The count compared
            // with kFrames below tells the two apart.
            const QImage img = reader.read();
            if (img.isNull())
                break;
            ++frames;
        }
        qt.push_back(t.nsecsElapsed() / 1e6);

        // The same, but every frame kept as a picture, as the board must keep them.
        t.restart();
        QImageReader keeper(path);
        QList<QPixmap> kept;
        for (;;) {
            QImage img = keeper.read();
            if (img.isNull())
                break;
            kept << QPixmap::fromImage(std::move(img));
        }
        // Read before the list is cleared, so that freeing the pixmaps is not counted.
        qtKept.push_back(t.nsecsElapsed() / 1e6);
        kept.clear();
        if (frames != kFrames) {
            std::fprintf(stderr, "Qt read %d frames\n", frames);
            return 1;
        }
    }
    QDir::setCurrent(oldCwd);

    // The medians are in milliseconds: 500 ms would give 300 / 0.5 = 600 frames/s.
    const double oursFps = kFrames / (median(ours) / 1000.0);
    const double qtFps = kFrames / (median(qt) / 1000.0);
    const double keptFps = kFrames / (median(qtKept) / 1000.0);
    std::printf("file: %d frames of %d x %d, %.1f MB; median of %d runs\n", kFrames, kW, kH, gif.size() / 1e6,
                kRuns);
    std::printf("animgif LaadAnimGif (tmp files, elements) | %.0f frames/s (%.0f ms) | >= 0.8 x Qt\n",
                oursFps, median(ours));
    std::printf("animgif QImageReader every frame | %.0f frames/s (%.0f ms) | reference\n", qtFps,
                median(qt));
    std::printf("animgif QImageReader every frame, kept as pixmaps | %.0f frames/s (%.0f ms) | reference\n",
                keptFps, median(qtKept));
    // Above 1 the board is faster than Qt. The bound is printed, not enforced: the program returns
    // 0 whatever the ratio.
    std::printf("animgif ratio to Qt | %.2f | >= 0.80\n", oursFps / qtFps);
    std::printf("animgif ratio to Qt keeping the frames | %.2f | >= 0.80\n", oursFps / keptFps);
    return 0;
}
