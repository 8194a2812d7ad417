#pragma once
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>

#include "core/progress/facts.h"
#include "store/answersource.h"

class QIODevice;
class QSqlDatabase;
class QSqlError;

// One answered exercise, right or wrong.
struct Answer {
    // The name from the splash; stored trimmed and cut to Progress::kNameMaxLength.
    QString player;
    // When OK was pressed; an invalid time takes the store's clock.
    QDateTime playedAt;
    Progress::Fact fact;
    // What the child typed; stored up to Progress::kAnswerMaxLength characters (the answer box).
    QString given;
    bool correct = false;
    // From the click on the lit cell to OK; stored up to Progress::kMaxAnswerMs (one hour).
    qint64 ms = 0;
};

// An answer as the file keeps it: with its own id (a UUID made when it was recorded) and the
// local day on which it was played.
struct StoredAnswer {
    Answer answer;
    QString uid;
    QDate playedOn;
};

// The record of every answer: one row per answered exercise in an SQLite file, through Qt SQL.
// Like the score book, a model the application makes once and hands on; it knows no window.
// The file is opened on the first record or read, never by the constructor, so the start-up
// does not load the driver. A damaged file is moved aside and a new one started; a file that
// cannot be written leaves the game going (record() says false). Every failure emits problem()
// with a Dutch message for the player (the application decides what is shown, and how often)
// and prints one line on stderr.
//
// The player is the name trimmed, and names that differ only in case (or in the spaces between
// words) are one player: every read and the erase take any spelling of the name.
class ProgressStore : public QObject, public AnswerSource {
    Q_OBJECT
  public:
    using Clock = std::function<QDateTime()>;

    // The schema this code writes, kept in the file (PRAGMA user_version). Version 1 had the
    // answers table alone; version 2 added the normalised player and the local day, and the
    // indexes of the reads; version 3 every answer's own id (a UUID) and whether it was sent
    // to a class server; version 4 the class server's reason when it refused an answer for good.
    static constexpr int kSchemaVersion = 4;

    explicit ProgressStore(const QString &file, QObject *parent = nullptr);
    ~ProgressStore() override;

    QString file() const override { return m_file; }
    QString place() const override { return m_file; }
    // The clock of answers without a time, of "the last 30 days" and of a damaged file's new
    // name; by default the system's, in UTC.
    void setClock(Clock clock) { m_clock = std::move(clock); }

    // Whether a damaged file is moved aside and a new one started (by default it is). A second
    // store on the same file in the same program (the sender's) leaves that to the first.
    void setRepairs(bool on) { m_repairs = on; }

    // Whether each commit reaches the disk before it returns (by default it does: an answer once
    // recorded survives a crash of the machine). The sender's marks need not: a mark lost with
    // the power makes an answer go again, and the server keeps it once. Set before the first use.
    void setSyncEachCommit(bool on) { m_syncEachCommit = on; }

    // Records one answer, committed before it returns. False when it could not be recorded. A
    // name, a typed answer or a time beyond what the file keeps is cut to it, never refused.
    bool record(const Answer &answer);
    // Records all the answers in one transaction: all or none.
    bool record(const QList<Answer> &answers);

    // The answers not yet sent to a class server, oldest first: at most `max` of them, of every
    // player or (with a name) of one; the ones it refused for good (putAside()) no longer wait.
    // Nothing when the file does not exist: it is not made here.
    QList<StoredAnswer> waiting(int max, const QString &player = {});
    // How many answers wait to be sent (the refused ones not counted).
    int waitingCount();
    // The answers with these ids have arrived at the class server.
    bool markSent(const QStringList &uids);

    // The reads and the erase, over the answers in this file.
    QHash<Progress::Fact, QList<Progress::Attempt>> lastAnswers(const QString &player,
                                                                int perFact = 3) override;
    QList<PlayerDays> players() override;
    QList<Day> days(const QString &player, char kind) override;
    QList<HardFact> hardestFacts(const QString &player, int count = 5, int lastDays = 30) override;
    // Its first column is the row's number in the file.
    bool exportCsv(const QString &player, QIODevice &out) override;
    using AnswerSource::exportCsv;
    // Erases the player in the file and in the damaged copies beside it (.broken-*).
    Erasure erase(const QString &player) override;

    // Sets aside answers that the class server refused for good, each with the server's
    // reason: they stay in the file, no longer wait, and are counted by refusedCount().
    bool putAside(const QList<std::pair<QString, QString>> &uidAndReason);
    // How many answers the class server refused.
    int refusedCount();
    // Drops every answer of the player (any spelling) played at or before `until`: the player
    // was erased on the class server then. When the file held such answers, the player is also
    // cleared from the damaged copies beside it.
    bool dropErased(const QString &player, const QDateTime &until);
    // One spelling of each player's name in the file.
    QStringList playerNames();

  Q_SIGNALS:
    // Answers were committed to the file (by record()).
    void recorded();
    // A Dutch message for the player, naming the file; at every failure.
    void problem(const QString &message);

  private:
    bool ensureOpen();
    bool openFile(QSqlError *error, QString *why);
    bool checkOwner(QSqlError *error, QString *why);
    bool checkOwnerRead(QSqlDatabase &db, QSqlError *error, QString *why);
    bool prepareSchema(QSqlError *error, QString *why);
    void close();
    bool setAside(const QString &why);
    bool insertAll(const QList<Answer> &answers, QSqlError *error);
    // Runs a read; a damaged file found on the way is moved aside and the read gives nothing.
    bool read(const std::function<bool(QSqlError *)> &query, const char *what);
    void fail(const QString &what, const QString &why);
    bool erasePlayerHere(const QString &player);
    // Runs the update once per row of bound values, all in one write transaction: all or none.
    bool updateEach(const QString &sql, const QList<QVariantList> &rows, const char *what);
    // The answers of the condition (a fixed SQL condition of ours); 0 when the file cannot be read.
    int countAnswers(const QString &where, const char *what);
    // Clears the player from the damaged copies beside the file; *reached counts those that held
    // the player (or could not be read and were removed). False when one is left as it was.
    bool eraseInBrokenCopies(const QString &player, int *reached);

    QString m_file;
    QString m_connection;
    Clock m_clock;
    bool m_open = false;
    bool m_repairs = true;
    bool m_syncEachCommit = true;
};
