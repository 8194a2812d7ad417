// The platform's stand-ins for the random generator and the form timers.
#include <QSignalSpy>
#include <QTest>
#include <array>

#include "platform/vbrandom.h"
#include "platform/vbtimer.h"

namespace {
// A whole number 1..n from a draw r in [0, 1), as the dice take it.
int draw(double r, int n) {
    return static_cast<int>(r * n + 1);
}
} // namespace

class TstStandIns : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // Eleven dice re-seeded in the same instant: each face about equally often on every die,
    // and two dice independent of each other.
    void diceAreUniformAndIndependent() {
        VbRandom generator;
        const int rolls = 12000;
        std::array<std::array<int, 7>, 11> count{};
        std::array<std::array<int, 7>, 7> pair{};
        for (int r = 0; r < rolls; ++r) {
            std::array<int, 11> face{};
            for (int d = 0; d < 11; ++d) {
                generator.Randomize();
                face[d] = draw(generator.Rnd(), 6);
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
        VbRandom seeded(42);
        const double a = seeded.Rnd();
        seeded.Randomize();
        const double b = seeded.Rnd();
        VbRandom again(42);
        QCOMPARE(again.Rnd(), a);
        again.Randomize();
        QCOMPARE(again.Rnd(), b);
        QVERIFY(a >= 0 && a < 1);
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
    }
};

QTEST_GUILESS_MAIN(TstStandIns)
#include "tst_standins.moc"
