// The help window's arithmetic: line positions, colours, the end of a pass, reading the text.
#include <QTest>

#include "core/help/helplogic.h"

using namespace HelpLogic;

// The functions under test take plain numbers, bytes and text, so no window is needed. The tests
// follow the scrolling text from the place and colour of a line, through the length of a pass and
// the choice of lines to draw, to decoding the file and splitting it into lines.
class TstHelpLogic : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void colourOfLine_data() {
        QTest::addColumn<int>("y");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("far above") << -5000 << QColor(0, 0, 0);
        QTest::newRow("pass-end line") << -26 << QColor(0, 0, 0);
        QTest::newRow("top edge") << 0 << QColor(0, 0, 0);
        QTest::newRow("30 black") << 30 << QColor(0, 0, 0);
        // From here red and green are 255 y / 235 rounded, with blue at 255: 255 x 31 / 235 =
        // 33.64 gives 34. The line above is still black, so the colour jumps at this point.
        QTest::newRow("31 first blue") << 31 << QColor(34, 34, 255);
        QTest::newRow("32") << 32 << QColor(35, 35, 255);
        // 255 y / 235 closest to a half: 44.49 and 57.51.
        QTest::newRow("41 rounds down") << 41 << QColor(44, 44, 255);
        QTest::newRow("53 rounds up") << 53 << QColor(58, 58, 255);
        QTest::newRow("47 exact") << 47 << QColor(51, 51, 255);
        QTest::newRow("234") << 234 << QColor(254, 254, 255);
        QTest::newRow("235 white") << 235 << QColor(255, 255, 255);
        // 255 x 236 / 235 is 256.09, more than a channel can hold, so it stops at 255.
        QTest::newRow("236 capped") << 236 << QColor(255, 255, 255);
        QTest::newRow("244 capped") << 244 << QColor(255, 255, 255);
        QTest::newRow("245 white") << 245 << QColor(255, 255, 255);
        QTest::newRow("far below") << 100000 << QColor(255, 255, 255);
    }
    void colourOfLine() {
        QFETCH(int, y);
        QFETCH(QColor, colour);
        QCOMPARE(lineColour(y), colour);
    }

    void colourBandHasNoTies() {
        // Rounding: no y of the middle band gives an exact half, and the channels never fall.
        int previous = 0;
        for (int y = 31; y < 245; ++y) {
            // 255 / 235 reduces to 51 / 47, so the fraction is a number of 47ths and never a half.
            // The colours therefore do not depend on which way a tie is rounded.
            QVERIFY(std::fmod(255.0 * y / 235.0, 1.0) != 0.5);
            const QColor c = lineColour(y);
            QCOMPARE(c.blue(), 255);
            QCOMPARE(c.red(), c.green());
            QVERIFY(c.red() >= previous);
            previous = c.red();
        }
    }

    void linePositions() {
        // A line lies its number times the line step below the scroll position: 281 + 1 x 18 =
        // 299. The step is 18 for size 12 and 16 for size 10, as the 4 x 16 = 64 below shows.
        QCOMPARE(lineY(12, 1, 281), 299);
        QCOMPARE(lineY(12, 2, 281) - lineY(12, 1, 281), 18);
        QCOMPARE(lineY(12, 3000, -54000), 0);
        QCOMPARE(lineY(10, 4, 0), 64);
        // The text is centred: (561 - 61) / 2 = 250. The next check needs the half pixel, so the
        // division must not be done in whole numbers.
        QCOMPARE(lineX(561, 61), 250.0);
        QCOMPARE(lineX(561, 1000), -219.5); // wider than the window: cut at both sides
    }

    void passEnd() {
        // A pass ends only when its last line has reached -26 or higher up; -25 is one tick too
        // early. An earlier line does not end it, however far up it is.
        QVERIFY(isPassEnd(5, 5, -26));
        QVERIFY(!isPassEnd(5, 5, -25));
        QVERIFY(!isPassEnd(4, 5, -1000));
        QVERIFY(isPassEnd(1, 1, -1000));
    }

    void lengthOfAPass_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("ticks");
        // The first pass starts at the inner height, 281: 281 + 18 n + 27 ticks, the last
        // ending it.
        QTest::newRow("1 line") << 281 << 1 << 326;
        QTest::newRow("10 lines") << 281 << 10 << 488;
        QTest::newRow("3000 lines") << 281 << 3000 << 54308;
        // Later passes start one pixel higher: the tick that ends a pass still subtracts 1.
        QTest::newRow("later pass") << 280 << 10 << 487;
        // Without lines there is no pass to measure, and the length is -1.
        QTest::newRow("no lines") << 281 << 0 << -1;
    }
    void lengthOfAPass() {
        QFETCH(int, start);
        QFETCH(int, n);
        QFETCH(int, ticks);
        QCOMPARE(passLength(start, n), ticks);
        // The simulation below follows the last line, which an empty text does not have.
        if (n == 0)
            return;
        // The same by stepping the rule tick by tick.
        int v = start, count = 0;
        bool ended = false;
        // Steps the real rule and counts. The limit keeps a rule that never ends from hanging the
        // test; it lies well above the longest row, 54308 ticks.
        while (!ended && count < 1000000) {
            ++count;
            // The position is tested before it drops, so tick t sees start - (t - 1). Solving
            // start - t + 1 + 18 n = -26 gives t = start + 18 n + 27, for example 281 + 18 + 27 =
            // 326.
            ended = isPassEnd(n, n, lineY(12, n, v));
            --v;
        }
        QCOMPARE(count, ticks);
    }

    void onlyVisibleLines() {
        // Every line that touches rows 0..280 lies in the range, and the range stays small.
        const int lineHeight = 19, margin = 19, n = 200;
        // The scroll runs from all 200 lines below the window to all of them above it. Steps of 7
        // share no factor with the line step of 18, so every offset within a line comes up.
        for (int v = 400; v > -4000; v -= 7) {
            const LineRange b = visibleLines(12, v, n, 0, 281, lineHeight, margin);
            for (int i = 1; i <= n; ++i) {
                const int y = lineY(12, i, v);
                // A line may paint from margin above its y to lineHeight below it. So y = 299
                // still touches row 280 and y = 300 does not; at the top, -18 counts and -19 does
                // not.
                if (y + lineHeight > 0 && y - margin < 281)
                    QVERIFY2(i >= b.first && i <= b.last,
                             qPrintable(QStringLiteral("v %1 i %2").arg(v).arg(i)));
            }
            // The limit is 319 / 18 + 3 = 20 lines in whole numbers. Without it, a range of all
            // 200 lines would pass the check above.
            QVERIFY(b.last - b.first + 1 <= (281 + lineHeight + margin) / 18 + 3);
        }
        const LineRange none = visibleLines(12, 281, 0, 0, 281, lineHeight, margin);
        // An empty range has first beyond last, so a loop from first to last does nothing.
        QVERIFY(none.first > none.last);
    }

    void decoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::newRow("ascii") << QByteArray("Rol ze !") << QStringLiteral("Rol ze !");
        QTest::newRow("utf-8") << QByteArray("\xC3\xA9\xC3\xA9n \xE2\x82\xAC") << QStringLiteral("één €");
        // The byte order mark is dropped and does not become a character of the first line.
        QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFHallo") << QStringLiteral("Hallo");
        // E9 followed by a space is not valid UTF-8, so the whole text is read as Windows-1252,
        // where 80 is the euro sign and 93 and 94 are the curly quotes.
        QTest::newRow("1252") << QByteArray("caf\xE9 \x80 \x93x\x94") << QStringLiteral("café € “x”");
        // Windows-1252 has no character for 81; the byte keeps its value as U+0081 and the rest is
        // still read.
        QTest::newRow("1252 unassigned") << QByteArray("a\x81\xE9") << QStringLiteral("a\u0081é");
        // One unfinished sequence at the end is enough to turn the whole text to Windows-1252,
        // where C3 is Ã.
        QTest::newRow("cut utf-8") << QByteArray("ab\xC3") << QStringLiteral("abÃ");
    }
    void decoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(decode(bytes), text);
    }

    void splitting_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << QString() << QStringList();
        QTest::newRow("one, no end") << QStringLiteral("a") << QStringList{QStringLiteral("a")};
        QTest::newRow("crlf") << QStringLiteral("a\r\nb\r\n")
                              << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("cr") << QStringLiteral("a\rb")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("lf") << QStringLiteral("a\nb\n")
                            << QStringList{QStringLiteral("a"), QStringLiteral("b")};
        QTest::newRow("empty lines") << QStringLiteral("a\r\n\r\nb")
                                     << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        // A line end closes a line and does not open a new one: a lone CR LF gives one empty line,
        // and a final one adds nothing.
        QTest::newRow("only an end") << QStringLiteral("\r\n") << QStringList{QString()};
        // Only CR followed by LF counts as one end. In the other order they are two, with an empty
        // line between them.
        QTest::newRow("lf cr is two")
            << QStringLiteral("a\n\rb") << QStringList{QStringLiteral("a"), QString(), QStringLiteral("b")};
        QTest::newRow("spaces kept") << QStringLiteral("  x  \r\n") << QStringList{QStringLiteral("  x  ")};
    }
    void splitting() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(splitLines(text), lines);
    }

    void atMost3000Lines() {
        QString text;
        // Five lines over the limit, so the test shows that the first 3000 are kept and the later
        // ones dropped.
        for (int i = 1; i <= 3005; ++i)
            text += QStringLiteral("regel %1\r\n").arg(i);
        const QStringList r = splitLines(text);
        QCOMPARE(r.size(), 3000);
        QCOMPARE(r.last(), QStringLiteral("regel 3000"));
        // The second argument replaces the limit of 3000. The parentheses around the expected list
        // keep the macro from splitting it at its comma.
        QCOMPARE(splitLines(QStringLiteral("a\nb\nc"), 2),
                 (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    }
};

QTEST_GUILESS_MAIN(TstHelpLogic)
#include "tst_helplogic.moc"
