// The rules of a game, without a display: a scripted random source gives the draws.
#include <QTest>
#include <deque>

#include "core/board/gamerules.h"

namespace {
// Gives the draws in order, then 0.
GameRules::Random script(std::deque<double> draws) {
    // The returned function owns its copy of the draws. It has to be mutable, since each call
    // takes one draw off the front.
    return [draws]() mutable {
        // The check comes first because front() and pop_front() on an empty deque are undefined.
        // With script({}), a test that needs no particular draws gets 0.0 each time.
        if (draws.empty())
            return 0.0;
        const double d = draws.front();
        draws.pop_front();
        return d;
    };
}

// Column dice 3, 1, 6, 2, 5; row dice 4, 4, 1, 6, 2, 3: the draws that roll them.
std::deque<double> rollDraws() {
    const int faces[11] = {3, 1, 6, 2, 5, 4, 4, 1, 6, 2, 3};
    std::deque<double> d;
    // This turns a face into a draw that gives it back: face 3 becomes 2 / 6 + 0.01 = 0.343, and
    // six times that is 2.06, which lies in the third sixth. The 0.01 keeps the draw off the
    // border between two faces, where rounding could give the face below.
    for (int f : faces)
        d.push_back((f - 1) / 6.0 + 0.01);
    return d;
}

// Rolls dice 0 to 10 in ascending order. The order matters with rollDraws(): the first five draws
// belong to the column dice and the next six to the row dice, and another order would give the
// dice other faces.
void rollAll(GameRules &r) {
    for (int die = 0; die < 11; ++die)
        r.rollDie(die);
}
} // namespace

// Each test builds its own GameRules on a scripted source, so no state passes from one test to the
// next. A slot whose name ends in _data fills a table, and Qt Test runs the slot of the same name
// once for every row of it.
class TstGameRules : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The state before any roll or answer: addition (kind 1), a length of ten kept as text, no
    // cell chosen, and dice at 0, a value that no rolled face has.
    void startsClear() {
        GameRules r(script({}));
        QCOMPARE(r.punten(), 0);
        QCOMPARE(r.aantalGemaakt(), 0);
        QCOMPARE(r.soortOef(), 1);
        QCOMPARE(r.txtAantalOef(), QStringLiteral("10"));
        QCOMPARE(r.gekozenVak(), GameRules::kNoCell);
        for (int die = 0; die < 11; ++die)
            QCOMPARE(r.waardeSteen(die), 0);
    }

    // A draw r from 0 up to 1 picks one of n numbers counted from 1, by the part of the range it
    // falls in. For example, 0.5 of 6 is 3.0, which gives 4, and 0.99 of 14 is 13.86, which gives
    // 14.
    void draw_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("want");
        QTest::newRow("lowest face") << 0.0 << 6 << 1;
        QTest::newRow("highest face") << 0.9999 << 6 << 6;
        QTest::newRow("face 4") << 0.5 << 6 << 4;
        QTest::newRow("reward picture 14") << 0.99 << 14 << 14;
        QTest::newRow("reward picture 1") << 0.05 << 14 << 1;
    }
    void draw() {
        QFETCH(double, r);
        QFETCH(int, n);
        QFETCH(int, want);
        GameRules rules(script({r}));
        QCOMPARE(rules.draw(n), want);
    }

    // The lit cell, its operands and its solution, for both kinds.
    void exercise_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<double>("cellDraw");
        QTest::addColumn<int>("cell");
        QTest::addColumn<QString>("operand1");
        QTest::addColumn<QString>("operand2");
        QTest::addColumn<QString>("solution");
        // 12.5 / 30 aims at the middle of cell 12's share of the range, clear of rounding. Cells
        // run five to a row, so cell 12 is column 2, row 2: the third column die shows 6 and the
        // third row die shows 1.
        QTest::newRow("addition, cell 12") << 1 << 12.5 / 30 << 12 << "6"
                                           << "1"
                                           << "7";
        QTest::newRow("multiplication, cell 12") << 2 << 12.5 / 30 << 12 << "6"
                                                 << "1"
                                                 << "6";
        QTest::newRow("addition, first cell") << 1 << 0.0 << 0 << "3"
                                              << "4"
                                              << "7";
        // 0.999 of 30 is 29.97, so the last cell is lit: column 4 shows 5 and row 5 shows 3, which
        // makes 15.
        QTest::newRow("multiplication, last cell") << 2 << 0.999 << 29 << "5"
                                                   << "3"
                                                   << "15";
    }
    void exercise() {
        QFETCH(int, kind);
        QFETCH(double, cellDraw);
        QFETCH(int, cell);
        QFETCH(QString, operand1);
        QFETCH(QString, operand2);
        QFETCH(QString, solution);
        std::deque<double> d = rollDraws();
        // The eleven dice use up the rolled draws, so this twelfth one is left for chooseCell().
        // It has to be added before script() takes its copy.
        d.push_back(cellDraw);
        GameRules r(script(d));
        rollAll(r);
        // The solutions are worked out after the roll and before the cell is chosen, because the
        // checks below expect the chosen cell's solution to equal its entry in the table.
        r.computeSolutions(kind);
        QCOMPARE(r.chooseCell(), cell);
        QCOMPARE(r.gekozenVak(), cell);
        QCOMPARE(r.txtGetal1(), operand1);
        QCOMPARE(r.txtGetal2(), operand2);
        QCOMPARE(r.txtOplossing2(), solution);
        QCOMPARE(r.txtOplossing(cell), solution);
    }

    // A given exercise lights a cell of the table, whatever number it is given.
    void givenExercise_data() {
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("lit");
        QTest::newRow("first cell") << 0 << 0;
        QTest::newRow("last cell") << 29 << 29;
        // Numbers outside 0 to 29 go to the nearest end of the table: -1 lights cell 0 and 30
        // lights cell 29. The solution is kept as given.
        QTest::newRow("below the table") << -1 << 0;
        QTest::newRow("past the table") << 30 << 29;
    }
    void givenExercise() {
        QFETCH(int, given);
        QFETCH(int, lit);
        GameRules r(script({}));
        r.setExercise(given, QStringLiteral("9"));
        QCOMPARE(r.gekozenVak(), lit);
        QCOMPARE(r.txtOplossing2(), QStringLiteral("9"));
    }

    void clearedTableHasNoSolutions() {
        GameRules r(script(rollDraws()));
        rollAll(r);
        r.computeSolutions(1);
        // 3 + 4 = 7 shows that the table was filled, so the empty cells found after clearTable()
        // are its doing.
        QCOMPARE(r.txtOplossing(0), QStringLiteral("7"));
        r.clearTable();
        for (int k = 0; k < 30; ++k)
            QVERIFY(r.txtOplossing(k).isEmpty());
        // The dice keep their faces until they roll again.
        QCOMPARE(r.waardeSteen(0), 3);
    }

    // Points per answer: compared as text; 1 for an addition, 2 for a multiplication.
    void points_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        QTest::addColumn<int>("punten");
        QTest::newRow("addition right") << 1 << "12" << true << 1;
        QTest::newRow("multiplication right") << 2 << "12" << true << 2;
        QTest::newRow("addition wrong") << 1 << "13" << false << 0;
        QTest::newRow("multiplication wrong") << 2 << "13" << false << 0;
        // As a number 012 would equal 12; as text it differs, so it earns nothing.
        QTest::newRow("leading zero is wrong") << 1 << "012" << false << 0;
        QTest::newRow("space is wrong") << 2 << "12 " << false << 0;
        QTest::newRow("empty is wrong") << 1 << "" << false << 0;
    }
    void points() {
        QFETCH(int, kind);
        QFETCH(QString, typed);
        QFETCH(bool, right);
        QFETCH(int, punten);
        GameRules r(script({}));
        // The kind decides the points here. No dice are rolled, as setExercise() supplies the
        // solution itself.
        r.setKind(kind);
        r.setExercise(7, QStringLiteral("12"));
        QCOMPARE(r.answer(typed), right);
        QCOMPARE(r.punten(), punten);
        // A wrong or empty answer counts as an exercise done too.
        QCOMPARE(r.aantalGemaakt(), 1);
    }

    // The game ends when the count reaches the chosen length, right or wrong.
    void gameOver_data() {
        QTest::addColumn<QString>("length");
        QTest::newRow("10") << "10";
        QTest::newRow("20") << "20";
        QTest::newRow("30") << "30";
        QTest::newRow("50") << "50";
    }
    void gameOver() {
        QFETCH(QString, length);
        GameRules r(script({}));
        r.setGameLength(length);
        r.setExercise(0, QStringLiteral("2"));
        // Odd turns are answered right and even turns wrong. For a length of 10 the loop gives
        // nine answers, five right and four wrong, and the game must still be running after each;
        // the tenth answer, below, ends it.
        for (int n = 1; n < length.toInt(); ++n) {
            r.answer(n % 2 ? QStringLiteral("2") : QStringLiteral("3"));
            QVERIFY(!r.gameOver());
        }
        r.answer(QStringLiteral("2"));
        QVERIFY(r.gameOver());
        QCOMPARE(r.aantalGemaakt(), length.toInt());
    }

    void newGameKeepsKindAndLength() {
        GameRules r(script({}));
        // Kind 2 and length 30 differ from the starting values 1 and 10, so a newGame() that reset
        // them would be noticed. The right answer makes points and count nonzero first, for the
        // same reason.
        r.setKind(2);
        r.setGameLength(QStringLiteral("30"));
        r.setExercise(0, QStringLiteral("4"));
        r.answer(QStringLiteral("4"));
        r.newGame();
        QCOMPARE(r.punten(), 0);
        QCOMPARE(r.aantalGemaakt(), 0);
        QCOMPARE(r.soortOef(), 2);
        QCOMPARE(r.txtAantalOef(), QStringLiteral("30"));
    }

    void solutionsOfAnUnknownKindStay() {
        GameRules r(script(rollDraws()));
        rollAll(r);
        r.computeSolutions(2);
        // Kind 0 is neither addition nor multiplication, so the products stay: cell 0 keeps 3 x 4
        // = 12.
        r.computeSolutions(0);
        QCOMPARE(r.txtOplossing(0), QStringLiteral("12"));
    }
};

QTEST_GUILESS_MAIN(TstGameRules)
#include "tst_gamerules.moc"
