// Pure board rules: the solution table, the title, the random generator and the timer semantics.
#include <QSignalSpy>
#include <QTest>
#include <array>

#include "board/tabel.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"

class TstTabel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void solutions_data() {
        QTest::addColumn<int>("soort");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        QTest::newRow("addition") << 1 << QStringList{"7", "5", "10", "6", "9"} << QStringList{"6", "4", "9", "5", "8"};
        QTest::newRow("multiplication") << 2 << QStringList{"12", "4", "24", "8", "20"}
                                        << QStringList{"9", "3", "18", "6", "15"};
    }
    void solutions() {
        QFETCH(int, soort);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        // Column dice 3, 1, 6, 2, 5; row dice 4, 4, 1, 6, 2, 3.
        const std::array<int, 11> w{3, 1, 6, 2, 5, 4, 4, 1, 6, 2, 3};
        std::array<QString, 30> opl;
        Tabel::berekenOplossingen(w, soort, opl);
        for (int k = 0; k < 5; ++k) {
            QCOMPARE(opl[k], first[k]);
            QCOMPARE(opl[25 + k], last[k]);
        }
        // Cell 12: column 2 (6), row 2 (1).
        QCOMPARE(opl[12], soort == 1 ? QStringLiteral("7") : QStringLiteral("6"));
    }

    void noKindLeavesTableAlone() {
        std::array<QString, 30> opl;
        opl.fill(QStringLiteral("x"));
        Tabel::berekenOplossingen({}, 0, opl);
        QCOMPARE(opl[0], QStringLiteral("x"));
    }

    void titleRotatesBackAfter36Ticks() {
        QString t = Tabel::beginTitel();
        QCOMPARE(t.size(), 36);
        QCOMPARE(t, QString(30, QLatin1Char(' ')) + QStringLiteral("TARVIK"));
        t = Tabel::roteer(t);
        QCOMPARE(t, QString(29, QLatin1Char(' ')) + QStringLiteral("TARVIK "));
        for (int i = 1; i < 36; ++i)
            t = Tabel::roteer(t);
        QCOMPARE(t, Tabel::beginTitel());
    }

    // Eleven dice re-seeded in the same instant: each face about equally often on every die,
    // and two dice independent of each other.
    void diceAreUniformAndIndependent() {
        VbRandom::useClock();
        const int rolls = 12000;
        std::array<std::array<int, 7>, 11> count{};
        std::array<std::array<int, 7>, 7> pair{};
        for (int r = 0; r < rolls; ++r) {
            std::array<int, 11> face{};
            for (int d = 0; d < 11; ++d) {
                VbRandom::Randomize();
                face[d] = Tabel::trek(VbRandom::Rnd(), 6);
                QVERIFY(face[d] >= 1 && face[d] <= 6);
                ++count[d][face[d]];
            }
            ++pair[face[0]][face[1]];
        }
        for (int d = 0; d < 11; ++d)
            for (int f = 1; f <= 6; ++f)
                QVERIFY2(count[d][f] > rolls / 6 * 0.85 && count[d][f] < rolls / 6 * 1.15,
                         qPrintable(QStringLiteral("die %1 face %2: %3").arg(d).arg(f).arg(count[d][f])));
        // Independence: a chi-square over the 36 face pairs of dice 0 and 1 stays far from
        // what two bound dice would give (df 35; 99.9% point about 66).
        double chi = 0;
        const double expect = rolls / 36.0;
        for (int a = 1; a <= 6; ++a)
            for (int b = 1; b <= 6; ++b)
                chi += (pair[a][b] - expect) * (pair[a][b] - expect) / expect;
        QVERIFY2(chi < 80, qPrintable(QString::number(chi)));
    }

    void seededGeneratorRepeats() {
        VbRandom::seedForTest(42);
        const double a = VbRandom::Rnd();
        VbRandom::Randomize();
        const double b = VbRandom::Rnd();
        VbRandom::seedForTest(42);
        QCOMPARE(VbRandom::Rnd(), a);
        VbRandom::Randomize();
        QCOMPARE(VbRandom::Rnd(), b);
        QVERIFY(a >= 0 && a < 1);
        VbRandom::useClock();
    }

    void timerSemantics() {
        VbTimer t(nullptr, 0, true);
        QVERIFY(!t.isTicking()); // interval 0 never ticks
        t.setInterval(70000);
        QCOMPARE(t.interval(), 65535);
        t.setInterval(20);
        QVERIFY(t.isTicking());
        QSignalSpy spy(&t, &VbTimer::timer);
        QVERIFY(spy.wait(1000));
        t.setEnabled(false);
        QVERIFY(!t.isTicking());
        const int before = spy.count();
        QTest::qWait(60);
        QCOMPARE(spy.count(), before);
        t.fire();
        QCOMPARE(spy.count(), before + 1);
    }
};

QTEST_GUILESS_MAIN(TstTabel)
#include "tst_tabel.moc"
