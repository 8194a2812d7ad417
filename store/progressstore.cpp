#include "store/progressstore.h"

#include "platform/diagnostics.h"
#include "store/progresslocation.h"
#include "store/sqlrows.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>
#include <QVariant>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <sys/stat.h>
#include <tuple>
#include <unistd.h>
#include <vector>

using SqlRows::exec;
using SqlRows::factOf;
using SqlRows::median;
using SqlRows::utcText;

// ---------------------------------------------------------------------------------------------
// SQLite only. Everything below this line and above the next one is particular to SQLite; the
// rest of this file is standard SQL with bound values, for any database Qt SQL reaches.
namespace Sqlite {
const QString kDriver = QStringLiteral("QSQLITE");
// A writer waits this long for another program's transaction to end before it gives up (as
// long as the top 10 waits for its lock).
constexpr int kBusyMs = 10000;
const QString kConnectOptions = QStringLiteral("QSQLITE_BUSY_TIMEOUT=") + QString::number(kBusyMs);
// The key column: SQLite numbers the rows itself through an INTEGER PRIMARY KEY.
const QString kIdColumn = QStringLiteral("id INTEGER PRIMARY KEY");
// The files SQLite keeps beside the database while it works on it.
const QString kWal = QStringLiteral("-wal");
const QString kJournal = QStringLiteral("-journal");
const QString kShm = QStringLiteral("-shm");

// Per connection: write-ahead log, so that a commit is one append and readers never block the
// writer; every commit synced to the disk before it returns, so that no answer is lost once
// record() said true, even when the machine goes down; erased rows overwritten with zeros.
bool setUp(QSqlDatabase &db, QSqlError *error) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL"))) {
        *error = q.lastError();
        return false;
    }
    q.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    q.exec(QStringLiteral("PRAGMA secure_delete=ON"));
    return true;
}

int schemaVersion(QSqlDatabase &db, QSqlError *error) {
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
        *error = q.lastError();
        return -1;
    }
    return q.value(0).toInt();
}

bool setSchemaVersion(QSqlDatabase &db, int version, QSqlError *error) {
    QSqlQuery q(db);
    // A pragma takes no bound value; the version is our own number.
    if (q.exec(QStringLiteral("PRAGMA user_version=") + QString::number(version)))
        return true;
    *error = q.lastError();
    return false;
}

// A write transaction that takes the write lock at once (waiting out the busy timeout), so
// that two programs preparing one new file do not both build its schema.
QString beginWrite() {
    return QStringLiteral("BEGIN IMMEDIATE");
}

// SQLITE_BUSY (5) and SQLITE_LOCKED (6), also as extended codes: another connection holds the file.
bool isBusy(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 5 || code == 6);
}

// SQLITE_CORRUPT (11) and SQLITE_NOTADB (26), also as extended codes.
bool isDamaged(const QSqlError &error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok) & 0xff;
    return ok && (code == 11 || code == 26);
}

// After an erase: the log, which still holds the erased pages, is written into the file and
// emptied (when no other program is reading it at that moment).
void afterErase(QSqlDatabase &db) {
    QSqlQuery q(db);
    q.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}
} // namespace Sqlite
// ---------------------------------------------------------------------------------------------

namespace {

constexpr const char *kAnswerColumns =
    "player, played_at, kind, a, b, given, correct, ms, player_key, played_on, uid";

// A new answer's own id: a random UUID, as text without braces.
QString newUid() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// An upgrade's filling of new columns: select gives each row's id first, values() makes the
// row's new values from it, and update takes those values and then the id.
bool fillRows(QSqlDatabase &db, const QString &select, const QString &update,
              const std::function<QVariantList(const QSqlQuery &)> &values, QSqlError *error) {
    std::vector<std::pair<qint64, QVariantList>> rows;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(select)) {
        *error = q.lastError();
        return false;
    }
    while (q.next())
        rows.emplace_back(q.value(0).toLongLong(), values(q));
    QSqlQuery set(db);
    if (!set.prepare(update)) {
        *error = set.lastError();
        return false;
    }
    return std::all_of(rows.cbegin(), rows.cend(), [&](const auto &idAndRow) {
        return SqlRows::execBound(set, idAndRow.second + QVariantList{idAndRow.first}, error);
    });
}

QString dayText(const QDateTime &t) {
    return t.toLocalTime().date().toString(Qt::ISODate);
}

// The account's own folder and file are for it alone; a file in a folder set up for a group
// (group-writable and set-group-ID, so that new files take its group) is the group's too.
constexpr mode_t kPrivateFolder = 0700;
constexpr mode_t kPrivateFile = 0600;
constexpr mode_t kGroupFile = 0660;

// Makes the folder and the missing folders above it, each for this account alone.
bool makePrivateFolders(const QString &folder) {
    QStringList missing;
    for (QString p = QDir::cleanPath(folder); !QFileInfo(p).exists() && !QFileInfo(p).isSymLink();
         p = QFileInfo(p).path()) {
        missing.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    for (const QString &p : std::as_const(missing))
        if (::mkdir(QFile::encodeName(p).constData(), kPrivateFolder) != 0 && errno != EEXIST)
            return false;
    return QFileInfo(folder).isDir();
}

// Narrows a file or folder of this account that is wider than mode; never through a link. The
// file is never opened for it: closing a descriptor of a database file drops every lock this
// program holds on it (POSIX locks belong to the process), and another connection of this program
// may hold the file at that moment. Another program would then take the log for its own and
// remove it when it leaves, with the answers in it.
void narrow(const QString &path, mode_t mode, bool folder) {
    const QByteArray name = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0 || st.st_uid != ::geteuid() ||
        !(folder ? S_ISDIR(st.st_mode) : S_ISREG(st.st_mode)) || (st.st_mode & 07777 & ~mode) == 0)
        return;
    // With AT_SYMLINK_NOFOLLOW, glibc changes the mode through a path-only descriptor, which
    // holds no lock to drop.
    if (::fchmodat(AT_FDCWD, name.constData(), st.st_mode & mode & 07777, AT_SYMLINK_NOFOLLOW) != 0)
        qCWarning(Diagnostics::progress, "cannot narrow %s to mode %o: %s", qPrintable(path), unsigned(mode),
                  std::strerror(errno));
}

// Whether new files in the folder are its group's: group-writable and set-group-ID.
bool groupFolder(const QString &folder) {
    struct stat st {};
    return ::stat(QFile::encodeName(folder).constData(), &st) == 0 && (st.st_mode & S_ISGID) &&
           (st.st_mode & S_IWGRP);
}

// Makes the database file with its mode, whatever the umask, before SQLite opens it: SQLite gives
// its log and shared memory the file's mode. One that is there already (made by another program
// a moment ago) is left as it is. False, with the reason, when it cannot be made.
bool createFile(const QString &file, mode_t mode, QString *why) {
    const int fd = ::open(QFile::encodeName(file).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
        if (errno == EEXIST)
            return true;
        *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool ok = ::fchmod(fd, mode) == 0;
    if (!ok)
        *why = QString::fromLocal8Bit(std::strerror(errno));
    ::close(fd);
    return ok;
}

} // namespace

ProgressStore::ProgressStore(const QString &file, QObject *parent)
    : QObject(parent), m_file(file),
      // Qt SQL names each connection; the store's address is unique while it lives, and the
      // destructor removes the connection before the address can be taken again.
      m_connection(QStringLiteral("tarvik-progress-") +
                   QString::number(reinterpret_cast<quintptr>(this), 16)),
      m_clock([] { return QDateTime::currentDateTimeUtc(); }) {
    setObjectName(QStringLiteral("progressStore"));
}

ProgressStore::~ProgressStore() {
    close();
    if (QSqlDatabase::contains(m_connection))
        QSqlDatabase::removeDatabase(m_connection);
}

void ProgressStore::fail(const QString &what, const QString &why) {
    qCWarning(Diagnostics::progress, "%s %s: %s", qPrintable(what), qPrintable(m_file), qPrintable(why));
    Q_EMIT problem(
        QStringLiteral(
            "TARVIK kan niet bewaren wat je oefent in het bestand %1. Je kunt gewoon verder spelen.")
            .arg(QDir::toNativeSeparators(m_file)));
}

void ProgressStore::close() {
    if (!QSqlDatabase::contains(m_connection))
        return;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.close();
    m_open = false;
}

bool ProgressStore::openFile(QSqlError *error, QString *why) {
    const QFileInfo info(m_file);
    if (info.isSymLink()) {
        *why = QStringLiteral("it is a symbolic link, and the progress is not written through one");
        return false;
    }
    if (info.isDir()) {
        *why = QStringLiteral("a folder stands where the file should be");
        return false;
    }
    // The account's own file, where it is by default: its folder 0700, the file and SQLite's
    // files beside it 0600, narrowed when they were made wider before.
    const bool own = info.absoluteFilePath() == QFileInfo(ProgressLocation::defaultPath()).absoluteFilePath();
    const QString folder = info.absolutePath();
    if (own ? !makePrivateFolders(folder) : !QDir().mkpath(folder)) {
        *why = QStringLiteral("cannot make the folder ") + folder;
        return false;
    }
    if (own)
        narrow(folder, kPrivateFolder, true);
    if (!info.exists()) {
        const mode_t mode = !own && groupFolder(folder) ? kGroupFile : kPrivateFile;
        QString reason;
        if (!createFile(m_file, mode, &reason)) {
            *why = QStringLiteral("cannot make the file: ") + reason;
            return false;
        }
    }
    if (own)
        for (const QString &side : {QString(), Sqlite::kWal, Sqlite::kShm, Sqlite::kJournal})
            narrow(m_file + side, kPrivateFile, false);
    if (!QSqlDatabase::contains(m_connection)) {
        if (!QSqlDatabase::isDriverAvailable(Sqlite::kDriver)) {
            *why = QStringLiteral("Qt's SQLite driver is missing (Debian: libqt6sql6-sqlite)");
            return false;
        }
        QSqlDatabase::addDatabase(Sqlite::kDriver, m_connection);
    }
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    db.setDatabaseName(m_file);
    db.setConnectOptions(Sqlite::kConnectOptions);
    if (!db.open()) {
        *error = db.lastError();
        *why = error->text();
        return false;
    }
    if (!checkOwner(error, why) || !Sqlite::setUp(db, error) || !prepareSchema(error, why)) {
        if (why->isEmpty())
            *why = error->text();
        db.close();
        return false;
    }
    // In write-ahead-log mode NORMAL syncs at checkpoints only: a commit is one append.
    if (!m_syncEachCommit)
        QSqlQuery(db).exec(QStringLiteral("PRAGMA synchronous=NORMAL"));
    m_open = true;
    return true;
}

// Before anything is changed in the file: it must be a database (a damaged file shows here, on
// the first read of its header), and one of ours, or empty, of a version this code knows.
bool ProgressStore::checkOwner(QSqlError *error, QString *why) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    // The version and the tables are read in one read transaction, so that both come from the
    // same moment: read one after the other, another program making the file in between (its
    // tables and its version committed together) looked like a database that is not ours.
    bool ours = false;
    return SqlRows::inTransaction(db, QStringLiteral("BEGIN"), error,
                                  [&] {
                                      ours = checkOwnerRead(db, error, why);
                                      return true;
                                  }) &&
           ours;
}

bool ProgressStore::checkOwnerRead(QSqlDatabase &db, QSqlError *error, QString *why) {
    const int version = Sqlite::schemaVersion(db, error);
    if (version < 0)
        return false;
    if (version > kSchemaVersion) {
        *why = QStringLiteral("it was made by a newer TARVIK (schema %1, this one knows %2)")
                   .arg(version)
                   .arg(kSchemaVersion);
        return false;
    }
    if (version == 0) {
        const QStringList tables = db.tables(QSql::Tables);
        if (!tables.isEmpty()) {
            *why = QStringLiteral("it is another program's database (tables %1)")
                       .arg(tables.join(QStringLiteral(", ")));
            return false;
        }
    }
    return true;
}

// Brings the file to kSchemaVersion, one step after another, in one write transaction: a new
// file takes every step from version 0, an older one the steps it lacks.
bool ProgressStore::prepareSchema(QSqlError *error, QString *why) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    int version = Sqlite::schemaVersion(db, error);
    if (version == kSchemaVersion)
        return true;
    if (version < 0)
        return false;
    return SqlRows::inTransaction(db, Sqlite::beginWrite(), error, [&] {
        QSqlQuery q(db);
        // Checked again under the lock: another program may have just done the same.
        if (!checkOwnerRead(db, error, why))
            return false;
        version = Sqlite::schemaVersion(db, error);
        if (version < 0)
            return false;
        if (version == 0) {
            // Version 1: the answers alone.
            if (!exec(
                    q,
                    QStringLiteral("CREATE TABLE answers(") + Sqlite::kIdColumn +
                        QStringLiteral(", player TEXT NOT NULL, played_at TEXT NOT NULL, kind TEXT NOT NULL,"
                                       " a INTEGER NOT NULL, b INTEGER NOT NULL, given TEXT NOT NULL,"
                                       " correct INTEGER NOT NULL, ms INTEGER NOT NULL)"),
                    error))
                return false;
            version = 1;
        }
        if (version == 1) {
            // Version 2: the player's key and the local day of each answer, filled in for the rows
            // already there, and the indexes of the reads.
            if (!exec(q, QStringLiteral("ALTER TABLE answers ADD COLUMN player_key TEXT"), error) ||
                !exec(q, QStringLiteral("ALTER TABLE answers ADD COLUMN played_on TEXT"), error))
                return false;
            const auto keyAndDay = [](const QSqlQuery &row) {
                const QString at = row.value(2).toString();
                const QDateTime t = QDateTime::fromString(at, Qt::ISODateWithMs);
                return QVariantList{playerKey(row.value(1).toString()),
                                    t.isValid() ? dayText(t) : at.left(10)};
            };
            if (!fillRows(db, QStringLiteral("SELECT id, player, played_at FROM answers"),
                          QStringLiteral("UPDATE answers SET player_key = ?, played_on = ? WHERE id = ?"),
                          keyAndDay, error))
                return false;
            if (!exec(
                    q,
                    QStringLiteral("CREATE INDEX answers_fact ON answers(player_key, kind, a, b, played_at)"),
                    error) ||
                !exec(q, QStringLiteral("CREATE INDEX answers_day ON answers(player_key, played_on, player)"),
                      error) ||
                !exec(q, QStringLiteral("CREATE INDEX answers_time ON answers(player_key, played_at)"),
                      error))
                return false;
            version = 2;
        }
        if (version == 2) {
            // Version 3: every answer's own id, a UUID made when it is recorded (the rows already
            // there get theirs now), so that a class server can take each answer once however often
            // it is sent; and whether it has been sent.
            if (!exec(q, QStringLiteral("ALTER TABLE answers ADD COLUMN uid TEXT"), error) ||
                !exec(q, QStringLiteral("ALTER TABLE answers ADD COLUMN sent INTEGER NOT NULL DEFAULT 0"),
                      error))
                return false;
            if (!fillRows(
                    db, QStringLiteral("SELECT id FROM answers"),
                    QStringLiteral("UPDATE answers SET uid = ? WHERE id = ?"),
                    [](const QSqlQuery &) { return QVariantList{newUid()}; }, error))
                return false;
            if (!exec(q, QStringLiteral("CREATE UNIQUE INDEX answers_uid ON answers(uid)"), error) ||
                !exec(q, QStringLiteral("CREATE INDEX answers_unsent ON answers(sent, id)"), error))
                return false;
            version = 3;
        }
        if (version == 3) {
            // Version 4: the class server's reason, on an answer it refused for good (NULL while it
            // is not refused); such an answer stays in the file and no longer waits.
            if (!exec(q, QStringLiteral("ALTER TABLE answers ADD COLUMN refused TEXT"), error))
                return false;
            version = 4;
        }
        return Sqlite::setSchemaVersion(db, version, error);
    });
}

bool ProgressStore::ensureOpen() {
    if (m_open)
        return true;
    QSqlError error;
    QString why;
    // Another program opening the same new file at this moment (it turns the log to WAL, which
    // takes the file for itself for an instant) answers "busy" even through the busy timeout:
    // the open is tried again until it has waited as long as a writer waits.
    QElapsedTimer waited;
    waited.start();
    bool opened = openFile(&error, &why);
    while (!opened && Sqlite::isBusy(error) && waited.elapsed() < Sqlite::kBusyMs) {
        QThread::msleep(20);
        error = {};
        why.clear();
        opened = openFile(&error, &why);
    }
    if (opened)
        return true;
    if (Sqlite::isDamaged(error) && setAside(why)) {
        error = {};
        why.clear();
        if (openFile(&error, &why))
            return true;
    }
    fail(QStringLiteral("cannot open the progress file"), why);
    return false;
}

// Moves a damaged file aside as <file>.broken-<UTC date>, with -2, -3... after an earlier one of
// the same day, together with its log; the next open starts a new file.
bool ProgressStore::setAside(const QString &why) {
    if (!m_repairs) {
        qCWarning(Diagnostics::progress, "the progress file %s is damaged (%s)", qPrintable(m_file),
                  qPrintable(why));
        return false;
    }
    close();
    const QString base = m_file + QStringLiteral(".broken-") + m_clock().toUTC().date().toString(Qt::ISODate);
    QString aside = base;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = base + QLatin1Char('-') + QString::number(n);
    if (!QFile::rename(m_file, aside)) {
        qCWarning(Diagnostics::progress, "the progress file %s is damaged (%s) and cannot be moved aside",
                  qPrintable(m_file), qPrintable(why));
        return false;
    }
    // The log and journal belong to the damaged file: left here, they would be read into the
    // new one.
    for (const QString &side : {Sqlite::kWal, Sqlite::kJournal}) {
        if (QFileInfo::exists(m_file + side) && !QFile::rename(m_file + side, aside + side))
            QFile::remove(m_file + side);
    }
    QFile::remove(m_file + Sqlite::kShm);
    qCWarning(Diagnostics::progress, "the progress file %s is damaged (%s); kept as %s, a new one is started",
              qPrintable(m_file), qPrintable(why), qPrintable(aside));
    Q_EMIT problem(
        //: %1 is the path of the record of answers, %2 the path it was moved to.
        tr("Het bestand %1 was kapot. TARVIK heeft het bewaard als %2 en begint een nieuw "
           "bestand. Je kunt gewoon verder spelen.")
            .arg(QDir::toNativeSeparators(m_file), QDir::toNativeSeparators(aside)));
    return true;
}

bool ProgressStore::insertAll(const QList<Answer> &answers, QSqlError *error) {
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    return SqlRows::inTransaction(db, Sqlite::beginWrite(), error, [&] {
        QSqlQuery q(db);
        if (!q.prepare(QStringLiteral("INSERT INTO answers(") + QLatin1String(kAnswerColumns) +
                       QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"))) {
            *error = q.lastError();
            return false;
        }
        return std::all_of(answers.cbegin(), answers.cend(), [&](const Answer &x) {
            const QDateTime at = x.playedAt.isValid() ? x.playedAt : m_clock();
            // Kept within the ranges of the class server: longer is cut, and the answer kept.
            return SqlRows::execBound(q,
                                      {playerName(x.player), utcText(at), QString(QLatin1Char(x.fact.kind)),
                                       x.fact.a, x.fact.b, x.given.left(Progress::kAnswerMaxLength),
                                       x.correct ? 1 : 0, std::min(x.ms, Progress::kMaxAnswerMs),
                                       playerKey(x.player), dayText(at), newUid()},
                                      error);
        });
    });
}

bool ProgressStore::record(const Answer &answer) {
    return record(QList<Answer>{answer});
}

bool ProgressStore::record(const QList<Answer> &answers) {
    for (const Answer &x : answers) {
        if (!x.fact.isValid() || x.ms < 0) {
            qCWarning(Diagnostics::progress,
                      "not recorded in %s: no answer to a fact of the tables (%c %d %d, %lld ms)",
                      qPrintable(m_file), x.fact.kind, x.fact.a, x.fact.b, static_cast<long long>(x.ms));
            return false;
        }
    }
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureOpen())
            return false;
        QSqlError error;
        if (insertAll(answers, &error)) {
            Q_EMIT recorded();
            return true;
        }
        if (attempt == 0 && Sqlite::isDamaged(error) && setAside(error.text()))
            continue;
        fail(QStringLiteral("cannot record an answer in"), error.text());
        return false;
    }
    return false;
}

bool ProgressStore::read(const std::function<bool(QSqlError *)> &query, const char *what) {
    if (!ensureOpen())
        return false;
    QSqlError error;
    if (query(&error))
        return true;
    if (!Sqlite::isDamaged(error) || !setAside(error.text()))
        fail(QString::fromLatin1(what), error.text());
    return false;
}

QList<StoredAnswer> ProgressStore::waiting(int max, const QString &player) {
    QList<StoredAnswer> result;
    if (!m_open && !QFileInfo::exists(m_file))
        return result;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(
                    q,
                    QStringLiteral("SELECT uid, player, played_at, played_on, kind, a, b, given, correct, ms"
                                   " FROM answers WHERE sent = 0 AND refused IS NULL") +
                        (player.isNull() ? QString() : QStringLiteral(" AND player_key = ?")) +
                        QStringLiteral(" ORDER BY id LIMIT ?"),
                    player.isNull() ? QVariantList{max} : QVariantList{playerKey(player), max}, error))
                return false;
            while (q.next()) {
                StoredAnswer x;
                x.uid = q.value(0).toString();
                x.answer.player = q.value(1).toString();
                x.answer.playedAt = QDateTime::fromString(q.value(2).toString(), Qt::ISODateWithMs);
                x.playedOn = QDate::fromString(q.value(3).toString(), Qt::ISODate);
                x.answer.fact = factOf(q, 4);
                x.answer.given = q.value(7).toString();
                x.answer.correct = q.value(8).toInt() != 0;
                x.answer.ms = q.value(9).toLongLong();
                result.append(x);
            }
            return true;
        },
        "cannot read the answers waiting to be sent from");
    if (!ok)
        result.clear();
    return result;
}

int ProgressStore::waitingCount() {
    return countAnswers(QStringLiteral("sent = 0 AND refused IS NULL"),
                        "cannot count the answers waiting to be sent in");
}

int ProgressStore::countAnswers(const QString &where, const char *what) {
    int count = 0;
    if (!m_open && !QFileInfo::exists(m_file))
        return 0;
    read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            if (!exec(q, QStringLiteral("SELECT COUNT(*) FROM answers WHERE ") + where, error) || !q.next())
                return false;
            count = q.value(0).toInt();
            return true;
        },
        what);
    return count;
}

bool ProgressStore::markSent(const QStringList &uids) {
    QList<QVariantList> rows;
    rows.reserve(uids.size());
    for (const QString &uid : uids)
        rows.append({uid});
    return updateEach(QStringLiteral("UPDATE answers SET sent = 1 WHERE uid = ?"), rows,
                      "cannot mark answers as sent in");
}

bool ProgressStore::updateEach(const QString &sql, const QList<QVariantList> &rows, const char *what) {
    if (rows.isEmpty())
        return true;
    if (!ensureOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlError error;
    if (SqlRows::inTransaction(db, Sqlite::beginWrite(), &error, [&] {
            QSqlQuery q(db);
            if (!q.prepare(sql)) {
                error = q.lastError();
                return false;
            }
            return std::all_of(rows.cbegin(), rows.cend(),
                               [&](const QVariantList &row) { return SqlRows::execBound(q, row, &error); });
        }))
        return true;
    qCWarning(Diagnostics::progress, "%s %s: %s", what, qPrintable(m_file), qPrintable(error.text()));
    return false;
}

QHash<Progress::Fact, QList<Progress::Attempt>> ProgressStore::lastAnswers(const QString &player,
                                                                           int perFact) {
    QHash<Progress::Fact, QList<Progress::Attempt>> result;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(
                    q,
                    QStringLiteral(
                        "SELECT kind, a, b, correct, ms FROM ("
                        " SELECT kind, a, b, correct, ms,"
                        "  ROW_NUMBER() OVER (PARTITION BY kind, a, b ORDER BY played_at DESC, id DESC) AS n"
                        " FROM answers WHERE player_key = ?) AS recent "
                        "WHERE n <= ? ORDER BY kind, a, b, n"),
                    {playerKey(player), perFact}, error))
                return false;
            while (q.next()) {
                result[factOf(q, 0)].append(
                    Progress::Attempt{q.value(3).toInt() != 0, q.value(4).toLongLong()});
            }
            return true;
        },
        "cannot read the last answers from");
    if (!ok)
        result.clear();
    return result;
}

QList<ProgressStore::PlayerDays> ProgressStore::players() {
    QList<PlayerDays> result;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(q,
                      QStringLiteral("SELECT player_key, played_on, MAX(player) FROM answers"
                                     " GROUP BY player_key, played_on ORDER BY player_key, played_on"),
                      error))
                return false;
            QString key;
            while (q.next()) {
                if (result.isEmpty() || q.value(0).toString() != key) {
                    key = q.value(0).toString();
                    result.append(PlayerDays{});
                }
                result.last().name = q.value(2).toString();
                result.last().days.append(QDate::fromString(q.value(1).toString(), Qt::ISODate));
            }
            return true;
        },
        "cannot read the players from");
    if (!ok)
        result.clear();
    return byName(std::move(result));
}

QList<ProgressStore::Day> ProgressStore::days(const QString &player, char kind) {
    QList<Day> result;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(q,
                      QStringLiteral("SELECT played_on, correct, ms FROM answers"
                                     " WHERE player_key = ? AND kind = ? ORDER BY played_on"),
                      {playerKey(player), QString(QLatin1Char(kind))}, error))
                return false;
            QString day;
            std::vector<qint64> times;
            auto finish = [&] {
                if (result.isEmpty())
                    return;
                Day &d = result.last();
                d.shareRight = double(d.right) / d.answers;
                d.medianMs = median(times);
                times.clear();
            };
            while (q.next()) {
                if (result.isEmpty() || q.value(0).toString() != day) {
                    finish();
                    day = q.value(0).toString();
                    result.append(Day{QDate::fromString(day, Qt::ISODate)});
                }
                Day &d = result.last();
                ++d.answers;
                d.right += q.value(1).toInt() != 0 ? 1 : 0;
                times.push_back(q.value(2).toLongLong());
            }
            finish();
            return true;
        },
        "cannot read the days from");
    if (!ok)
        result.clear();
    return result;
}

QList<ProgressStore::HardFact> ProgressStore::hardestFacts(const QString &player, int count, int lastDays) {
    QList<HardFact> result;
    std::map<std::tuple<char, int, int>, std::pair<HardFact, std::vector<qint64>>> facts;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(q,
                      QStringLiteral("SELECT kind, a, b, correct, ms FROM answers"
                                     " WHERE player_key = ? AND played_at >= ?"),
                      {playerKey(player), utcText(m_clock().addDays(-lastDays))}, error))
                return false;
            while (q.next()) {
                const Progress::Fact fact = factOf(q, 0);
                auto &[hard, times] = facts[{fact.kind, fact.a, fact.b}];
                hard.fact = fact;
                ++hard.answers;
                hard.wrong += q.value(3).toInt() != 0 ? 0 : 1;
                times.push_back(q.value(4).toLongLong());
            }
            return true;
        },
        "cannot read the hardest facts from");
    if (!ok)
        return {};
    for (auto &[key, entry] : facts) {
        entry.first.medianMs = median(entry.second);
        result.append(entry.first);
    }
    return hardestFirst(std::move(result), count);
}

bool ProgressStore::exportCsv(const QString &player, QIODevice &out) {
    bool written = true;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            if (!exec(
                    q,
                    QStringLiteral("SELECT id, player, played_at, kind, a, b, given, correct, ms FROM answers"
                                   " WHERE player_key = ? ORDER BY played_at, id"),
                    {playerKey(player)}, error))
                return false;
            QByteArray text = "id,player,played_at,kind,a,b,given,correct,ms\r\n";
            while (q.next())
                text += SqlRows::csvLine(q);
            written = out.write(text) == text.size();
            return true;
        },
        "cannot read the answers to export from");
    if (ok && !written)
        qCWarning(Diagnostics::progress, "cannot write the exported answers: %s",
                  qPrintable(out.errorString()));
    return ok && written;
}

AnswerSource::Erasure ProgressStore::erase(const QString &player) {
    Erasure result;
    const bool here = erasePlayerHere(player);
    const bool copies = eraseInBrokenCopies(player, &result.brokenCopies);
    result.local = here && copies ? Erasure::Outcome::Done : Erasure::Outcome::Failed;
    return result;
}

namespace {
// The keys a player's rows may carry: today's, and that of a file written before names were cut
// to the name question's length.
QStringList keysOf(const QString &player) {
    QStringList keys{AnswerSource::playerKey(player)};
    const QString uncut = AnswerSource::foldName(player);
    if (uncut != keys.first())
        keys.append(uncut);
    return keys;
}

// Removes a damaged copy with its log, journal and shared memory; true when none is left.
bool removeCopy(const QString &copy) {
    bool gone = true;
    for (const QString &side : {QString(), Sqlite::kWal, Sqlite::kJournal, Sqlite::kShm}) {
        const QString path = copy + side;
        if ((QFileInfo::exists(path) || QFileInfo(path).isSymLink()) && !QFile::remove(path))
            gone = false;
    }
    return gone;
}

// Deletes the player's rows from a damaged copy, in a connection of its own: by the player's key,
// or, in a copy older than the key, by each row's name. How many rows went, or -1 when the copy
// cannot be read whole or changed: a copy SQLite does not find whole may keep rows where no
// DELETE reaches them.
int clearCopy(const QString &copy, const QString &connection, const QStringList &keys) {
    int deleted = -1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(Sqlite::kDriver, connection);
        db.setDatabaseName(copy);
        QSqlError error;
        QSqlQuery q(db);
        auto run = [&](const QString &sql, const QVariantList &values = {}) {
            return SqlRows::exec(q, sql, values, &error);
        };
        if (db.open() && run(QStringLiteral("PRAGMA secure_delete=ON")) &&
            run(QStringLiteral("PRAGMA quick_check")) && q.next() &&
            q.value(0).toString() == QLatin1String("ok")) {
            int count = 0;
            if (SqlRows::inTransaction(db, Sqlite::beginWrite(), &error, [&] {
                    bool hasKey = false;
                    bool ok = run(QStringLiteral("SELECT name FROM pragma_table_info('answers')"));
                    while (ok && q.next())
                        hasKey = hasKey || q.value(0).toString() == QLatin1String("player_key");
                    if (ok && hasKey) {
                        for (const QString &key : keys) {
                            ok = ok && run(QStringLiteral("DELETE FROM answers WHERE player_key = ?"), {key});
                            count += ok ? q.numRowsAffected() : 0;
                        }
                    } else if (ok) {
                        std::vector<qint64> ids;
                        ok = run(QStringLiteral("SELECT rowid, player FROM answers"));
                        while (ok && q.next())
                            if (keys.contains(AnswerSource::playerKey(q.value(1).toString())))
                                ids.push_back(q.value(0).toLongLong());
                        for (qint64 id : ids) {
                            ok = ok && run(QStringLiteral("DELETE FROM answers WHERE rowid = ?"), {id});
                            count += ok ? q.numRowsAffected() : 0;
                        }
                    }
                    return ok;
                })) {
                Sqlite::afterErase(db);
                deleted = count;
            }
        }
        q = QSqlQuery();
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return deleted;
}
} // namespace

// The damaged copies beside the file (<file>.broken-*, see setAside) are cleared of the player
// too, or removed where they cannot be. No symbolic link is followed: a link by such a name is
// no copy of ours, and a copy's log that is a link is removed before SQLite would open it.
bool ProgressStore::eraseInBrokenCopies(const QString &player, int *reached) {
    const QFileInfo info(m_file);
    const QString prefix = info.fileName() + QStringLiteral(".broken-");
    const QDir dir = info.absoluteDir();
    const QStringList keys = keysOf(player);
    // Without the driver no copy can be read, and none is removed for that.
    if (!QSqlDatabase::isDriverAvailable(Sqlite::kDriver))
        return false;
    bool all = true;
    for (const QString &name :
         dir.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks, QDir::Name)) {
        if (!name.startsWith(prefix) || name.endsWith(Sqlite::kWal) || name.endsWith(Sqlite::kJournal) ||
            name.endsWith(Sqlite::kShm))
            continue;
        const QString copy = dir.filePath(name);
        for (const QString &side : {Sqlite::kWal, Sqlite::kJournal, Sqlite::kShm})
            if (QFileInfo(copy + side).isSymLink())
                QFile::remove(copy + side);
        const int deleted = clearCopy(copy, m_connection + QStringLiteral("-copy"), keys);
        if (deleted > 0) {
            ++*reached;
        } else if (deleted < 0) {
            if (removeCopy(copy)) {
                ++*reached;
                qCWarning(Diagnostics::progress,
                          "the damaged copy %s could not be cleared of a player, and is removed",
                          qPrintable(copy));
            } else {
                all = false;
                qCWarning(Diagnostics::progress,
                          "the damaged copy %s can neither be cleared of a player nor removed",
                          qPrintable(copy));
            }
        }
    }
    return all;
}

bool ProgressStore::erasePlayerHere(const QString &player) {
    if (!ensureOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    const QStringList keys = keysOf(player);
    QSqlError error;
    if (exec(q, QStringLiteral("DELETE FROM answers WHERE player_key IN (?, ?)"), {keys.first(), keys.last()},
             &error)) {
        Sqlite::afterErase(db);
        return true;
    }
    // A damaged file is moved aside: nothing of anyone is left in the new one.
    if (Sqlite::isDamaged(error) && setAside(error.text()))
        return true;
    fail(QStringLiteral("cannot erase a player's answers in"), error.text());
    return false;
}

bool ProgressStore::putAside(const QList<std::pair<QString, QString>> &uidAndReason) {
    QList<QVariantList> rows;
    rows.reserve(uidAndReason.size());
    // A reason of no text would be bound as NULL, which reads as not refused.
    for (const auto &[uid, reason] : uidAndReason)
        rows.append({reason.isEmpty() ? QStringLiteral("refused") : reason, uid});
    return updateEach(QStringLiteral("UPDATE answers SET refused = ? WHERE uid = ?"), rows,
                      "cannot set refused answers aside in");
}

int ProgressStore::refusedCount() {
    return countAnswers(QStringLiteral("refused IS NOT NULL"), "cannot count the refused answers in");
}

bool ProgressStore::dropErased(const QString &player, const QDateTime &until) {
    if (!ensureOpen())
        return false;
    QSqlDatabase db = QSqlDatabase::database(m_connection, false);
    QSqlQuery q(db);
    QSqlError error;
    // The times are kept as UTC text of one width, so they compare as text.
    if (exec(q, QStringLiteral("DELETE FROM answers WHERE player_key = ? AND played_at <= ?"),
             {playerKey(player), utcText(until)}, &error)) {
        if (q.numRowsAffected() > 0) {
            Sqlite::afterErase(db);
            // This computer held the player: its damaged copies may too, from before the erasure.
            int copies = 0;
            eraseInBrokenCopies(player, &copies);
        }
        return true;
    }
    qCWarning(Diagnostics::progress, "cannot drop an erased player's answers in %s: %s", qPrintable(m_file),
              qPrintable(error.text()));
    return false;
}

QStringList ProgressStore::playerNames() {
    QStringList names;
    if (!m_open && !QFileInfo::exists(m_file))
        return names;
    const bool ok = read(
        [&](QSqlError *error) {
            QSqlQuery q(QSqlDatabase::database(m_connection, false));
            q.setForwardOnly(true);
            // One step down the index of player and time per player, rather than every answer:
            // the sender asks before each round.
            if (!exec(q,
                      QStringLiteral(
                          "WITH RECURSIVE k(key) AS ("
                          " SELECT MIN(player_key) FROM answers"
                          " UNION ALL"
                          " SELECT (SELECT MIN(player_key) FROM answers WHERE player_key > k.key) FROM k"
                          " WHERE k.key IS NOT NULL)"
                          " SELECT (SELECT player FROM answers WHERE player_key = k.key LIMIT 1) FROM k"
                          " WHERE k.key IS NOT NULL"),
                      error))
                return false;
            while (q.next())
                names.append(q.value(0).toString());
            return true;
        },
        "cannot read the players' names from");
    if (!ok)
        names.clear();
    return names;
}
