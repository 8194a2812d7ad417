// One scale for every window: how it is chosen, and the board, the pictures and the help text at
// a scale above 1. Run twice: as it is, and at a device pixel ratio of 2 (QT_SCALE_FACTOR=2).
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QGroupBox>
#include <QHashFunctions>
#include <QImageReader>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/help/helplogic.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// A frame's pixels as a 64-bit hash (Qt's own, AES-based where the processor has it: an MD5 of
// every frame took most of this test's time).
size_t frameHash(const QImage &img) {
    return qHashBits(img.constBits(), size_t(img.sizeInBytes()), 1);
}

// A scale for the windows made while the object lives, and the application's font and style at
// it; back at 1 when it goes.
struct AtScale {
    const Look look;
    explicit AtScale(double s) : look(s) { look.applyToApplication(); }
    ~AtScale() { Look().applyToApplication(); }
};
} // namespace

class TstScale : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QString confPath() const { return config.path() + QStringLiteral("/tarvik/tarvik.conf"); }
    double ratio() const { return qApp->devicePixelRatio(); }

  private Q_SLOTS:
    void initTestCase() {
        // Before the first read of tarvik.conf: the player's settings live in a folder of ours.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
        QDir().mkpath(config.path() + QStringLiteral("/tarvik"));
        Look::registerFontSubstitutes();
    }
    void cleanup() { Look().applyToApplication(); }

    void fitScale_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("scale");
        QTest::newRow("smaller than the board") << QSize(640, 480) << 1.0;
        QTest::newRow("the offscreen screen") << QSize(800, 600) << 1.0;
        QTest::newRow("1366x768 laptop") << QSize(1366, 768) << 1.0;
        QTest::newRow("1280x1024") << QSize(1280, 1024) << 1.5;
        QTest::newRow("1920x1080, no panel") << QSize(1920, 1080) << 1.5;
        QTest::newRow("1920x1080 less a 27-pixel bar") << QSize(1920, 1053) << 1.5;
        QTest::newRow("1920x1200") << QSize(1920, 1200) << 1.75;
        QTest::newRow("2560x1440") << QSize(2560, 1440) << 2.25;
        QTest::newRow("3840x2160") << QSize(3840, 2160) << 3.5;
        QTest::newRow("portrait 1080x1920") << QSize(1080, 1920) << 1.25;
        QTest::newRow("the margin decides: 1216x940") << QSize(1216, 940) << 1.5;
        QTest::newRow("one pixel short of 1.5") << QSize(1215, 940) << 1.25;
        QTest::newRow("beyond 4") << QSize(8000, 6000) << 4.0;
    }
    void fitScale() {
        QFETCH(QSize, available);
        QFETCH(double, scale);
        QCOMPARE(Look::fitScale(available), scale);
    }

    void twipsAtScale_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("twips");
        QTest::addColumn<int>("pixels");
        // Scale 1 gives the pixels the layout always had: (twips + 7) / 15.
        QTest::newRow("1: a cell") << 1.0 << 735 << 49;
        QTest::newRow("1: 7 rounds down") << 1.0 << 7 << 0;
        QTest::newRow("1: 8 rounds up") << 1.0 << 8 << 1;
        QTest::newRow("1: the board's width") << 1.0 << 12060 << 804;
        QTest::newRow("1.25: a cell") << 1.25 << 735 << 61;
        QTest::newRow("1.5: a cell, half up") << 1.5 << 735 << 74;
        QTest::newRow("1.5: a die") << 1.5 << 750 << 75;
        QTest::newRow("2: a cell") << 2.0 << 735 << 98;
    }
    void twipsAtScale() {
        QFETCH(double, scale);
        QFETCH(int, twips);
        QFETCH(int, pixels);
        QCOMPARE(Look(scale).tw(twips), pixels);
    }

    void startScale_data() {
        QTest::addColumn<QByteArray>("conf"); // empty: no file
        QTest::addColumn<QByteArray>("qtScaleFactor");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("warning"); // of tarvik.look; empty: none
        const QString screen = QStringLiteral("fits the screen's available area");
        const QString file = QStringLiteral("display/scale in tarvik.conf");
        const double fits = Look::fitScale(QGuiApplication::primaryScreen()->availableGeometry().size());
        const auto refused = [](const char *value) {
            return QStringLiteral("display/scale=%1 in tarvik.conf is no number from 1 to 4; the scale is "
                                  "chosen for the screen")
                .arg(QLatin1String(value));
        };
        QTest::newRow("no file") << QByteArray() << QByteArray() << fits << screen << QString();
        QTest::newRow("scale=1 turns it off")
            << QByteArray("[display]\nscale=1\n") << QByteArray() << 1.0 << file << QString();
        QTest::newRow("scale=2") << QByteArray("[display]\nscale=2\n;\n") << QByteArray() << 2.0 << file
                                 << QString();
        QTest::newRow("to the nearest step")
            << QByteArray("[display]\nscale=1.6\n") << QByteArray() << 1.5 << file << QString();
        QTest::newRow("not a number")
            << QByteArray("[display]\nscale=big\n") << QByteArray() << fits << screen << refused("big");
        QTest::newRow("below 1") << QByteArray("[display]\nscale=0.5\n;;;\n") << QByteArray() << fits
                                 << screen << refused("0.5");
        QTest::newRow("above 4") << QByteArray("[display]\nscale=9\n;;;;;;;\n") << QByteArray() << fits
                                 << screen << refused("9");
        QTest::newRow("another group")
            << QByteArray("[scores]\nscale=2\n") << QByteArray() << fits << screen << QString();
        QTest::newRow("QT_SCALE_FACTOR wins")
            << QByteArray("[display]\nscale=3\n;;;;;;;;;;\n") << QByteArray("2") << 1.0
            << QStringLiteral("QT_SCALE_FACTOR is set") << QString();
    }
    void startScale() {
        QFETCH(QByteArray, conf);
        QFETCH(QByteArray, qtScaleFactor);
        QFETCH(double, scale);
        QFETCH(QString, why);
        QFETCH(QString, warning);
        QFile::remove(confPath());
        if (!conf.isEmpty()) {
            QFile f(confPath());
            QVERIFY(f.open(QIODevice::WriteOnly));
            // QSettings reads a file again only when its size or time changed: each row's file is
            // longer than the one before by more than the rows differ.
            static int row = 0;
            f.write(conf + "; " + QByteArray(16 * ++row, '-') + "\n");
        }
        const QByteArray oldFactor = qgetenv("QT_SCALE_FACTOR");
        if (!qtScaleFactor.isEmpty())
            qputenv("QT_SCALE_FACTOR", qtScaleFactor);
        else if (oldFactor.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        QString told;
        // A value that is not taken is reported, once; a row without one fails on any warning.
        if (warning.isEmpty())
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        else
            QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
        const double got = Look::startScale(&told);
        if (oldFactor.isEmpty())
            qunsetenv("QT_SCALE_FACTOR");
        else
            qputenv("QT_SCALE_FACTOR", oldFactor);
        QFile::remove(confPath());
        if (!oldFactor.isEmpty() && qtScaleFactor.isEmpty())
            QSKIP("QT_SCALE_FACTOR is set for this run");
        QCOMPARE(got, scale);
        QCOMPARE(told, why);
    }

    // Pictures are made from their source at the scale, at the screen's device pixels.
    void pictures_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("1") << 1.0;
        QTest::newRow("1.5") << 1.5;
        QTest::newRow("2.25") << 2.25;
    }
    void pictures() {
        QFETCH(double, scale);
        ProgramFolderCopy folder;
        const Look look(scale);
        const QString die = folder.path(QStringLiteral("Beeld/tarviksteen3B.jpg"));
        const QString svg = QStringLiteral(":/res/info.svg");
        for (const QString &path : {die, svg}) {
            const QSize own = QImageReader(path).size();
            QVERIFY2(own.isValid(), qPrintable(path));
            const QPixmap pm = loadPicture(path, look);
            const QSize logical(std::lround(own.width() * scale), std::lround(own.height() * scale));
            QCOMPARE(pm.deviceIndependentSize().toSize(), logical);
            QCOMPARE(pm.size(),
                     QSize(std::lround(logical.width() * ratio()), std::lround(logical.height() * ratio())));
        }
        // An SVG is drawn at the size asked for, not enlarged from a small drawing: its edges stay
        // sharp, so a row across it has few shades between its colours.
        const QPixmap big = loadPicture(svg, QSize(200, 200));
        QCOMPARE(big.deviceIndependentSize().toSize(), QSize(200, 200));
        const QPixmap blown = QPixmap::fromImage(QImageReader(svg).read())
                                  .scaled(big.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const auto shades = [](const QPixmap &p) {
            const QImage img = p.toImage();
            QSet<QRgb> seen;
            for (int x = 0; x < img.width(); ++x)
                seen.insert(img.pixel(x, img.height() / 2));
            return seen.size();
        };
        QVERIFY2(
            shades(big) < shades(blown),
            qPrintable(QStringLiteral("%1 shades drawn, %2 enlarged").arg(shades(big)).arg(shades(blown))));
    }

    // The board at 1.5: every place, size, font and line width follows the scale, the dice show
    // their faces drawn at the scale, and the frames of the animated picture stack as at 1.
    void boardAtScale() {
        QList<QPoint> framePlacesAt1;
        QPoint e0At1;
        {
            BoardEnv env;
            TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
            e0At1 = board.frames().elements()[0]->pos();
            for (VbImage *e : board.frames().elements())
                framePlacesAt1.append(e->pos() - e0At1);
        }
        AtScale at(1.5);
        BoardEnv env(at.look);
        TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
        board.show();
        QVERIFY(QTest::qWaitForWindowExposed(&board));
        QCOMPARE(board.size(), QSize(1206, 846)); // 804 x 564 at 1
        for (int k : {0, 7, 29}) {
            const QRect geo = ui(board).cmdAntwoord[k]->geometry();
            QCOMPARE(geo, at.look.twRect(1440 + 960 * (k % 5), 2040 + 840 * (k / 5), 735, 735));
            QVERIFY(geo.width() >= 1.5 * 49 && geo.height() >= 1.5 * 49);
        }
        QCOMPARE(ui(board).cmdAntwoord[0]->font().pointSizeF(), 27.6 * 1.5);
        QCOMPARE(ui(board).cmdRollen->font().pointSizeF(), 18 * 1.5);
        QCOMPARE(ui(board).cmdRollen->geometry(), QRect(288, 408, 170, 74)); // (2880, 4080), 1695 x 735
        QCOMPARE(control<QFrame>(board, "Line4")->height(), 5);              // 3 pixels at 1
        QCOMPARE(control<QFrame>(board, "Line1")->height(), 3);              // 2 pixels at 1
        QCOMPARE(at.look.focusFrame(), 5);
        // The marks of the option buttons and the check box grow too.
        Look().applyToApplication();
        const int mark1 = QApplication::style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth);
        at.look.applyToApplication();
        QStyleOptionButton o;
        o.initFrom(control<QRadioButton>(board, QStringLiteral("opt1")));
        o.text = control<QRadioButton>(board, QStringLiteral("opt1"))->text();
        const QRect mark = control<QRadioButton>(board, QStringLiteral("opt1"))
                               ->style()
                               ->subElementRect(QStyle::SE_RadioButtonIndicator, &o,
                                                control<QRadioButton>(board, QStringLiteral("opt1")));
        QCOMPARE(mark.width(), static_cast<int>(std::floor(mark1 * 1.5 + 0.5)));
        control<QGroupBox>(board, QStringLiteral("fraInstellen2"))->show();
        control<QGroupBox>(board, QStringLiteral("fraInstellen2"))
            ->grab()
            .save(screensDir() + QStringLiteral("/settings-scale-1.5.png"));

        // A die shows its face at 1.5 times the picture's own size, made from the file.
        const QSize own = QImageReader(env.folder.path(QStringLiteral("Beeld/tarviksteen6B.jpg"))).size();
        const QPixmap face = ui(board).imgTarviksteen[0]->picture();
        QCOMPARE(face.deviceIndependentSize().toSize(),
                 QSize(std::lround(own.width() * 1.5), std::lround(own.height() * 1.5)));
        QCOMPARE(face.devicePixelRatio(), ratio());
        // A tool icon is drawn at its control's size.
        QCOMPARE(ui(board).imgInfo->picture().deviceIndependentSize().toSize(), ui(board).imgInfo->size());

        // The frames of the animated picture: the same stack, each offset 1.5 times as far.
        QCOMPARE(board.frames().elements().size(), framePlacesAt1.size());
        const QPoint e0 = board.frames().elements()[0]->pos();
        QCOMPARE(e0, QPoint(at.look.tw(10560), at.look.tw(7080)));
        for (int k = 1; k < board.frames().elements().size(); ++k) {
            const QPoint at1 = framePlacesAt1[k];
            QCOMPARE(board.frames().elements()[k]->pos() - e0,
                     QPoint(at.look.tw(15 * at1.x()), at.look.tw(15 * at1.y())));
            QCOMPARE(board.frames().elements()[k]->size(), board.frames().elements()[0]->size());
        }

        // A look at it: build/screens/board-scale-1.5.png.
        board.grab().save(screensDir() + QStringLiteral("/board-scale-1.5.png"));
    }

    // The help text at 1.5: the same rows and colours as at 1, 1.5 times as far apart, and
    // drawing only the lines in view gives the same frames as drawing all of them.
    void helpAtScale() {
        ProgramFolderCopy folder;
        {
            QFile f(folder.path(QStringLiteral("Data/Help.txt")));
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            for (int i = 1; i <= 40; ++i)
                f.write(QByteArray("Regel ") + QByteArray::number(i) + "\r\n");
        }
        AtScale at(1.5);
        QList<size_t> hashes[2];
        for (int allLines = 0; allLines < 2; ++allLines) {
            QPointer<frmHelp> w = new frmHelp(folder.programFolder(), at.look,
                                              allLines == 1 ? frmHelp::Lines::All : frmHelp::Lines::Visible);
            w->openOrRaise();
            QCOMPARE(w->size(), QSize(at.look.tw(8424), at.look.tw(4920)));
            QCOMPARE(control<HelpPicture>(*w, QStringLiteral("picEinde"))->image.size(), QSize(842, 422));
            QCOMPARE(control<QPushButton>(*w, QStringLiteral("cmdEinde"))->font().pointSizeF(), 15.6 * 1.5);
            // The pass starts with the first line just below the picture, in pixels at 1.
            QCOMPARE(w->offset(), 281);
            const int ticks = HelpLogic::passLength(281, 40);
            for (int i = 0; i < ticks; ++i) {
                Q_EMIT control<VbTimer>(*w, QStringLiteral("tmrVeld"))->timer();
                hashes[allLines].append(
                    frameHash(control<HelpPicture>(*w, QStringLiteral("picEinde"))->image));
                if (i == 200 && allLines == 0) {
                    // Line 1 lies at y = 18 + 281 - 200 = 99 at 1, so its text starts at 148.5 ->
                    // 149 (rounded half up) in the picture, in the colour of y = 99.
                    const QImage &img = control<HelpPicture>(*w, QStringLiteral("picEinde"))->image;
                    const QColor colour = HelpLogic::lineColour(99);
                    int top = -1;
                    for (int y = 100; y < 220 && top < 0; ++y)
                        for (int x = 0; x < img.width() && top < 0; ++x)
                            if (QColor(img.pixel(x, y)) == colour)
                                top = y;
                    QVERIFY2(top >= 149 && top < 149 + 24, qPrintable(QString::number(top)));
                }
            }
            QVERIFY(control<QPushButton>(*w, QStringLiteral("cmdEinde"))->isVisibleTo(w));
            delete w.data();
        }
        QCOMPARE(hashes[0].size(), hashes[1].size());
        for (int i = 0; i < hashes[0].size(); ++i)
            QVERIFY2(hashes[0][i] == hashes[1][i], qPrintable(QStringLiteral("tick %1").arg(i)));
    }
};

QTEST_MAIN(TstScale)
#include "tst_scale.moc"
