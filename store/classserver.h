#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include "core/progress/serveraddress.h"
#include "store/answersource.h"
#include "store/progressstore.h"

class QSqlError;

// A class's database on a PostgreSQL server (Qt SQL's QPSQL driver), as packaging/classroom.sql
// makes it: every child's answers from every computer of a school. Answers are added by their
// own id, once however often they are sent; the reads are those of the windows, over every
// computer's answers. With a local store, the map's last answers also take the player's answers
// that still wait in that file, and all of the file's answers while the server cannot be read.
//
// The connection is made on the first use, in the thread that uses it, and made again after it
// was lost. No password is ever set here: libpq takes it from ~/.pgpass or pg_service.conf, or
// the server trusts the account (peer). Every failure prints one line on stderr and leaves the
// reads empty; each change from a usable server to a failing one emits problem() with a Dutch
// message.
class ClassServer : public QObject, public AnswerSource {
    Q_OBJECT
  public:
    // How a round of sending or a read ended.
    enum class Outcome { Done, Unreachable, Refused };

    explicit ClassServer(const ServerAddress &address, ProgressStore *local = nullptr,
                         QObject *parent = nullptr);
    ~ClassServer() override;

    const ServerAddress &address() const { return m_address; }
    // The last failure's kind: Unreachable (no connection) or Refused (the server answered no:
    // a wrong password, no rights, no such database or table); Done when the last use worked.
    Outcome lastOutcome() const { return m_outcome; }

    // An answer the server refused for good: its id and the server's reason.
    using Refusal = std::pair<QString, QString>;
    // Adds the answers in one transaction; the ones the server holds already are left as they
    // are, and the player's key is the server's to make. When the server refuses some of them
    // (a data error: SQLSTATE class 22 or 23), they are sent again one by one, so that the good
    // ones arrive; the refused ones go to `refused`, and the send counts as done: it is neither
    // an unreachable nor a refusing server, and no problem() is emitted. False when they did
    // not arrive (lastOutcome() says why).
    bool send(const QList<StoredAnswer> &answers, QList<Refusal> *refused = nullptr);
    // Which of the names were erased on the server, and when last (the server's clock, to the
    // millisecond). False when the server could not be asked.
    bool erased(const QStringList &names, QList<std::pair<QString, QDateTime>> *erasures);

    QHash<Progress::Fact, QList<Progress::Attempt>> lastAnswers(const QString &player,
                                                                int perFact = 3) override;
    // The class's players; nothing, and no problem(), for a role that may not list them (a
    // pupil's computer).
    QList<PlayerDays> players() override;
    QList<Day> days(const QString &player, char kind) override;
    QList<HardFact> hardestFacts(const QString &player, int count = 5, int lastDays = 30) override;
    // Its first column is the answer's id (a UUID).
    bool exportCsv(const QString &player, QIODevice &out) override;
    using AnswerSource::exportCsv;
    // Erases on the server (tarvik_erase, a right of the teacher's role) and then in the local
    // store. A role that may not erase gets NotAllowed and nothing is erased here either.
    Erasure erase(const QString &player) override;
    // Whether this computer's role may read the whole class (the teacher's). False for a
    // pupil's computer, and while the server cannot be read.
    bool canReadClass();
    QString place() const override;
    QString classDatabase() const override { return m_address.display(); }
    // The local store's file, where the waiting answers are.
    QString file() const override { return m_local ? m_local->file() : QString(); }

    // After a failed connection, the reads give nothing at once for this long instead of trying
    // again (a window opening against a server that is away waits once, not per read).
    void setHoldOffMs(int ms) { m_holdOffMs = ms; }

    // Another connection found the server away (the sender's): the reads do not try it for the
    // hold-off either.
    void noteAway();

    // The clock of "the last 30 days"; by default the system's.
    void setClock(ProgressStore::Clock clock) { m_clock = std::move(clock); }

    // The Dutch message of an outcome: the class database cannot be reached, or refuses; the
    // answers are kept on this computer.
    static QString message(Outcome outcome, const ServerAddress &address);

  Q_SIGNALS:
    // A Dutch message for the grown-ups: the server stopped being usable (it cannot be reached,
    // or it refuses); once per change, not per try.
    void problem(const QString &message);

  private:
    bool ensureOpen();
    bool run(const std::function<bool(QSqlError *)> &work, const char *what);
    void failed(const char *what, const QSqlError &error);

    ServerAddress m_address;
    ProgressStore *m_local;
    QString m_connection;
    ProgressStore::Clock m_clock;
    Outcome m_outcome = Outcome::Done;
    int m_holdOffMs = 10000;
    QElapsedTimer m_sinceFailure;
};
