// What the child knows, without a display: the state of a fact from its last answers, and the
// weighted choice of the lit cell, drawn with a seeded source so that every run sees the same
// draws.
#include <QLocale>
#include <QTest>
#include <random>

#include "core/board/gamerules.h"
#include "core/progress/facts.h"
#include "core/progress/grownupsgate.h"
#include "core/progress/practice.h"

using Progress::Attempt;
using Progress::Fact;
using Progress::FactState;

namespace {
// "R1200 W800": answers newest first, R right or W wrong, with their milliseconds.
QList<Attempt> attempts(const QString &text) {
    QList<Attempt> list;
    for (const QString &a : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.append(Attempt{a.at(0) == QLatin1Char('R'), a.mid(1).toLongLong()});
    return list;
}

// Draws in [0, 1) from a fixed seed: 53 random bits, the same on every platform.
class Draws {
  public:
    explicit Draws(quint64 seed) : m_gen(seed) {}
    double operator()() { return static_cast<double>(m_gen() >> 11) * 0x1.0p-53; }

  private:
    std::mt19937_64 m_gen;
};

// Column dice 1..5, row dice 1..6: 30 cells with 30 different facts.
std::array<int, 11> distinctDice() {
    return {1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 6};
}

// The states of the 30 cells of distinctDice(), one letter a cell: P oefenen, N nieuw, B bijna,
// G goed.
Progress::FactStates statesFor(const QString &letters, const std::array<Fact, 30> &facts) {
    QHash<Fact, QList<Attempt>> history;
    for (int k = 0; k < 30; ++k) {
        switch (letters.at(k).toLatin1()) {
        case 'P':
            history[facts[k]] = attempts(QStringLiteral("W900 R900 R900"));
            break;
        case 'B':
            history[facts[k]] = attempts(QStringLiteral("R900"));
            break;
        case 'G':
            history[facts[k]] = attempts(QStringLiteral("R900 R900 R900"));
            break;
        default:
            break;
        }
    }
    Progress::FactStates states;
    states.setHistory(history);
    return states;
}
} // namespace

class TstProgress : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The gate's Dutch rows hold whatever the machine's own language is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch)); }

    void factState_data() {
        QTest::addColumn<QString>("newestFirst");
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("word");
        QTest::newRow("never answered") << "" << 5 << "nieuw";
        QTest::newRow("one right") << "R900" << 5 << "bijna";
        QTest::newRow("two right") << "R900 R900" << 5 << "bijna";
        QTest::newRow("three right in time") << "R900 R4000 R1200" << 5 << "goed";
        QTest::newRow("three right, the limit itself") << "R5000 R5000 R5000" << 5 << "goed";
        QTest::newRow("three right, one a moment too slow") << "R900 R5001 R900" << 5 << "bijna";
        QTest::newRow("three right, slow for a tighter limit") << "R900 R3500 R900" << 3 << "bijna";
        QTest::newRow("one wrong") << "W900" << 5 << "oefenen";
        QTest::newRow("newest wrong after many right") << "W900 R900 R900 R900 R900" << 5 << "oefenen";
        QTest::newRow("third newest wrong") << "R900 R900 W900" << 5 << "oefenen";
        QTest::newRow("fourth newest wrong no longer counts") << "R900 R900 R900 W900" << 5 << "goed";
        QTest::newRow("wrong and slow") << "W9000 R9000 R9000" << 5 << "oefenen";
    }
    void factState() {
        QFETCH(QString, newestFirst);
        QFETCH(int, seconds);
        QFETCH(QString, word);
        QCOMPARE(Progress::stateWord(Progress::stateOf(attempts(newestFirst), seconds * 1000)), word);
    }

    // A fact answered wrong in this game needs practice at once, whatever came before and after
    // in the same game; the next game judges it by its last answers again.
    void wrongInThisGameNeedsPractice() {
        const Fact f{'x', 3, 4};
        const Fact other{'+', 3, 4};
        Progress::FactStates states;
        states.setHistory({{f, attempts(QStringLiteral("R900 R900 R900"))}});
        QCOMPARE(states.state(f), FactState::Known);
        states.add(f, Attempt{false, 900});
        for (int n = 0; n < 3; ++n)
            states.add(f, Attempt{true, 900});
        QCOMPARE(states.state(f), FactState::Practise);
        QCOMPARE(states.state(other), FactState::New);
        states.newGame();
        QCOMPARE(states.state(f), FactState::Known);
    }

    // Cell k is column die k mod 5 against row die k div 5.
    void cellsAreTheFactsOfTheDice() {
        const std::array<int, 11> dice{3, 1, 6, 2, 5, 4, 4, 1, 6, 2, 3};
        const auto facts = Practice::boardFacts(dice, Fact::kindOf(2));
        QCOMPARE(facts[0], (Fact{'x', 3, 4}));
        QCOMPARE(facts[7], (Fact{'x', 6, 4}));
        QCOMPARE(facts[29], (Fact{'x', 5, 3}));
        QCOMPARE(facts[0].text(), QStringLiteral("3 x 4"));
        QCOMPARE(Practice::boardFacts(dice, Fact::kindOf(1))[13].text(), QStringLiteral("2 + 1"));
    }

    // Over many seeded draws every cell comes up with its weight's share, within a generous
    // bound (here about six standard deviations; the seed is fixed, so the draws never change).
    void weightedShares_data() {
        QTest::addColumn<QString>("letters");
        QTest::addColumn<QList<int>>("weights"); // oefenen, nieuw, bijna, goed
        QTest::addColumn<int>("previous");       // the cell lit last, -1 for none
        QTest::newRow("mixed board, default weights")
            << "PPPPPNNNNNNNNNNBBBBBGGGGGGGGGG" << QList<int>{8, 4, 2, 1} << -1;
        QTest::newRow("all known: uniform") << QString(30, QLatin1Char('G')) << QList<int>{8, 4, 2, 1} << -1;
        QTest::newRow("one fact to practise among known ones")
            << "GGGGGGGGGGGGGPGGGGGGGGGGGGGGGG" << QList<int>{8, 4, 2, 1} << -1;
        QTest::newRow("the fact lit last waits its turn")
            << "GGGGGGGGGGGGGPGGGGGGGGGGGGGGGG" << QList<int>{8, 4, 2, 1} << 13;
        QTest::newRow("weight 0: known facts never lit")
            << "PNBGPNBGPNBGPNBGPNBGPNBGPNBGPN" << QList<int>{3, 2, 1, 0} << -1;
    }
    void weightedShares() {
        QFETCH(QString, letters);
        QFETCH(QList<int>, weights);
        QFETCH(int, previous);
        const Practice::Weights w{weights[0], weights[1], weights[2], weights[3]};
        const auto facts = Practice::boardFacts(distinctDice(), '+');
        const auto states = statesFor(letters, facts);
        const std::optional<Fact> last = previous < 0 ? std::nullopt : std::optional<Fact>(facts[previous]);
        const QString order = QStringLiteral("PNBG");
        std::array<int, 30> expected{};
        int total = 0;
        for (int k = 0; k < 30; ++k) {
            expected[k] = k == previous ? 0 : weights[order.indexOf(letters.at(k))];
            total += expected[k];
        }
        const std::array<int, 30> cells = Practice::cellWeights(facts, states, last, w);
        QCOMPARE(cells, expected);

        // The choice is the weighted draw over those weights, draw for draw.
        Draws draw(20261216);
        for (int i = 0; i < 500; ++i) {
            const double r = draw();
            QCOMPARE(Practice::chooseCell(r, true, facts, states, last, w), Practice::weightedCell(r, cells));
        }
        const int n = 150000;
        std::array<int, 30> seen{};
        for (int i = 0; i < n; ++i)
            ++seen[Practice::weightedCell(draw(), cells)];
        for (int k = 0; k < 30; ++k) {
            const double p = double(expected[k]) / total;
            const double share = double(seen[k]) / n;
            const double bound = 6 * std::sqrt(p * (1 - p) / n) + 1e-9;
            if (std::abs(share - p) > bound)
                QFAIL(qPrintable(QStringLiteral("cell %1 (%2): share %3, weight's share %4")
                                     .arg(k)
                                     .arg(letters.at(k))
                                     .arg(share)
                                     .arg(p)));
        }
    }

    // Every cell with the fact lit last is passed over while another fact is on the table; when
    // every cell holds that one fact, it is lit again.
    void sameFactNeverTwiceInARow() {
        // Column dice 2, 2, 2, 2, 3; row dice all 5: 24 cells of 2 + 5, six of 3 + 5.
        const auto facts = Practice::boardFacts({2, 2, 2, 2, 3, 5, 5, 5, 5, 5, 5}, '+');
        const Progress::FactStates states;
        const Fact twoFive{'+', 2, 5};
        Draws draw(7);
        for (int i = 0; i < 2000; ++i)
            QCOMPARE(facts[Practice::chooseCell(draw(), true, facts, states, twoFive)], (Fact{'+', 3, 5}));
        const auto same = Practice::boardFacts({2, 2, 2, 2, 2, 5, 5, 5, 5, 5, 5}, '+');
        QCOMPARE(Practice::chooseCell(0.0, true, same, states, twoFive), 0);
        QCOMPARE(Practice::chooseCell(0.9999, true, same, states, twoFive), 29);
    }

    // Off, the lit cell is the game's own draw, int(r * 30), draw for draw: the same as
    // GameRules::chooseCell on the same source, whatever the states say, and uniform.
    void offIsTheGamesUniformDraw() {
        const auto facts = Practice::boardFacts(distinctDice(), 'x');
        const auto states = statesFor(QStringLiteral("PPPPPNNNNNNNNNNBBBBBGGGGGGGGGG"), facts);
        Draws source(99);
        double r = 0;
        GameRules rules([&r] { return r; });
        const int n = 60000;
        std::array<int, 30> seen{};
        for (int i = 0; i < n; ++i) {
            r = source();
            const int cell = Practice::chooseCell(r, false, facts, states, facts[0]);
            QCOMPARE(cell, rules.chooseCell());
            ++seen[cell];
        }
        QCOMPARE(Practice::chooseCell(0.0, false, facts, states, std::nullopt), 0);
        QCOMPARE(Practice::chooseCell(std::nextafter(1.0, 0.0), false, facts, states, std::nullopt), 29);
        const double p = 1.0 / 30;
        for (int k = 0; k < 30; ++k)
            QVERIFY2(std::abs(double(seen[k]) / n - p) < 6 * std::sqrt(p * (1 - p) / n),
                     qPrintable(QString::number(k)));
    }

    // The end points of the weighted draw: r = 0 takes the first cell with a weight, r just
    // below 1 the last, and a board of zero weights falls back to the uniform draw.
    void weightedDrawEnds() {
        std::array<int, 30> w{};
        w[4] = 1;
        w[17] = 3;
        QCOMPARE(Practice::weightedCell(0.0, w), 4);
        QCOMPARE(Practice::weightedCell(0.2499, w), 4);
        QCOMPARE(Practice::weightedCell(0.25, w), 17);
        QCOMPARE(Practice::weightedCell(std::nextafter(1.0, 0.0), w), 17);
        QCOMPARE(Practice::weightedCell(0.5, std::array<int, 30>{}), 15);
    }

    // The gate of the view for grown-ups: the number in Dutch words, as a grown-up reads it.
    void gateWords_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("words");
        QTest::newRow("1") << 1 << "een";
        QTest::newRow("13") << 13 << "dertien";
        QTest::newRow("21") << 21 << "eenentwintig";
        QTest::newRow("22, with a diaeresis") << 22 << "twee\u00ebntwintig";
        QTest::newRow("83, with a diaeresis") << 83 << "drie\u00ebntachtig";
        QTest::newRow("90") << 90 << "negentig";
        QTest::newRow("100") << 100 << "honderd";
        QTest::newRow("101") << 101 << "honderdeen";
        QTest::newRow("347") << 347 << "driehonderdzevenenveertig";
        QTest::newRow("512") << 512 << "vijfhonderdtwaalf";
        QTest::newRow("999") << 999 << "negenhonderdnegenennegentig";
        QTest::newRow("0: none") << 0 << "";
        QTest::newRow("1000: none") << 1000 << "";
    }
    void gateWords() {
        QFETCH(int, number);
        QFETCH(QString, words);
        QCOMPARE(GrownUpsGate::words(number), words);
    }

    void gateAccepts_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("the digits") << "347" << true;
        QTest::newRow("spaces around") << " 347 " << true;
        QTest::newRow("another number") << "348" << false;
        QTest::newRow("the words") << "driehonderdzevenenveertig" << false;
        QTest::newRow("nothing (Annuleren)") << "" << false;
        QTest::newRow("a leading zero") << "0347" << false;
        QTest::newRow("a sign") << "+347" << false;
        QTest::newRow("other digits (Arabic-Indic)") << "\u0663\u0664\u0667" << false;
    }
    void gateAccepts() {
        QFETCH(QString, typed);
        QFETCH(bool, accepted);
        QCOMPARE(GrownUpsGate::accepts(typed, 347), accepted);
    }

    // In English, German and French the gate asks in that language's words.
    void gateLanguages_data() {
        QTest::addColumn<QLocale::Language>("language");
        QTest::addColumn<QString>("words");
        QTest::newRow("en") << QLocale::English << "three hundred and forty-seven";
        QTest::newRow("de") << QLocale::German << "dreihundertsiebenundvierzig";
        QTest::newRow("fr") << QLocale::French << "trois cent quarante-sept";
    }
    void gateLanguages() {
        QFETCH(QLocale::Language, language);
        QFETCH(QString, words);
        QLocale::setDefault(QLocale(language));
        const QString asked = GrownUpsGate::words(347);
        QLocale::setDefault(QLocale(QLocale::Dutch));
        QCOMPARE(asked, words);
    }

    // Every draw gives a number of three digits, the lowest and the highest among them.
    void gateNumbers() {
        QCOMPARE(GrownUpsGate::numberOf(0.0), GrownUpsGate::kLowest);
        QCOMPARE(GrownUpsGate::numberOf(0.9999999), GrownUpsGate::kHighest);
        QVERIFY(GrownUpsGate::question(347).endsWith(QStringLiteral("driehonderdzevenenveertig")));
    }
};

QTEST_GUILESS_MAIN(TstProgress)
#include "tst_progress.moc"
