// Entering a result into the top-10 table.
#include <QtTest>

#include "core/scores/topten.h"

namespace {
// "name:score:level" per entry, 1..10.
QStringList describe(const TopTable &t) {
    QStringList out;
    for (int i = 1; i <= 10; ++i)
        out << QStringLiteral("%1:%2:%3").arg(t.topNaam[i]).arg(t.topScore[i]).arg(t.topNiveau[i]);
    return out;
}

TopTable tableOf(const QList<double> &scores) {
    TopTable t;
    for (int i = 1; i <= 10; ++i) {
        t.topNaam[i] = QStringLiteral("e%1").arg(i);
        t.topScore[i] = scores.value(i - 1);
        t.topNiveau[i] = 1;
    }
    return t;
}
} // namespace

class TestVerwerkScore : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void insertion_data();
    void insertion();
    void gameSequence_data();
    void gameSequence();
};

void TestVerwerkScore::insertion_data() {
    QTest::addColumn<QList<double>>("scores"); // entries 1..10 before
    QTest::addColumn<double>("score");
    QTest::addColumn<int>("place"); // 0: table unchanged
    QTest::addColumn<QList<double>>("after");

    const QList<double> zeros(10, 0.0);
    QTest::newRow("first point into an empty table")
        << zeros << 1.0 << 1 << QList<double>{1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    QTest::newRow("zero never enters") << zeros << 0.0 << 0 << zeros;
    QTest::newRow("equal to entry 10 changes nothing") << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 3} << 3.0
                                                       << 0 << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 3};
    QTest::newRow("below entry 10 changes nothing") << QList<double>{9, 8, 7, 6, 5, 4, 4, 4, 4, 4} << 3.0 << 0
                                                    << QList<double>{9, 8, 7, 6, 5, 4, 4, 4, 4, 4};
    QTest::newRow("placed below equal scores") << QList<double>{5, 5, 5, 4, 3, 2, 1, 1, 1, 0} << 5.0 << 4
                                               << QList<double>{5, 5, 5, 5, 4, 3, 2, 1, 1, 1};
    QTest::newRow("just beats entry 10: placed at 10") << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 2} << 3.0
                                                       << 10 << QList<double>{9, 8, 7, 6, 5, 4, 3, 3, 3, 3};
    QTest::newRow("new best") << QList<double>{9, 8, 7, 6, 5, 4, 3, 2, 1, 0} << 12.0 << 1
                              << QList<double>{12, 9, 8, 7, 6, 5, 4, 3, 2, 1};
}

void TestVerwerkScore::insertion() {
    QFETCH(QList<double>, scores);
    QFETCH(double, score);
    QFETCH(int, place);
    QFETCH(QList<double>, after);
    TopTable t = tableOf(scores);
    const TopTable before = t;
    QCOMPARE(TopTen::enter(t, QStringLiteral("nieuw"), score, 2), place);
    if (place == 0) {
        QCOMPARE(describe(t), describe(before));
        return;
    }
    for (int i = 1; i <= 10; ++i)
        QCOMPARE(t.topScore[i], after[i - 1]);
    QCOMPARE(t.topNaam[place], QStringLiteral("nieuw"));
    QCOMPARE(t.topNiveau[place], 2.0);
    // Entries above keep their place, entries below move down one, old entry 10 is gone.
    for (int i = 1; i < place; ++i)
        QCOMPARE(t.topNaam[i], before.topNaam[i]);
    for (int i = place + 1; i <= 10; ++i)
        QCOMPARE(t.topNaam[i], before.topNaam[i - 1]);
}

void TestVerwerkScore::gameSequence_data() {
    QTest::addColumn<QList<double>>("totals"); // running total offered after each answer
    QTest::addColumn<double>("level");
    QTest::addColumn<QStringList>("top"); // first entries afterwards

    // Right, right, wrong: a second score-2 entry goes below the first.
    QTest::newRow("addition") << QList<double>{1, 2, 2} << 1.0
                              << QStringList{"Anna:2:1", "Anna:2:1", "Anna:1:1", "e1:0:1"};
    QTest::newRow("multiplication") << QList<double>{2, 4} << 2.0
                                    << QStringList{"Anna:4:2", "Anna:2:2", "e1:0:1"};
    QList<double> many;
    for (int i = 1; i <= 12; ++i)
        many << i;
    QStringList full;
    for (int i = 12; i >= 3; --i)
        full << QStringLiteral("Anna:%1:1").arg(i);
    QTest::newRow("one game fills the table") << many << 1.0 << full;
}

void TestVerwerkScore::gameSequence() {
    QFETCH(QList<double>, totals);
    QFETCH(double, level);
    QFETCH(QStringList, top);
    TopTable t = tableOf(QList<double>(10, 0.0));
    for (double total : totals)
        TopTen::enter(t, QStringLiteral("Anna"), total, level);
    QCOMPARE(describe(t).mid(0, top.size()), top);
}

QTEST_GUILESS_MAIN(TestVerwerkScore)
#include "tst_topten.moc"
