// The help window: its form, the gradient, the scrolling frames, the end of a pass, and the
// ways it is opened and closed.
#include <QCryptographicHash>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "board/frmtarvik.h"
#include "help/frmhelp.h"
#include "help/helplogic.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
constexpr int kW = 561, kH = 281;

// Rows (or columns) where the visible frame differs from the background.
struct Vlek {
    int top = -1, bottom = -1, left = -1, right = -1;
    bool isEmpty() const { return top < 0; }
};
Vlek difference(const QImage &frame, const QImage &bg, int fromRow = 0, int toRow = kH) {
    Vlek v;
    for (int y = std::max(0, fromRow); y < std::min(frame.height(), toRow); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != bg.pixel(x, y)) {
                if (v.top < 0)
                    v.top = y;
                v.bottom = y;
                v.left = v.left < 0 ? x : std::min(v.left, x);
                v.right = std::max(v.right, x);
            }
    return v;
}

QByteArray frameHash(const QImage &img) {
    return QCryptographicHash::hash(QByteArrayView(img.constBits(), img.sizeInBytes()),
                                    QCryptographicHash::Md5);
}
} // namespace

class TstFrmHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderCopy> folder;

    QString helpPath() const { return folder->path(QStringLiteral("Data/Help.txt")); }
    void writeHelp(const QByteArray &bytes) {
        QFile::remove(helpPath());
        QFile f(helpPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    frmHelp *open() {
        auto *w = new frmHelp(folder->programFolder());
        w->openOrRaise();
        return w;
    }
    static frmHelp *loaded() { return topWindow<frmHelp>(); }
    static void unload() { delete loaded(); }
    // Ticks until verschuiving has the given value.
    static void tickTo(frmHelp *w, int v) {
        while (w->verschuiving > v)
            w->tmrVeld->fire();
    }
    static bool buttonShown(frmHelp *w) { return w->cmdEinde->isVisibleTo(w); }

  private Q_SLOTS:
    void initTestCase() { Look::registerFontSubstitutes(); }
    void init() { folder = std::make_unique<ProgramFolderCopy>(); }
    void cleanup() {
        unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!loaded());
        folder.reset();
    }

    void theForm() {
        writeHelp("Welkom\r\n");
        frmHelp *w = open();
        QVERIFY(w->windowFlags() & Qt::Tool);
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), QSize(Look::tw(8424), Look::tw(4920)));
        QCOMPARE(w->windowTitle(), QStringLiteral("  UITLEG  bij  TARVIK."));
        QCOMPARE(w->pos(), QPoint(Look::tw(3000), Look::tw(2400)));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(w->picEinde->geometry(), QRect(0, 0, kW, kH));
        QVERIFY(w->picEinde->isVisible());
        QVERIFY(!w->picBuffer->isVisibleTo(w));
        QVERIFY(!w->picBackBuffer->isVisibleTo(w));
        QCOMPARE(w->cmdEinde->text(), QStringLiteral("Sluiten"));
        QCOMPARE(w->cmdEinde->geometry(), Look::twRect(3720, 4320, 1215, 495));
        QCOMPARE(Look::backColor(w->cmdEinde), QColor(0, 255, 255));
        QCOMPARE(w->cmdEinde->font().pointSizeF(), 15.6);
        QVERIFY(!buttonShown(w));
        QCOMPARE(w->tmrVeld->interval(), 100);
        QVERIFY(w->tmrVeld->enabled());
        QCOMPARE(w->aantalRegels, qint16(1));
        QCOMPARE(w->verschuiving, kH);
        // Before the first tick the visible picture is black.
        QCOMPARE(w->picEinde->image.pixel(10, 10), qRgb(0, 0, 0));
    }

    void gradient() {
        writeHelp("");
        frmHelp *w = open();
        const QImage &bg = w->picBackBuffer->image;
        QCOMPARE(bg.size(), QSize(kW, kH));
        int previous = 256;
        for (int y = 0; y < kH; ++y) {
            const QRgb first = bg.pixel(0, y);
            QCOMPARE(qRed(first), 0);
            QCOMPARE(qGreen(first), 0);
            for (int x = 1; x < kW; ++x)
                QCOMPARE(bg.pixel(x, y), first);
            // Blue falls by 255 over the 4215 twips of the height, about 0.9 per pixel row.
            const double expected = 255.0 - 255.0 * (15 * y + 7) / 4215.0;
            QVERIFY2(std::abs(qBlue(first) - expected) <= 1.5,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(qBlue(first))));
            QVERIFY(qBlue(first) <= previous);
            previous = qBlue(first);
        }
        QCOMPARE(qBlue(bg.pixel(0, 0)), 255);
        QVERIFY(qBlue(bg.pixel(0, kH - 1)) <= 1);
    }

    void emptyFileNeverEnds() {
        writeHelp("");
        frmHelp *w = open();
        QCOMPARE(w->aantalRegels, qint16(0));
        for (int i = 0; i < 3000; ++i)
            w->tmrVeld->fire();
        QCOMPARE(w->picEinde->image, w->picBackBuffer->image);
        QVERIFY(!buttonShown(w));
        QVERIFY(w->tmrVeld->enabled());
        QCOMPARE(w->verschuiving, kH - 3000);
    }

    void linesRiseAndCentre() {
        writeHelp("HHHH\r\n\r\nHHHH\r\n");
        frmHelp *w = open();
        const QImage &bg = w->picBackBuffer->image;
        // Line 1 lies 18 pixels below the offset: just below the edge at first.
        w->tmrVeld->fire();
        QVERIFY(difference(w->picEinde->image, bg).isEmpty());
        QCOMPARE(w->verschuiving, kH - 1);

        tickTo(w, 100); // line 1 at 118, line 3 at 154, the empty line 2 between
        w->tmrVeld->fire();
        const Vlek a = difference(w->picEinde->image, bg, 110, 140);
        const Vlek b = difference(w->picEinde->image, bg, 146, 176);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QVERIFY(a.top >= 118 && a.bottom < 118 + 18);
        QCOMPARE(b.top - a.top, 36);
        QVERIFY(difference(w->picEinde->image, bg, a.bottom + 1, b.top).isEmpty());
        QVERIFY(std::abs((a.left + a.right) / 2.0 - (kW - 1) / 2.0) <= 1.5);
        // One pixel a tick.
        w->tmrVeld->fire();
        QCOMPARE(difference(w->picEinde->image, bg, 100, 140).top, a.top - 1);
    }

    void lineColour_data() {
        QTest::addColumn<int>("y");
        QTest::newRow("white") << 250;
        QTest::newRow("fading") << 150;
        QTest::newRow("first blue") << 31;
        QTest::newRow("black") << 30;
        QTest::newRow("black, high") << 5;
    }
    void lineColour() {
        QFETCH(int, y);
        writeHelp("HHHHHHHH\r\n");
        frmHelp *w = open();
        tickTo(w, y - 18);
        w->tmrVeld->fire();
        // The stems of the H are solid: the line's colour, exactly.
        const QRgb want = HelpLogic::lineColour(y).rgb();
        bool found = false;
        for (int yy = y; yy < std::min(kH, y + 18) && !found; ++yy)
            for (int x = 0; x < kW && !found; ++x)
                found = w->picEinde->image.pixel(x, yy) == want;
        QVERIFY(found);
    }

    void longLineIsCutAtBothSides() {
        writeHelp(QByteArray(200, 'W') + "\r\n");
        frmHelp *w = open();
        tickTo(w, 82);
        w->tmrVeld->fire(); // the line at 100
        const Vlek v = difference(w->picEinde->image, w->picBackBuffer->image);
        QVERIFY(!v.isEmpty());
        QVERIFY(v.left <= 2);
        QVERIFY(v.right >= kW - 3);
    }

    void passEndRereadsAndShowsButton() {
        writeHelp("een\r\ntwee\r\ndrie\r\n");
        frmHelp *w = open();
        const int pass = HelpLogic::passLength(kH, 3);
        QCOMPARE(pass, kH + 3 * 18 + 27);
        for (int i = 0; i < pass - 1; ++i)
            w->tmrVeld->fire();
        QVERIFY(!buttonShown(w));
        QCOMPARE(w->regels,
                 (QStringList{QStringLiteral("een"), QStringLiteral("twee"), QStringLiteral("drie")}));
        // Moved by the user; changed file.
        w->move(20, 30);
        writeHelp("vier\nvijf\n");
        w->tmrVeld->fire();
        QVERIFY(buttonShown(w));
        QCOMPARE(w->regels, (QStringList{QStringLiteral("vier"), QStringLiteral("vijf")}));
        QCOMPARE(w->aantalRegels, qint16(2));
        QVERIFY(w->tmrVeld->enabled());
        QCOMPARE(w->tmrVeld->interval(), 100);
        QCOMPARE(w->verschuiving, kH - 1);
        QCOMPARE(w->pos(), QPoint(Look::tw(3000), Look::tw(2400)));
        // The next pass: text again from the bottom, the button stays.
        const int pass2 = HelpLogic::passLength(kH - 1, 2);
        for (int i = 0; i < pass2 - 1; ++i)
            w->tmrVeld->fire();
        QVERIFY(buttonShown(w));
        QCOMPARE(w->verschuiving, kH - 1 - (pass2 - 1));
        w->tmrVeld->fire();
        QCOMPARE(w->verschuiving, kH - 1);
    }

    void passEndWithFileGone_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("removed") << false;
        QTest::newRow("directory in its place") << true;
    }
    void passEndWithFileGone() {
        QFETCH(bool, directory);
        writeHelp("een\r\n");
        frmHelp *w = open();
        const int pass = HelpLogic::passLength(kH, 1);
        for (int i = 0; i < pass - 1; ++i)
            w->tmrVeld->fire();
        QVERIFY(QFile::remove(helpPath()));
        if (directory)
            QVERIFY(QDir().mkpath(helpPath()));
        const int v = w->verschuiving;
        w->tmrVeld->fire();
        QVERIFY(buttonShown(w));
        QVERIFY(!w->tmrVeld->enabled());
        QCOMPARE(w->verschuiving, v - 1);
        QCOMPARE(w->regels, QStringList{QStringLiteral("een")});
        // The window closes from itself.
        QPointer<frmHelp> p(w);
        QTest::mouseClick(w->cmdEinde, Qt::LeftButton);
        QVERIFY(!loaded());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
    }

    void missingAtFirstLoad_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << false;
        QTest::newRow("directory in its place") << true;
    }
    void missingAtFirstLoad() {
        QFETCH(bool, directory);
        QVERIFY(QFile::remove(helpPath()) || !QFile::exists(helpPath()));
        if (directory)
            QVERIFY(QDir().mkpath(helpPath()));
        frmHelp *w = open();
        QVERIFY(buttonShown(w));
        QCOMPARE(w->aantalRegels, qint16(0));
        QCOMPARE(w->picEinde->image, w->picBackBuffer->image);
        w->tmrVeld->fire();
        QCOMPARE(w->picEinde->image, w->picBackBuffer->image);
        QVERIFY(buttonShown(w));
        QPointer<frmHelp> p(w);
        QTest::mouseClick(w->cmdEinde, Qt::LeftButton);
        QVERIFY(!loaded());
        QVERIFY(!w->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(p.isNull());
    }

    void fileEncodingsAndLimit() {
        QByteArray big;
        for (int i = 1; i <= 3010; ++i)
            big += "regel " + QByteArray::number(i) + "\r\n";
        writeHelp(big);
        frmHelp *w = open();
        QCOMPARE(w->aantalRegels, qint16(3000));
        QCOMPARE(w->regels.last(), QStringLiteral("regel 3000"));
        unload();

        writeHelp("Caf\xE9\rna\xEF"
                  "ef\r");
        w = open();
        QCOMPARE(w->regels, (QStringList{QStringLiteral("Café"), QStringLiteral("naïef")}));
        unload();

        writeHelp("Caf\xC3\xA9\n");
        w = open();
        QCOMPARE(w->regels, QStringList{QStringLiteral("Café")});
    }

    void iconWhileOpenKeepsScrolling() {
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(folder->path());
        writeHelp("een\r\ntwee\r\n");
        {
            TestPlatform platform(folder->programFolder());
            frmTarvik board(platform.session, platform.app.scoreBook());
            board.show();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            frmHelp *w = loaded();
            QVERIFY(w);
            for (int i = 0; i < 40; ++i)
                w->tmrVeld->fire();
            writeHelp("anders\r\n");
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            QCOMPARE(loaded(), w);
            QCOMPARE(w->verschuiving, kH - 40);
            QCOMPARE(w->aantalRegels, qint16(2));
            QVERIFY(w->tmrVeld->enabled());
            QVERIFY(w->isVisible());
            // Closed from itself, the next click loads a new one.
            QPointer<frmHelp> old(w);
            w->cmdEinde_Click();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            QVERIFY(loaded() && loaded() != old);
            QCOMPARE(loaded()->verschuiving, kH);
            unload();
        }
        QDir::setCurrent(oldCwd);
    }

    void unloadAndLoadAfresh() {
        writeHelp("een\r\n");
        unload(); // nothing loaded: nothing happens
        QPointer<frmHelp> w = open();
        for (int i = 0; i < HelpLogic::passLength(kH, 1); ++i)
            w->tmrVeld->fire();
        QVERIFY(buttonShown(w));
        unload();
        QVERIFY(w.isNull());
        QVERIFY(!loaded());
        frmHelp *again = open();
        QVERIFY(!buttonShown(again));
        QCOMPARE(again->verschuiving, kH);
    }

    // Drawing only the lines that can be seen gives the very frames of drawing them all,
    // through the end of a pass and into the next.
    void visibleLinesOnlySameFrames() {
        QByteArray text = "ÉÅÇ gjpqy Ÿ\r\n\r\nTARVIK\r\n" + QByteArray(120, 'M') + "\r\n";
        for (int i = 0; i < 6; ++i)
            text += "Regel " + QByteArray::number(i) + " met ÂÊÎ en gjy\r\n";
        writeHelp(text);
        const int ticks = HelpLogic::passLength(kH, 10) + 60;
        QList<QByteArray> hashes[2];
        for (int alles = 0; alles < 2; ++alles) {
            frmHelp *w = open();
            w->tekenAlleRegels = alles == 1;
            for (int i = 0; i < ticks; ++i) {
                w->tmrVeld->fire();
                hashes[alles].append(frameHash(w->picEinde->image));
            }
            QVERIFY(buttonShown(w));
            unload();
        }
        for (int i = 0; i < ticks; ++i)
            QVERIFY2(hashes[0][i] == hashes[1][i], qPrintable(QStringLiteral("tick %1").arg(i)));
    }

    void boardOpensAndCloses() {
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(folder->path());
        writeHelp("een\r\n");
        {
            TestPlatform platform(folder->programFolder());
            frmTarvik board(platform.session, platform.app.scoreBook());
            board.show();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            QPointer<frmHelp> w = loaded();
            QVERIFY(w);
            QVERIFY(w->isVisible());
            // A click on the board's background (no control there) closes it.
            QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(3, 3));
            QVERIFY(w.isNull());
            QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(3, 3)); // nothing to close
            QVERIFY(!loaded());
        }
        QDir::setCurrent(oldCwd);
    }

    void screenshot() {
        const QString real = builtAppDir() + QStringLiteral("/Data/Help.txt");
        if (!QFile::exists(real))
            writeHelp("UITLEG bij TARVIK\r\n\r\nKlik op \"Rol ze !\" om de stenen te rollen.\r\n"
                      "Klik dan op de blauwe knop en typ je antwoord.\r\n\r\nVeel plezier !\r\n");
        frmHelp *w = open();
        tickTo(w, 20);
        w->tmrVeld->fire();
        QVERIFY(!difference(w->picEinde->image, w->picBackBuffer->image).isEmpty());
        QVERIFY(w->grab().save(screensDir() + QStringLiteral("/help.png")));
        // On to the end of the first pass, and the text back under way with "Sluiten" shown.
        const int rest = HelpLogic::passLength(w->verschuiving, w->aantalRegels);
        for (int i = 0; i < rest + 150; ++i)
            w->tmrVeld->fire();
        QVERIFY(buttonShown(w));
        QVERIFY(w->grab().save(screensDir() + QStringLiteral("/help-sluiten.png")));
    }
};

QTEST_MAIN(TstFrmHelp)
#include "tst_frmhelp.moc"
