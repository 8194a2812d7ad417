// Pure board rules: the solution table and the title.
#include <QTest>
#include <array>

#include "core/board/table.h"

class TstTable : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void solutions_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        QTest::newRow("addition") << 1 << QStringList{"7", "5", "10", "6", "9"}
                                  << QStringList{"6", "4", "9", "5", "8"};
        QTest::newRow("multiplication")
            << 2 << QStringList{"12", "4", "24", "8", "20"} << QStringList{"9", "3", "18", "6", "15"};
    }
    void solutions() {
        QFETCH(int, kind);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        // Column dice 3, 1, 6, 2, 5; row dice 4, 4, 1, 6, 2, 3.
        const std::array<int, 11> w{3, 1, 6, 2, 5, 4, 4, 1, 6, 2, 3};
        std::array<QString, 30> solutions;
        Table::computeSolutions(w, kind, solutions);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(solutions[k], first[k]);
            QCOMPARE(solutions[25 + k], last[k]);
        }
        // Cell 12: column 2 (6), row 2 (1).
        QCOMPARE(solutions[12], kind == 1 ? QStringLiteral("7") : QStringLiteral("6"));
    }

    void noKindLeavesTableAlone() {
        std::array<QString, 30> solutions;
        solutions.fill(QStringLiteral("x"));
        Table::computeSolutions({}, 0, solutions);
        QCOMPARE(solutions[0], QStringLiteral("x"));
    }

    void titleRotatesBackAfter36Ticks() {
        QString t = Table::startTitle();
        QCOMPARE(t.size(), 36);
        QCOMPARE(t, QString(30, QLatin1Char(' ')) + QStringLiteral("TARVIK"));
        t = Table::rotate(t);
        QCOMPARE(t, QString(29, QLatin1Char(' ')) + QStringLiteral("TARVIK "));
        for (int i = 1; i < 36; ++i)
            t = Table::rotate(t);
        QCOMPARE(t, Table::startTitle());
    }
};

QTEST_GUILESS_MAIN(TstTable)
#include "tst_table.moc"
