#pragma once
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QtGlobal>

// What the child knows of each fact of the tables: a fact is one sum or product of a column die
// and a row die ("3 + 4" and "4 + 3" are two facts, as they are two cells of the map), and its
// state follows from its last answers.
namespace Progress {

// One fact: kind '+' or 'x', a the column die, b the row die (1..6 each).
struct Fact {
    char kind = '+';
    int a = 0;
    int b = 0;

    friend bool operator==(const Fact &, const Fact &) = default;
    // '+' for the board's soortOef 1 (addition), 'x' for 2 (multiplication).
    static char kindOf(int soortOef) { return soortOef == 2 ? 'x' : '+'; }
    // A fact of the map: kind '+' or 'x' and both dice 1..6.
    bool isValid() const { return (kind == '+' || kind == 'x') && a >= 1 && a <= 6 && b >= 1 && b <= 6; }
    // "3 + 4", "3 x 4": what a screen reader says for the fact.
    QString text() const;
};

inline size_t qHash(const Fact &f, size_t seed = 0) {
    return ::qHash((int(f.kind) << 16) | (f.a << 8) | f.b, seed);
}

// One answer to a fact: right or wrong, and the time from the click on the lit cell to OK.
struct Attempt {
    bool correct = false;
    qint64 ms = 0;
};

// The last answers of a player per fact, newest first.
using History = QHash<Fact, QList<Attempt>>;

enum class FactState {
    New,      // nieuw: never answered
    Practise, // oefenen: one of its last three answers was wrong
    Nearly,   // bijna: answered, not yet known
    Known,    // goed: its last three answers were right, each within the time
};

// The time within which a right answer counts towards "known", by default.
inline constexpr int kDefaultSeconds = 5;

// The ranges of what is recorded of an answer (the class server keeps the same): the board's
// answer box takes this many characters, the name question asks for at most this many, and an
// answer's time is kept up to one hour. Longer is cut to them, never refused.
inline constexpr int kAnswerMaxLength = 2;
inline constexpr int kNameMaxLength = 15;
inline constexpr qint64 kMaxAnswerMs = 3600 * 1000;

// The Dutch word of a state: nieuw, oefenen, bijna, goed.
QString stateWord(FactState state);

// The state of one fact from its answers, newest first (only the first three count).
FactState stateOf(const QList<Attempt> &newestFirst, qint64 limitMs);

// The states of all facts for one player: the answers read from the record, the answers of this
// run added as they come, and the facts answered wrong in the current game, which need practice
// at once whatever their history says.
class FactStates {
  public:
    explicit FactStates(qint64 limitMs = kDefaultSeconds * 1000) : m_limitMs(limitMs) {}

    // The last answers per fact, newest first, as read from the record.
    void setHistory(QHash<Fact, QList<Attempt>> newestFirst);
    // One more answer, the newest; a wrong one marks the fact for the rest of the game.
    void add(const Fact &fact, const Attempt &attempt);
    // A new game: the facts wrong in the last game count by their history again.
    void newGame() { m_wrongThisGame.clear(); }

    FactState state(const Fact &fact) const;
    qint64 limitMs() const { return m_limitMs; }

  private:
    qint64 m_limitMs;
    QHash<Fact, QList<Attempt>> m_history;
    QSet<Fact> m_wrongThisGame;
};

} // namespace Progress
