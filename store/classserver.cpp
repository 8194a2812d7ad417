#include "store/classserver.h"

#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>

#include "platform/diagnostics.h"
#include "store/sqlrows.h"

using SqlRows::exec;
using SqlRows::factOf;
using SqlRows::inTransaction;
using SqlRows::utcText;

namespace {
const QString kDriver = QStringLiteral("QPSQL");
// How long a connection may take before the server counts as away, in seconds (libpq's
// connect_timeout). The windows read the server when they open, so this is the longest a
// window waits for a server that does not answer at all.
constexpr int kConnectSeconds = 3;
const QString kBegin = QStringLiteral("BEGIN");

// The server refused the data, not the connection: a value out of range or of the wrong form
// (class 22), or a rule of the table broken (class 23, such as a check).
bool isDataError(const QSqlError &error) {
    const QString state = error.nativeErrorCode();
    return state.startsWith(QLatin1String("22")) || state.startsWith(QLatin1String("23"));
}

// Not allowed to this role (insufficient_privilege): the server is there and speaks.
bool isNotAllowed(const QSqlError &error) {
    return error.nativeErrorCode() == QLatin1String("42501");
}

// The server's reason, as the file keeps it and the log shows it: the SQLSTATE and the first
// line of the message (the next, DETAIL, spells out the row: a child's name and answer).
QString reasonOf(const QSqlError &error) {
    QString text = error.databaseText().section(QLatin1Char('\n'), 0, 0);
    if (text.startsWith(QLatin1String("ERROR:")))
        text = text.mid(6).trimmed();
    return error.nativeErrorCode() + QStringLiteral(": ") + text;
}

// The server answered, and said no: a wrong password or none, an unknown role or database, no
// right to the table, or no table. The rest (no route, refused, timed out, a connection lost on
// the way) is a server that cannot be reached.
bool isRefusal(const QSqlError &error) {
    const QString state = error.nativeErrorCode();
    if (state.startsWith(QLatin1String("28")) || state.startsWith(QLatin1String("42")) ||
        state.startsWith(QLatin1String("3D")))
        return true;
    // A failed connection carries no SQLSTATE: libpq's message tells whether the server spoke.
    const QString text = error.driverText() + QLatin1Char(' ') + error.databaseText();
    return state.isEmpty() &&
           (text.contains(QLatin1String("FATAL")) || text.contains(QLatin1String("fe_sendauth")));
}
} // namespace

ClassServer::ClassServer(const ServerAddress &address, ProgressStore *local, QObject *parent)
    : QObject(parent), m_address(address), m_local(local),
      m_connection(QStringLiteral("tarvik-class-") + QString::number(reinterpret_cast<quintptr>(this), 16)),
      m_clock([] { return QDateTime::currentDateTimeUtc(); }) {
    setObjectName(QStringLiteral("classServer"));
}

ClassServer::~ClassServer() {
    if (QSqlDatabase::contains(m_connection)) {
        QSqlDatabase::database(m_connection, false).close();
        QSqlDatabase::removeDatabase(m_connection);
    }
}

QString ClassServer::place() const {
    return m_address.display();
}

QString ClassServer::message(Outcome outcome, const ServerAddress &address) {
    if (outcome == Outcome::Refused)
        //: %1 is the class database's address, host:port/database.
        return tr("De klasdatabase %1 laat TARVIK niet binnen. Vraag de beheerder om dat na "
                  "te kijken. TARVIK bewaart de antwoorden op deze computer. Je kunt gewoon "
                  "verder spelen.")
            .arg(address.display());
    //: %1 is the class database's address, host:port/database.
    return tr("De klasdatabase %1 is niet bereikbaar. TARVIK bewaart de antwoorden op deze "
              "computer en stuurt ze later. Je kunt gewoon verder spelen.")
        .arg(address.display());
}

bool ClassServer::ensureOpen() {
    if (m_outcome == Outcome::Unreachable && m_sinceFailure.isValid() &&
        !m_sinceFailure.hasExpired(m_holdOffMs))
        return false;
    if (!QSqlDatabase::contains(m_connection)) {
        if (!QSqlDatabase::isDriverAvailable(kDriver)) {
            qCWarning(Diagnostics::progress,
                      "class database %s: Qt's PostgreSQL driver is missing (Debian: "
                      "libqt6sql6-psql)",
                      qPrintable(m_address.display()));
            m_outcome = Outcome::Unreachable;
            return false;
        }
        QSqlDatabase db = QSqlDatabase::addDatabase(kDriver, m_connection);
        db.setHostName(m_address.host);
        db.setPort(m_address.port);
        db.setDatabaseName(m_address.database);
        if (!m_address.user.isEmpty())
            db.setUserName(m_address.user);
        db.setConnectOptions(m_address.connectOptions() + QStringLiteral(";connect_timeout=") +
                             QString::number(kConnectSeconds) + QStringLiteral(";application_name=tarvik"));
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    if (db.isOpen())
        return true;
    if (db.open())
        return true;
    failed("cannot connect to", db.lastError());
    return false;
}

void ClassServer::noteAway() {
    m_outcome = Outcome::Unreachable;
    m_sinceFailure.start();
}

void ClassServer::failed(const char *what, const QSqlError &error) {
    const Outcome was = m_outcome;
    m_outcome = isRefusal(error) ? Outcome::Refused : Outcome::Unreachable;
    m_sinceFailure.start();
    // The connection is made anew on the next use: after a lost one, the old is no good.
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::database(m_connection, false).close();
    // Once per change, not once per try: a server away for an hour is one line and one message,
    // and a server that comes back and goes away again is told again.
    if (was == m_outcome)
        return;
    // A statement's error without its DETAIL, which may spell out a child's row; a failed
    // connection's own words (it has no SQLSTATE and no row).
    qCWarning(Diagnostics::progress, "class database %s: %s: %s", qPrintable(m_address.display()), what,
              qPrintable(error.nativeErrorCode().isEmpty() ? error.text() : reasonOf(error)));
    Q_EMIT problem(message(m_outcome, m_address));
}

bool ClassServer::run(const std::function<bool(QSqlError *)> &work, const char *what) {
    if (!ensureOpen())
        return false;
    QSqlError error;
    if (work(&error)) {
        if (m_outcome != Outcome::Done)
            qCInfo(Diagnostics::progress, "class database %s: reached", qPrintable(m_address.display()));
        m_outcome = Outcome::Done;
        return true;
    }
    failed(what, error);
    return false;
}

bool ClassServer::send(const QList<StoredAnswer> &answers, QList<Refusal> *refused) {
    if (answers.isEmpty())
        return true;
    QList<Refusal> bad;
    const bool ok = run(
        [&](QSqlError *error) {
            bad.clear();
            QSqlDatabase db = QSqlDatabase::database(m_connection, false);
            QSqlQuery q(db);
            // No conflict target: naming uid would need the right to read it, which a computer
            // does not have. The key and the arrival are the server's (its trigger).
            if (!q.prepare(QStringLiteral("INSERT INTO answers(uid, player, played_at, played_on, kind, a, b,"
                                          " given, correct, ms) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                                          " ON CONFLICT DO NOTHING"))) {
                *error = q.lastError();
                return false;
            }
            const auto values = [](const StoredAnswer &x) {
                return QVariantList{x.uid,
                                    x.answer.player.trimmed(),
                                    utcText(x.answer.playedAt),
                                    x.playedOn.toString(Qt::ISODate),
                                    QString(QLatin1Char(x.answer.fact.kind)),
                                    x.answer.fact.a,
                                    x.answer.fact.b,
                                    x.answer.given,
                                    x.answer.correct ? 1 : 0,
                                    x.answer.ms};
            };
            QSqlError batch;
            if (inTransaction(db, kBegin, &batch, [&] {
                    return std::all_of(answers.cbegin(), answers.cend(), [&](const StoredAnswer &x) {
                        return SqlRows::execBound(q, values(x), &batch);
                    });
                }))
                return true;
            if (!isDataError(batch)) {
                *error = batch;
                return false;
            }
            // The server refused a row of the batch: each row once more, in a savepoint of its
            // own, so that the good ones arrive and the refused ones are known.
            return inTransaction(db, kBegin, error, [&] {
                QSqlQuery mark(db);
                for (const StoredAnswer &x : answers) {
                    if (!exec(mark, QStringLiteral("SAVEPOINT answer"), error))
                        return false;
                    QSqlError row;
                    if (SqlRows::execBound(q, values(x), &row)) {
                        if (!exec(mark, QStringLiteral("RELEASE SAVEPOINT answer"), error))
                            return false;
                        continue;
                    }
                    if (!isDataError(row)) {
                        *error = row;
                        return false;
                    }
                    if (!exec(mark, QStringLiteral("ROLLBACK TO SAVEPOINT answer"), error))
                        return false;
                    bad.append({x.uid, reasonOf(row)});
                }
                return true;
            });
        },
        "cannot send answers to");
    if (ok && !bad.isEmpty())
        qCWarning(Diagnostics::progress, "class database %s: refused %lld answer(s), such as %s: %s",
                  qPrintable(m_address.display()), static_cast<long long>(bad.size()),
                  qPrintable(bad.first().first), qPrintable(bad.first().second));
    if (refused)
        *refused = ok ? bad : QList<Refusal>{};
    return ok;
}

bool ClassServer::erased(const QStringList &names, QList<std::pair<QString, QDateTime>> *erasures) {
    erasures->clear();
    if (names.isEmpty())
        return true;
    return run(
        [&](QSqlError *error) {
            erasures->clear();
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            // The names go as one array literal in a bound value; the server truncates the time to
            // the millisecond, as the file keeps times, so that "at or before" means the same on
            // both sides.
            QStringList quoted;
            for (QString name : names)
                quoted.append(QLatin1Char('"') +
                              name.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
                                  .replace(QLatin1Char('"'), QLatin1String("\\\"")) +
                              QLatin1Char('"'));
            const QString array = QLatin1Char('{') + quoted.join(QLatin1Char(',')) + QLatin1Char('}');
            if (!exec(q,
                      QStringLiteral(
                          "SELECT name, to_char(date_trunc('milliseconds', erased_at) AT TIME ZONE 'UTC',"
                          " 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"') FROM tarvik_erased(?::text[])"),
                      {array}, error))
                return false;
            while (q.next())
                erasures->append(
                    {q.value(0).toString(), QDateTime::fromString(q.value(1).toString(), Qt::ISODateWithMs)});
            return true;
        },
        "cannot ask which players were erased in");
}

QHash<Progress::Fact, QList<Progress::Attempt>> ClassServer::lastAnswers(const QString &player, int perFact) {
    // Per fact, the newest answers from the server and from the local file's waiting ones, by
    // time; an answer sent but not yet marked so is in both, and counts once.
    struct Row {
        QDateTime at;
        QString uid;
        Progress::Attempt attempt;
    };
    QHash<Progress::Fact, QList<Row>> rows;
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            // By name: the server makes the key, and walks its index once per fact.
            if (!exec(q,
                      QStringLiteral(
                          "SELECT kind, a, b, correct, ms, uid::text,"
                          " to_char(played_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"')"
                          " FROM tarvik_recent(?, ?)"),
                      {player, perFact}, error))
                return false;
            while (q.next())
                rows[factOf(q, 0)].append(Row{
                    QDateTime::fromString(q.value(6).toString(), Qt::ISODateWithMs), q.value(5).toString(),
                    Progress::Attempt{q.value(3).toInt() != 0, q.value(4).toLongLong()}});
            return true;
        },
        "cannot read the last answers from");
    // Without the server, the map shows what this computer knows: all of its own answers, sent
    // or not, rather than only the waiting ones.
    if (!ok)
        return m_local ? m_local->lastAnswers(player, perFact)
                       : QHash<Progress::Fact, QList<Progress::Attempt>>{};
    if (m_local) {
        for (const StoredAnswer &x : m_local->waiting(std::numeric_limits<int>::max(), player)) {
            QList<Row> &list = rows[x.answer.fact];
            if (std::none_of(list.cbegin(), list.cend(), [&](const Row &r) { return r.uid == x.uid; }))
                list.append(Row{x.answer.playedAt, x.uid, Progress::Attempt{x.answer.correct, x.answer.ms}});
        }
    }
    QHash<Progress::Fact, QList<Progress::Attempt>> result;
    for (auto it = rows.begin(); it != rows.end(); ++it) {
        QList<Row> &list = it.value();
        std::stable_sort(list.begin(), list.end(), [](const Row &x, const Row &y) { return x.at > y.at; });
        QList<Progress::Attempt> &attempts = result[it.key()];
        for (int i = 0; i < list.size() && i < perFact; ++i)
            attempts.append(list[i].attempt);
    }
    return result;
}

QList<AnswerSource::PlayerDays> ClassServer::players() {
    QList<PlayerDays> result;
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            // The server's players, each by the name as it first arrived (a row per player,
            // kept by a trigger on answers), and their days from player_days (a row per player
            // and day: a class's year is some 200,000 rows), read from its key alone per player.
            // The days come as numbers (days since 2000-01-01): written out with to_char, the
            // same took four times as long.
            if (!exec(q,
                      QStringLiteral(
                          "SELECT p.player, (SELECT string_agg((d.played_on - DATE '2000-01-01')::text, ','"
                          "                  ORDER BY d.played_on) FROM player_days AS d"
                          "                  WHERE d.player_key = p.player_key)"
                          " FROM players AS p"),
                      error)) {
                // A pupil's computer may not list the class; the view does not ask it.
                if (!isNotAllowed(*error))
                    return false;
                result.clear();
                return true;
            }
            const QDate epoch(2000, 1, 1);
            while (q.next()) {
                PlayerDays p{q.value(0).toString(), {}};
                const QString days = q.value(1).toString();
                for (const QStringView day : QStringView(days).split(u',', Qt::SkipEmptyParts))
                    p.days.append(epoch.addDays(day.toInt()));
                result.append(p);
            }
            return true;
        },
        "cannot read the players from");
    if (!ok)
        result.clear();
    return byName(std::move(result));
}

QList<AnswerSource::Day> ClassServer::days(const QString &player, char kind) {
    QList<Day> result;
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            // The median as the file's reads take it: the mean of the middle two, rounded down.
            if (!exec(q,
                      QStringLiteral("SELECT to_char(played_on, 'YYYY-MM-DD'), count(*), sum(correct),"
                                     " floor(percentile_cont(0.5) WITHIN GROUP (ORDER BY ms))::bigint"
                                     " FROM answers WHERE player_key = tarvik_key(?) AND kind = ?"
                                     " GROUP BY played_on ORDER BY played_on"),
                      {player, QString(QLatin1Char(kind))}, error))
                return false;
            while (q.next()) {
                Day d{QDate::fromString(q.value(0).toString(), Qt::ISODate), q.value(1).toInt(),
                      q.value(2).toInt()};
                d.shareRight = d.answers ? double(d.right) / d.answers : 0;
                d.medianMs = q.value(3).toLongLong();
                result.append(d);
            }
            return true;
        },
        "cannot read the days from");
    if (!ok)
        result.clear();
    return result;
}

QList<AnswerSource::HardFact> ClassServer::hardestFacts(const QString &player, int count, int lastDays) {
    QList<HardFact> result;
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(q,
                      QStringLiteral(
                          "SELECT kind, a, b, count(*), count(*) - sum(correct),"
                          " floor(percentile_cont(0.5) WITHIN GROUP (ORDER BY ms))::bigint"
                          " FROM answers WHERE player_key = tarvik_key(?) AND played_at >= ?::timestamptz"
                          " GROUP BY kind, a, b ORDER BY kind COLLATE \"C\", a, b"),
                      {player, utcText(m_clock().addDays(-lastDays))}, error))
                return false;
            while (q.next())
                result.append(
                    HardFact{factOf(q, 0), q.value(3).toInt(), q.value(4).toInt(), q.value(5).toLongLong()});
            return true;
        },
        "cannot read the hardest facts from");
    if (!ok)
        return {};
    return hardestFirst(std::move(result), count);
}

bool ClassServer::exportCsv(const QString &player, QIODevice &out) {
    QByteArray text = "uid,player,played_at,kind,a,b,given,correct,ms\r\n";
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(q,
                      QStringLiteral(
                          "SELECT uid::text, player,"
                          " to_char(played_at AT TIME ZONE 'UTC', 'YYYY-MM-DD\"T\"HH24:MI:SS.MS\"Z\"'),"
                          " kind, a, b, given, correct, ms FROM answers WHERE player_key = tarvik_key(?)"
                          " ORDER BY played_at, uid"),
                      {player}, error))
                return false;
            while (q.next())
                text += SqlRows::csvLine(q);
            return true;
        },
        "cannot read the answers to export from");
    if (!ok)
        return false;
    if (out.write(text) == text.size())
        return true;
    qCWarning(Diagnostics::progress, "cannot write the exported answers: %s", qPrintable(out.errorString()));
    return false;
}

AnswerSource::Erasure ClassServer::erase(const QString &player) {
    Erasure result;
    bool notAllowed = false;
    qint64 erased = 0;
    const bool ok = run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            // The server erases the answers, days and name of the player and records the
            // erasure, so that no computer brings the child back.
            if (exec(q, QStringLiteral("SELECT tarvik_erase(?)"), {player}, error)) {
                erased = q.next() ? q.value(0).toLongLong() : 0;
                return true;
            }
            // A role that may not erase (a pupil's computer): an answer, not a failure of the
            // server.
            notAllowed = isNotAllowed(*error);
            return notAllowed;
        },
        "cannot erase a player's answers in");
    if (notAllowed) {
        qCWarning(Diagnostics::progress, "class database %s: this role may not erase a player",
                  qPrintable(m_address.display()));
        result.server = Erasure::Outcome::NotAllowed;
        return result;
    }
    result.server = ok ? Erasure::Outcome::Done : Erasure::Outcome::Failed;
    if (ok)
        qCInfo(Diagnostics::progress, "class database %s: erased a player's %lld answer(s)",
               qPrintable(m_address.display()), static_cast<long long>(erased));
    // The answers still waiting here would otherwise bring the player back.
    if (ok && m_local) {
        const Erasure local = m_local->erase(player);
        result.local = local.local;
        result.brokenCopies = local.brokenCopies;
    } else if (ok) {
        result.local = Erasure::Outcome::Done;
    }
    return result;
}

bool ClassServer::canReadClass() {
    bool can = false;
    run(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            if (!exec(q, QStringLiteral("SELECT has_table_privilege('answers', 'SELECT')"), error))
                return false;
            can = q.next() && q.value(0).toBool();
            return true;
        },
        "cannot ask the class database what this computer may read in");
    return can;
}
