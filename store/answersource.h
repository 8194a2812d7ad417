#pragma once
#include <QDate>
#include <QHash>
#include <QList>
#include <QString>

#include "core/progress/facts.h"

class QIODevice;

// What the windows read of the record of every answer, wherever it is kept: the account's own
// file (ProgressStore) or a class's database server (ClassServer). Names are taken in any
// spelling: trimmed, cut to the name question's length, inner spaces made one, case folded.
class AnswerSource {
  public:
    struct PlayerDays {
        QString name;      // as written in the player's newest day
        QList<QDate> days; // local days, oldest first
    };
    struct Day {
        QDate day;
        int answers = 0;
        int right = 0;
        double shareRight = 0; // 0..1
        qint64 medianMs = 0;
    };
    struct HardFact {
        Progress::Fact fact;
        int answers = 0;
        int wrong = 0;
        qint64 medianMs = 0;
    };

    virtual ~AnswerSource() = default;

    // Per fact of the player, its last `perFact` answers, newest first.
    virtual QHash<Progress::Fact, QList<Progress::Attempt>> lastAnswers(const QString &player,
                                                                        int perFact = 3) = 0;
    // Every player, by name, and the days each one played.
    virtual QList<PlayerDays> players() = 0;
    // Per day for one player and kind ('+' or 'x'), oldest first.
    virtual QList<Day> days(const QString &player, char kind) = 0;
    // The `count` hardest facts of the player's answers in the last `lastDays` days: most wrong
    // first, then slowest (median time).
    virtual QList<HardFact> hardestFacts(const QString &player, int count = 5, int lastDays = 30) = 0;
    // The player's answers as CSV: a header line, then one line per answer, oldest first, UTF-8,
    // lines ending in CRLF, text fields quoted, a cell that a spreadsheet would take for a formula
    // (=, +, -, @, tab or carriage return first) with an apostrophe before it, the time local with
    // its offset.
    virtual bool exportCsv(const QString &player, QIODevice &out) = 0;
    // The same into a file, after UTF-8's byte order mark, written aside and renamed over it;
    // never through a symbolic link.
    bool exportCsv(const QString &player, const QString &csvFile);
    // What an erase reached, place by place.
    struct Erasure {
        enum class Outcome { NotAsked, Done, Failed, NotAllowed };
        // The class database (only with one; NotAllowed for a role that may not erase there).
        Outcome server = Outcome::NotAsked;
        // This computer's file, with its .broken-* copies.
        Outcome local = Outcome::NotAsked;
        // Damaged copies (.broken-*) that held the player and were cleared or removed.
        int brokenCopies = 0;
        bool complete() const {
            return server != Outcome::Failed && server != Outcome::NotAllowed && local == Outcome::Done;
        }
    };
    // Erases every answer of the player, and nothing else, wherever this source keeps them.
    virtual Erasure erase(const QString &player) = 0;
    // The file that holds the answers, when they are kept in one on this computer.
    virtual QString file() const { return {}; }
    // Where the answers are kept, for the grown-ups: a file's name or a server's address.
    virtual QString place() const = 0;
    // The class database the answers go to (host:port/database), or empty when they stay on
    // this computer.
    virtual QString classDatabase() const { return {}; }

    // The name as it is kept: trimmed, and cut to Progress::kNameMaxLength characters (the
    // name question's limit); what was cut is lost, never the answer.
    static QString playerName(const QString &name);
    // The players in the order the windows list them: by name, as the user's language sorts.
    static QList<PlayerDays> byName(QList<PlayerDays> players);
    // The `count` hardest of the facts: most wrong first, then slowest (median time); facts alike
    // in both keep their order.
    static QList<HardFact> hardestFirst(QList<HardFact> facts, int count);

    // The key under which a name is kept: the name as it is kept, inner spaces made one, case
    // folded.
    static QString playerKey(const QString &name);
    // The folding of the key without the cut: inner spaces made one, composed, case folded (the
    // key of a file written before names were cut).
    static QString foldName(const QString &name);
};
