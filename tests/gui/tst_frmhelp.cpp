// The help window: its form, the gradient, the scrolling frames, the end of a pass, and the
// ways it is opened and closed.
#include <QHashFunctions>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/help/helplogic.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// Size of the help picture in pixels. At 15 twips to a pixel, 281 rows make the 4215 twips used in
// gradient().
constexpr int kW = 561, kH = 281;

// Rows (or columns) where the visible frame differs from the background.
struct Blot {
    // The bounds are inclusive, and -1 means nothing was found. difference() sets all four
    // together, so testing top alone is enough.
    int top = -1, bottom = -1, left = -1, right = -1;
    bool isEmpty() const { return top < 0; }
};
// Compares the rows from fromRow up to but not including toRow, clipped to the frame, so 110 to
// 140 looks at rows 110 to 139. The background must be at least as large as the frame, because the
// frame's size drives the loops.
Blot difference(const QImage &frame, const QImage &bg, int fromRow = 0, int toRow = kH) {
    Blot v;
    for (int y = std::max(0, fromRow); y < std::min(frame.height(), toRow); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.pixel(x, y) != bg.pixel(x, y)) {
                // Rows are visited downwards, so the first hit fixes top and the latest hit is
                // bottom. Columns restart on each row, so left and right need a running minimum
                // and maximum.
                if (v.top < 0)
                    v.top = y;
                v.bottom = y;
                v.left = v.left < 0 ? x : std::min(v.left, x);
                v.right = std::max(v.right, x);
            }
    return v;
}

// A frame's pixels as a 64-bit hash (Qt's own, AES-based where the processor has it: an MD5 of
// every frame took most of this test's time).
size_t frameHash(const QImage &img) {
    // The seed is fixed so that equal pixels give equal hashes in both runs that
    // visibleLinesOnlySameFrames() compares.
    return qHashBits(img.constBits(), size_t(img.sizeInBytes()), 1);
}

// What stands at Data/Help_de.txt.
enum class GermanFile { Text, Absent, Directory };

// The default locale's language for as long as it lives.
struct DefaultLanguage {
    // A default-constructed QLocale is a copy of the current default. Members are initialised
    // before the constructor's body runs, so this holds the old locale before setDefault replaces
    // it, and the destructor can put it back.
    const QLocale before;
    explicit DefaultLanguage(QLocale::Language language) { QLocale::setDefault(QLocale(language)); }
    ~DefaultLanguage() { QLocale::setDefault(before); }
};
} // namespace
// The macro specialises a Qt template, so it has to stand at global scope, after the unnamed
// namespace is closed. The type is a test data column in helpInTheLanguage().
Q_DECLARE_METATYPE(GermanFile)

class TstFrmHelp : public QObject {
    Q_OBJECT
    std::unique_ptr<ProgramFolderCopy> folder;
    // The windows' scale in these tests.
    const Look look;

    QString helpPath() const { return folder->path(QStringLiteral("Data/Help.txt")); }
    // Replaces the help text with exactly these bytes. The file is opened without text
    // translation, so \r\n, \r and \n reach the window as written, and it is closed on return,
    // before a window reads it.
    void writeHelp(const QByteArray &bytes) {
        QFile::remove(helpPath());
        QFile f(helpPath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Call writeHelp() first when the text matters, as the window takes its lines from the file
    // when it opens. The caller gets a plain pointer; the window goes through unload(), cleanup()
    // or its own button.
    frmHelp *open(frmHelp::Lines lines = frmHelp::Lines::Visible) {
        auto *w = new frmHelp(folder->programFolder(), look, lines);
        w->openOrRaise();
        return w;
    }
    // The window's controls, found by their names.
    static HelpPicture *picture(frmHelp *w, const char *name) {
        return control<HelpPicture>(*w, QString::fromLatin1(name));
    }
    // The picture on show, and the gradient behind the text.
    static const QImage &frame(frmHelp *w) { return picture(w, "picEinde")->image; }
    // Like frame(), this hands out a reference to an image inside the window's control, so it must
    // not be used after the window is gone.
    static const QImage &background(frmHelp *w) { return picture(w, "picBackBuffer")->image; }
    static VbTimer *tmrVeld(frmHelp *w) { return control<VbTimer>(*w, QStringLiteral("tmrVeld")); }
    static QPushButton *cmdEinde(frmHelp *w) { return control<QPushButton>(*w, QStringLiteral("cmdEinde")); }
    static frmHelp *loaded() { return topWindow<frmHelp>(); }
    // Deletes at once, without waiting for the event loop, so a QPointer to the window is null
    // straight afterwards. Deleting a null pointer does nothing.
    static void unload() { delete loaded(); }
    // Ticks until the offset has the given value.
    static void tickTo(frmHelp *w, int v) {
        // Emitting the timer's signal runs a tick without waiting its 100 ms. The value must lie
        // within the current pass: at the end of a pass the offset jumps back up to kH - 1, so a
        // lower target would loop forever. With one line the lowest offset is 281 - 325 = -44.
        while (w->offset() > v)
            Q_EMIT tmrVeld(w)->timer();
    }
    // isVisibleTo asks whether the button would show if its window did, so the answer does not
    // depend on the window itself being on screen.
    static bool buttonShown(frmHelp *w) { return cmdEinde(w)->isVisibleTo(w); }

  private Q_SLOTS:
    void initTestCase() {
        Look::registerFontSubstitutes();
        // Dutch, as the program runs by default, whatever the machine's locale.
        QLocale::setDefault(QLocale(QLocale::Dutch));
    }
    void init() { folder = std::make_unique<ProgramFolderCopy>(); }
    // Also runs after a failed test, whose early return may leave a window open. The folder goes
    // last because a window reads its help file again at the end of a pass.
    void cleanup() {
        unload();
        flushDeletes();
        QVERIFY(!loaded());
        folder.reset();
    }

    void theForm() {
        writeHelp("Welkom\r\n");
        frmHelp *w = open();
        QVERIFY(w->windowFlags() & Qt::Tool);
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!(w->windowFlags() & Qt::WindowMinMaxButtonsHint));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->size(), QSize(look.tw(8424), look.tw(4920)));
        QCOMPARE(w->windowTitle(), QStringLiteral("  UITLEG  bij  TARVIK."));
        QCOMPARE(w->pos(), QPoint(look.tw(3000), look.tw(2400)));
        QCOMPARE(w->palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(picture(w, "picEinde")->geometry(), QRect(0, 0, kW, kH));
        QVERIFY(picture(w, "picEinde")->isVisible());
        QVERIFY(!picture(w, "picBuffer")->isVisibleTo(w));
        QVERIFY(!picture(w, "picBackBuffer")->isVisibleTo(w));
        QCOMPARE(cmdEinde(w)->text(), QStringLiteral("Sluiten"));
        QCOMPARE(cmdEinde(w)->geometry(), look.twRect(3720, 4320, 1215, 495));
        QCOMPARE(Look::backColor(cmdEinde(w)), QColor(0, 255, 255));
        QCOMPARE(cmdEinde(w)->font().pointSizeF(), 15.6);
        QVERIFY(!buttonShown(w));
        QCOMPARE(tmrVeld(w)->interval(), 100);
        QVERIFY(tmrVeld(w)->enabled());
        QCOMPARE(w->lineCount(), 1);
        // The text starts with its offset at the height of the picture, so its first line is still
        // below the lower edge.
        QCOMPARE(w->offset(), kH);
        // Before the first tick the visible picture is black.
        QCOMPARE(frame(w).pixel(10, 10), qRgb(0, 0, 0));
    }

    void gradient() {
        writeHelp("");
        frmHelp *w = open();
        const QImage &bg = background(w);
        QCOMPARE(bg.size(), QSize(kW, kH));
        // Higher than a colour channel can be, so the first row passes the comparison with its
        // predecessor.
        int previous = 256;
        for (int y = 0; y < kH; ++y) {
            const QRgb first = bg.pixel(0, y);
            QCOMPARE(qRed(first), 0);
            QCOMPARE(qGreen(first), 0);
            for (int x = 1; x < kW; ++x)
                QCOMPARE(bg.pixel(x, y), first);
            // Blue falls by 255 over the 4215 twips of the height, about 0.9 per pixel row.
            const double expected = 255.0 - 255.0 * (15 * y + 7) / 4215.0;
            // The expected value is taken at the middle of the row, 7 twips into its 15. Row 140
            // gives 255 - 255 * 2107 / 4215, about 127.5, so a blue of 127, 128 or 129 passes.
            QVERIFY2(std::abs(qBlue(first) - expected) <= 1.5,
                     qPrintable(QStringLiteral("row %1: %2").arg(y).arg(qBlue(first))));
            // Equal neighbours are allowed: 281 rows share at most 256 blue values, so some must
            // repeat.
            QVERIFY(qBlue(first) <= previous);
            previous = qBlue(first);
        }
        QCOMPARE(qBlue(bg.pixel(0, 0)), 255);
        QVERIFY(qBlue(bg.pixel(0, kH - 1)) <= 1);
    }

    void emptyFileNeverEnds() {
        writeHelp("");
        frmHelp *w = open();
        QCOMPARE(w->lineCount(), 0);
        // Far more ticks than a pass needs: kH plus 27, with 18 more for a line, would end a text
        // without lines after 308. Instead the offset keeps falling, to 281 - 3000 = -2719, and
        // the button stays hidden.
        for (int i = 0; i < 3000; ++i)
            Q_EMIT tmrVeld(w)->timer();
        QCOMPARE(frame(w), background(w));
        QVERIFY(!buttonShown(w));
        QVERIFY(tmrVeld(w)->enabled());
        QCOMPARE(w->offset(), kH - 3000);
    }

    void linesRiseAndCentre() {
        writeHelp("HHHH\r\n\r\nHHHH\r\n");
        frmHelp *w = open();
        const QImage &bg = background(w);
        // Line 1 lies 18 pixels below the offset: just below the edge at first.
        Q_EMIT tmrVeld(w)->timer();
        QVERIFY(difference(frame(w), bg).isEmpty());
        QCOMPARE(w->offset(), kH - 1);

        tickTo(w, 100); // line 1 at 118, line 3 at 154, the empty line 2 between
        Q_EMIT tmrVeld(w)->timer();
        const Blot a = difference(frame(w), bg, 110, 140);
        const Blot b = difference(frame(w), bg, 146, 176);
        QVERIFY(!a.isEmpty() && !b.isEmpty());
        QVERIFY(a.top >= 118 && a.bottom < 118 + 18);
        // Both lines have the same letters, so their tops differ by exactly the line distance.
        // That is 2 * 18 = 36, which shows that the empty line keeps its place.
        QCOMPARE(b.top - a.top, 36);
        QVERIFY(difference(frame(w), bg, a.bottom + 1, b.top).isEmpty());
        // The middle column of the picture is (561 - 1) / 2 = 280. The margin of 1.5 leaves room
        // for rounding and for the blank edges of the letters.
        QVERIFY(std::abs((a.left + a.right) / 2.0 - (kW - 1) / 2.0) <= 1.5);
        // One pixel a tick.
        Q_EMIT tmrVeld(w)->timer();
        QCOMPARE(difference(frame(w), bg, 100, 140).top, a.top - 1);
    }

    // Here y is the row at which the line is drawn. Rows 31 and 30 lie on either side of the
    // change from blue to black.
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
        // The line is drawn 18 pixels below the offset, so the tick after this one puts it at y.
        // For y = 250 the offset is 232; for y = 5 it is -13, which a pass of one line still
        // reaches.
        tickTo(w, y - 18);
        Q_EMIT tmrVeld(w)->timer();
        // The stems of the H are solid: the line's colour, exactly.
        const QRgb want = HelpLogic::lineColour(y).rgb();
        // One pixel of the exact colour is enough, since smoothed edges may mix it with the
        // background. The gradient is still bright blue in the rows searched for black, so a black
        // pixel there comes from the text.
        bool found = false;
        for (int yy = y; yy < std::min(kH, y + 18) && !found; ++yy)
            for (int x = 0; x < kW && !found; ++x)
                found = frame(w).pixel(x, yy) == want;
        QVERIFY(found);
    }

    // The line is wider than the picture, and being centred it runs off both sides. The few pixels
    // of margin allow for the gaps in and between the letters.
    void longLineIsCutAtBothSides() {
        writeHelp(QByteArray(200, 'W') + "\r\n");
        frmHelp *w = open();
        tickTo(w, 82);
        Q_EMIT tmrVeld(w)->timer(); // the line at 100
        const Blot v = difference(frame(w), background(w));
        QVERIFY(!v.isEmpty());
        QVERIFY(v.left <= 2);
        QVERIFY(v.right >= kW - 3);
    }

    void passEndRereadsAndShowsButton() {
        writeHelp("een\r\ntwee\r\ndrie\r\n");
        frmHelp *w = open();
        // Three lines give 281 + 54 + 27 = 362 ticks. The loop stops at 361, so the file can be
        // changed just before the tick that reads it again.
        const int pass = HelpLogic::passLength(kH, 3);
        QCOMPARE(pass, kH + 3 * 18 + 27);
        for (int i = 0; i < pass - 1; ++i)
            Q_EMIT tmrVeld(w)->timer();
        QVERIFY(!buttonShown(w));
        QCOMPARE(w->text(),
                 (QStringList{QStringLiteral("een"), QStringLiteral("twee"), QStringLiteral("drie")}));
        // Moved by the user; changed file.
        w->move(20, 30);
        writeHelp("vier\nvijf\n");
        Q_EMIT tmrVeld(w)->timer();
        QVERIFY(buttonShown(w));
        QCOMPARE(w->text(), (QStringList{QStringLiteral("vier"), QStringLiteral("vijf")}));
        QCOMPARE(w->lineCount(), 2);
        QVERIFY(tmrVeld(w)->enabled());
        QCOMPARE(tmrVeld(w)->interval(), 100);
        // The tick that ends a pass also draws the first frame of the next one, so the offset is
        // already one below the start. The second pass therefore counts from 280: 280 + 36 + 27 =
        // 343 ticks.
        QCOMPARE(w->offset(), kH - 1);
        QCOMPARE(w->pos(), QPoint(look.tw(3000), look.tw(2400)));
        // The next pass: text again from the bottom, the button stays.
        const int pass2 = HelpLogic::passLength(kH - 1, 2);
        for (int i = 0; i < pass2 - 1; ++i)
            Q_EMIT tmrVeld(w)->timer();
        QVERIFY(buttonShown(w));
        // After 342 of the 343 ticks the offset is 280 - 342 = -62. One more tick brings it back
        // to 280.
        QCOMPARE(w->offset(), kH - 1 - (pass2 - 1));
        Q_EMIT tmrVeld(w)->timer();
        QCOMPARE(w->offset(), kH - 1);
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
            Q_EMIT tmrVeld(w)->timer();
        // The file must go before mkpath can make a directory under the same name.
        QVERIFY(QFile::remove(helpPath()));
        if (directory)
            QVERIFY(QDir().mkpath(helpPath()));
        const int v = w->offset();
        Q_EMIT tmrVeld(w)->timer();
        QVERIFY(buttonShown(w));
        QVERIFY(!tmrVeld(w)->enabled());
        // No new pass starts when the file cannot be read. The offset moves from -44 to -45
        // instead of returning to 280, the old text is kept, and the timer stops, leaving the
        // button as the way out.
        QCOMPARE(w->offset(), v - 1);
        QCOMPARE(w->text(), QStringList{QStringLiteral("een")});
        // The window closes from itself.
        QPointer<frmHelp> p(w);
        QTest::mouseClick(cmdEinde(w), Qt::LeftButton);
        // The click takes the window out of loaded() at once, but the object may live on until
        // flushDeletes(), so the pointer is checked after that.
        QVERIFY(!loaded());
        flushDeletes();
        QVERIFY(p.isNull());
    }

    void missingAtFirstLoad_data() {
        QTest::addColumn<bool>("directory");
        QTest::newRow("missing") << false;
        QTest::newRow("directory in its place") << true;
    }
    void missingAtFirstLoad() {
        QFETCH(bool, directory);
        // Passes whether or not the folder came with a help file; what counts is that none is
        // left.
        QVERIFY(QFile::remove(helpPath()) || !QFile::exists(helpPath()));
        if (directory)
            QVERIFY(QDir().mkpath(helpPath()));
        frmHelp *w = open();
        QVERIFY(buttonShown(w));
        QCOMPARE(w->lineCount(), 0);
        // Without a file the gradient is on show before the first tick, whereas a window with text
        // starts out black, as theForm() checks.
        QCOMPARE(frame(w), background(w));
        Q_EMIT tmrVeld(w)->timer();
        QCOMPARE(frame(w), background(w));
        QVERIFY(buttonShown(w));
        QPointer<frmHelp> p(w);
        QTest::mouseClick(cmdEinde(w), Qt::LeftButton);
        QVERIFY(!loaded());
        // w may still be used here, as its deletion waits for flushDeletes().
        QVERIFY(!w->isVisible());
        flushDeletes();
        QVERIFY(p.isNull());
    }

    // German falls back to the Dutch file when its own is absent or cannot be read as a file,
    // while Dutch ignores a German file beside it.
    void helpInTheLanguage_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<GermanFile>("german");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("German, its own file")
            << QLocale::German << GermanFile::Text << QStringLiteral("Hilfe");
        QTest::newRow("German, no file of its own")
            << QLocale::German << GermanFile::Absent << QStringLiteral("Uitleg");
        QTest::newRow("German, a directory in its place")
            << QLocale::German << GermanFile::Directory << QStringLiteral("Uitleg");
        QTest::newRow("Dutch beside a German file")
            << QLocale::Dutch << GermanFile::Text << QStringLiteral("Uitleg");
    }
    void helpInTheLanguage() {
        QFETCH(QLocale::Language, language);
        QFETCH(GermanFile, german);
        QFETCH(QString, firstLine);
        writeHelp("Uitleg\r\n");
        const QString germanPath = folder->path(QStringLiteral("Data/Help_de.txt"));
        QVERIFY(QFile::remove(germanPath) || !QFile::exists(germanPath));
        if (german == GermanFile::Text) {
            // f closes at the end of this block, so the bytes are on disk before the window opens.
            QFile f(germanPath);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.write("Hilfe\r\n") > 0);
        } else if (german == GermanFile::Directory) {
            QVERIFY(QDir().mkpath(germanPath));
        }
        // Must be set before open(), which picks the file by the default locale. The destructor
        // restores Dutch for the following tests, even when a check returns early.
        const DefaultLanguage chosen(language);
        frmHelp *w = open();
        QCOMPARE(w->text(), QStringList{firstLine});
    }

    void fileEncodingsAndLimit() {
        QByteArray big;
        for (int i = 1; i <= 3010; ++i)
            big += "regel " + QByteArray::number(i) + "\r\n";
        writeHelp(big);
        frmHelp *w = open();
        // Reading stops at 3000 lines, so the last ten of the 3010 are dropped.
        QCOMPARE(w->lineCount(), 3000);
        QCOMPARE(w->text().last(), QStringLiteral("regel 3000"));
        unload();

        // The bytes E9 and EF are not valid UTF-8 here and are read as single-byte characters. The
        // literal is split because the letters "ef" are hex digits and would otherwise join the
        // \xEF escape. The lone \r must end a line too.
        writeHelp("Caf\xE9\rna\xEF"
                  "ef\r");
        w = open();
        QCOMPARE(w->text(), (QStringList{QStringLiteral("Café"), QStringLiteral("naïef")}));
        unload();

        // The same é as two bytes of UTF-8 must come out as one letter.
        writeHelp("Caf\xC3\xA9\n");
        w = open();
        QCOMPARE(w->text(), QStringList{QStringLiteral("Café")});
    }

    void iconWhileOpenKeepsScrolling() {
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(folder->path());
        writeHelp("een\r\ntwee\r\n");
        {
            // The platform is declared first so that it outlives the board, which works with its
            // session, scores, progress and settings.
            TestPlatform platform(folder->programFolder());
            TestBoard board(platform.session, platform.app.scoreBook(), platform.app.progress(),
                            platform.app.settings());
            board.show();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            frmHelp *w = loaded();
            QVERIFY(w);
            for (int i = 0; i < 40; ++i)
                Q_EMIT tmrVeld(w)->timer();
            writeHelp("anders\r\n");
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            QCOMPARE(loaded(), w);
            // The second click keeps the window as it was: the offset is still 281 - 40 = 241, and
            // two lines show that the changed file was not read.
            QCOMPARE(w->offset(), kH - 40);
            QCOMPARE(w->lineCount(), 2);
            QVERIFY(tmrVeld(w)->enabled());
            QVERIFY(w->isVisible());
            // Closed from itself, the next click loads a new one.
            QPointer<frmHelp> old(w);
            cmdEinde(w)->click();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            // Holds whether the old window is already deleted, which makes old null, or still
            // waiting for it, which leaves two different addresses.
            QVERIFY(loaded() && loaded() != old);
            QCOMPARE(loaded()->offset(), kH);
            unload();
        }
        QDir::setCurrent(oldCwd);
    }

    void unloadAndLoadAfresh() {
        writeHelp("een\r\n");
        unload(); // nothing loaded: nothing happens
        QPointer<frmHelp> w = open();
        for (int i = 0; i < HelpLogic::passLength(kH, 1); ++i)
            Q_EMIT tmrVeld(w)->timer();
        QVERIFY(buttonShown(w));
        unload();
        QVERIFY(w.isNull());
        QVERIFY(!loaded());
        frmHelp *again = open();
        // The shown button belongs to one window, so a new one starts with it hidden although the
        // previous one had finished a pass.
        QVERIFY(!buttonShown(again));
        QCOMPARE(again->offset(), kH);
    }

    // Drawing only the lines that can be seen gives the very frames of drawing them all,
    // through the end of a pass and into the next.
    void visibleLinesOnlySameFrames() {
        // Accents and descenders reach far up and down, so a line left out too early at either
        // edge would change a frame. With the six lines added below, the text has the ten lines
        // that passLength is given.
        QByteArray text = "ÉÅÇ gjpqy Ÿ\r\n\r\nTARVIK\r\n" + QByteArray(120, 'M') + "\r\n";
        for (int i = 0; i < 6; ++i)
            text += "Regel " + QByteArray::number(i) + " met ÂÊÎ en gjy\r\n";
        writeHelp(text);
        // 281 + 180 + 27 = 488 ticks for the pass, and 60 more to compare the start of the next.
        const int ticks = HelpLogic::passLength(kH, 10) + 60;
        QList<size_t> hashes[2];
        for (int all = 0; all < 2; ++all) {
            frmHelp *w = open(all == 1 ? frmHelp::Lines::All : frmHelp::Lines::Visible);
            for (int i = 0; i < ticks; ++i) {
                Q_EMIT tmrVeld(w)->timer();
                hashes[all].append(frameHash(frame(w)));
            }
            // Proves that the run went past the end of a pass, so the comparison covers the jump
            // back too.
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
            TestBoard board(platform.session, platform.app.scoreBook(), platform.app.progress(),
                            platform.app.settings());
            board.show();
            QTest::mouseClick(ui(board).imgHelp, Qt::LeftButton);
            QPointer<frmHelp> w = loaded();
            QVERIFY(w);
            QVERIFY(w->isVisible());
            // A click on the board's background (no control there) closes it.
            QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(3, 3));
            // No flushDeletes() comes first: the board's click has the window gone at once, unlike
            // the window's own button.
            QVERIFY(w.isNull());
            QTest::mouseClick(&board, Qt::LeftButton, {}, QPoint(3, 3)); // nothing to close
            QVERIFY(!loaded());
        }
        QDir::setCurrent(oldCwd);
    }

    void screenshot() {
        // The short text below is written only when the build has no help file; otherwise the
        // folder's own text is used.
        const QString real = builtAppDir() + QStringLiteral("/Data/Help.txt");
        if (!QFile::exists(real))
            writeHelp("UITLEG bij TARVIK\r\n\r\nKlik op \"Rol ze !\" om de stenen te rollen.\r\n"
                      "Klik dan op de blauwe knop en typ je antwoord.\r\n\r\nVeel plezier !\r\n");
        frmHelp *w = open();
        tickTo(w, 20);
        Q_EMIT tmrVeld(w)->timer();
        QVERIFY(!difference(frame(w), background(w)).isEmpty());
        QVERIFY(w->grab().save(screensDir() + QStringLiteral("/help.png")));
        // On to the end of the first pass, and the text back under way with "Sluiten" shown.
        const int rest = HelpLogic::passLength(w->offset(), w->lineCount());
        // The pass length is worked out from the current offset, so rest is what remains of this
        // pass. It ends at offset 280, and 150 more ticks lower it to 130, with the first line
        // last drawn at 131 + 18 = 149.
        for (int i = 0; i < rest + 150; ++i)
            Q_EMIT tmrVeld(w)->timer();
        QVERIFY(buttonShown(w));
        QVERIFY(w->grab().save(screensDir() + QStringLiteral("/help-sluiten.png")));
    }
};

QTEST_MAIN(TstFrmHelp)
#include "tst_frmhelp.moc"
