// The record of every answer on a real SQLite file: what is written and read back, an older
// file brought up to date, a damaged file moved aside, places where nothing can be written, the
// export and the erase, and two programs (this one, started again as a child) recording into
// one file at once or killed while they record.
// Run also as an ordinary account (gui.tst_progressstore.user), for the folders root may write.
#include <QBuffer>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <cstdio>
#include <unistd.h>

#include "answerfixtures.h"
#include "core/progress/facts.h"
#include "store/progresslocation.h"
#include "store/progressstore.h"

using Progress::Fact;

namespace {
// The answers table of a file of schema version 1 (before the player's key and day), and the
// start of a row's insert into it.
const QString kVersion1Table = QStringLiteral(
    "CREATE TABLE answers(id INTEGER PRIMARY KEY, player TEXT NOT NULL, played_at TEXT NOT NULL,"
    " kind TEXT NOT NULL, a INTEGER NOT NULL, b INTEGER NOT NULL, given TEXT NOT NULL,"
    " correct INTEGER NOT NULL, ms INTEGER NOT NULL)");
const QString kVersion1Insert =
    QStringLiteral("INSERT INTO answers(player, played_at, kind, a, b, given, correct, ms) VALUES");

// A connection of the test's own, beside the store's, for what the file holds.
class Raw {
  public:
    explicit Raw(const QString &file) : m_name(QStringLiteral("raw-") + QString::number(++count)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
        db.setDatabaseName(file);
        db.open();
    }
    ~Raw() {
        QSqlDatabase::database(m_name, false).close();
        QSqlDatabase::removeDatabase(m_name);
    }
    QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }
    // The first column of every row of the query, as text, joined by "|".
    QString rows(const QString &sql) const {
        QSqlQuery q(db());
        if (!q.exec(sql))
            return QStringLiteral("error: ") + q.lastError().text();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char('|'));
    }
    bool exec(const QString &sql) const {
        QSqlQuery q(db());
        if (q.exec(sql))
            return true;
        qWarning("%s: %s", qPrintable(sql), qPrintable(q.lastError().text()));
        return false;
    }

  private:
    static inline int count = 0;
    QString m_name;
};

QByteArray readAll(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &file, const QByteArray &bytes) {
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), bytes.size());
}

// A whole progress file of a few answers, then its pages after the first overwritten: the
// header still says SQLite, the table's pages are rubbish.
QByteArray damagedDatabase(const QString &dir) {
    const QString file = dir + QStringLiteral("/whole.sqlite");
    {
        ProgressStore store(file);
        for (int i = 0; i < 50; ++i)
            store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1 + i % 6, 1 + i / 6 % 6}, true, 900));
    }
    {
        Raw raw(file);
        raw.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    }
    QByteArray bytes = readAll(file);
    for (qsizetype i = 4096; i < bytes.size(); ++i)
        bytes[i] = char(0xA5 ^ (i * 31));
    return bytes;
}

// The child: records `count` answers of `player` (without end when count is 0), the index as
// the time (the typed answer keeps two characters), and prints each index once its answer is
// committed.
int recordingChild(const QString &file, const QString &player, int count) {
    ProgressStore store(file);
    for (int i = 0; count == 0 || i < count; ++i) {
        const Fact fact{i % 2 ? 'x' : '+', 1 + i % 6, 1 + i / 6 % 6};
        if (!store.record(Answer{player, {}, fact, QString::number(i % 100), i % 3 != 0, i}))
            return 1;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
    return 0;
}
} // namespace

class TstProgressStore : public QObject {
    Q_OBJECT
  private:
    QTemporaryDir m_dir;
    QString file(const QString &name = QStringLiteral("progress.sqlite")) const {
        return m_dir.filePath(name);
    }

    // The player's tarvik.conf in <folder>/config, the system's in <folder>/etc-xdg, each with
    // [progress] and the given lines.
    bool useConfs(const QString &userConf, const QString &systemConf) {
        const QString root = m_dir.path();
        for (const auto &[scope, dir, text] :
             {std::tuple{QSettings::UserScope, QStringLiteral("/config"), userConf},
              std::tuple{QSettings::SystemScope, QStringLiteral("/etc-xdg"), systemConf}}) {
            QSettings::setPath(QSettings::NativeFormat, scope, root + dir);
            if (!QDir().mkpath(root + dir + QStringLiteral("/tarvik")))
                return false;
            writeAll(root + dir + QStringLiteral("/tarvik/tarvik.conf"),
                     "[progress]\n" + text.toUtf8() + "\n");
        }
        return true;
    }

  private Q_SLOTS:
    void init() {
        QDir dir(m_dir.path());
        dir.setFilter(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        for (const QFileInfo &e : dir.entryInfoList()) {
            if (e.isDir() && !e.isSymLink()) {
                QFile::setPermissions(e.filePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
                QDir(e.filePath()).removeRecursively();
            } else {
                QFile::remove(e.filePath());
            }
        }
    }

    // Where the file is and the time limit: tarvik.conf's [progress] (the player's before the
    // system's), else the player's data folder and 5 s.
    void location_data() {
        QTest::addColumn<QString>("userConf");
        QTest::addColumn<QString>("systemConf");
        QTest::addColumn<QString>("path"); // below the test's folder
        QTest::addColumn<qint64>("limitMs");
        QTest::newRow("nothing set") << ""
                                     << ""
                                     << "data/tarvik/progress.sqlite" << qint64(5000);
        QTest::newRow("the player's file and time") << "file=~/gezin/voortgang.sqlite\nseconds=3"
                                                    << ""
                                                    << "home/gezin/voortgang.sqlite" << qint64(3000);
        QTest::newRow("the system's file, relative to home") << ""
                                                             << "file=klas/v.sqlite\nseconds=2.5"
                                                             << "home/klas/v.sqlite" << qint64(2500);
        QTest::newRow("the player's before the system's") << "file=~/mijn.sqlite"
                                                          << "file=~/school.sqlite"
                                                          << "home/mijn.sqlite" << qint64(5000);
        QTest::newRow("a time that is no number") << "seconds=vijf"
                                                  << ""
                                                  << "data/tarvik/progress.sqlite" << qint64(5000);
        QTest::newRow("a time out of range") << "seconds=0"
                                             << ""
                                             << "data/tarvik/progress.sqlite" << qint64(5000);
    }
    void location() {
        QFETCH(QString, userConf);
        QFETCH(QString, systemConf);
        QFETCH(QString, path);
        QFETCH(qint64, limitMs);
        const QString root = m_dir.path();
        QVERIFY(useConfs(userConf, systemConf));
        const QByteArray home = qgetenv("HOME"), data = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(root + QStringLiteral("/home")));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root + QStringLiteral("/data")));
        const QString got = ProgressLocation::path();
        const qint64 limit = ProgressLocation::timeLimitMs();
        qputenv("HOME", home);
        data.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", data);
        QCOMPARE(got, root + QLatin1Char('/') + path);
        QCOMPARE(limit, limitMs);
    }

    // The class database's address from tarvik.conf: taken from the player's file before the
    // system's; one with a password is refused with a message that names the file it is in and
    // never repeats the password.
    void server_data() {
        QTest::addColumn<QString>("userConf");
        QTest::addColumn<QString>("systemConf");
        QTest::addColumn<QString>("address");   // "" when none is used
        QTest::addColumn<QString>("namedFile"); // the file the message names; "" for no message
        QTest::newRow("none") << ""
                              << ""
                              << ""
                              << "";
        QTest::newRow("the school's")
            << ""
            << "database=postgresql://db.school.lan/klas?user=pc&sslmode=verify-full"
            << "db.school.lan:5432/klas"
            << "";
        QTest::newRow("the player's before the school's") << "database=postgresql://thuis.lan/gezin"
                                                          << "database=postgresql://db.school.lan/klas"
                                                          << "thuis.lan:5432/gezin"
                                                          << "";
        QTest::newRow("a password in the school's file")
            << ""
            << "database=postgresql://pc:geheim123@db.school.lan/klas"
            << ""
            << "/etc-xdg/tarvik/tarvik.conf";
        QTest::newRow("a password in the player's file")
            << "database=postgresql://db.school.lan/klas?password=geheim123"
            << ""
            << ""
            << "/config/tarvik/tarvik.conf";
        QTest::newRow("unencrypted to another host")
            << ""
            << "database=postgresql://db.school.lan/klas?user=pc&sslmode=prefer"
            << ""
            << "/etc-xdg/tarvik/tarvik.conf";
        QTest::newRow("unencrypted on this computer")
            << "database=postgresql://localhost/klas?user=pc&sslmode=disable"
            << ""
            << "localhost:5432/klas"
            << "";
        QTest::newRow("no address") << "database=de server"
                                    << ""
                                    << ""
                                    << "/config/tarvik/tarvik.conf";
    }
    void server() {
        QFETCH(QString, userConf);
        QFETCH(QString, systemConf);
        QFETCH(QString, address);
        QFETCH(QString, namedFile);
        const QString root = m_dir.path();
        QVERIFY(useConfs(userConf, systemConf));
        if (!namedFile.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                                   "^\\[progress\\] database= in .*tarvik.conf is not used: "
                                                   "(?!.*geheim)")));
        QString problem;
        const std::optional<ServerAddress> got = ProgressLocation::server(&problem);
        QCOMPARE(got ? got->display() : QString(), address);
        if (namedFile.isEmpty()) {
            QVERIFY(problem.isEmpty());
        } else {
            QVERIFY2(problem.contains(QDir::toNativeSeparators(root + namedFile)), qPrintable(problem));
            QVERIFY(!problem.contains(QStringLiteral("geheim")));
        }
    }

    // Every answer is one row, committed and readable by another connection at once; nothing is
    // opened before the first answer.
    void recordAndRead() {
        const QStringList connections = QSqlDatabase::connectionNames();
        ProgressStore store(file());
        store.setClock(fixedClock());
        QSignalSpy problems(&store, &ProgressStore::problem);
        QVERIFY(!QFile::exists(file()));
        QCOMPARE(QSqlDatabase::connectionNames(), connections); // not even the driver is loaded

        const Fact f34{'+', 3, 4}, f43{'+', 4, 3}, m66{'x', 6, 6};
        const QList<Answer> script{
            answer(QStringLiteral("  Sanne "), -2, f34, false, 4000, QStringLiteral("8")),
            answer(QStringLiteral("sanne"), -1, f34, true, 1200),
            answer(QStringLiteral("SANNE"), -1, f43, true, 6000),
            answer(QStringLiteral("Sanne"), 0, f34, true, 900),
            answer(QStringLiteral("Sanne"), 0, f34, true, 1000),
            answer(QStringLiteral("Sanne"), 0, f34, true, 1100),
            answer(QStringLiteral("Sanne"), 0, m66, false, 3000),
            answer(QStringLiteral("Sanne"), 0, m66, false, 2000),
            answer(QStringLiteral("Pim"), -40, f43, false, 7000),
        };
        for (const Answer &a : script)
            QVERIFY(store.record(a));
        QVERIFY(store.record(Answer{QStringLiteral("Pim"), {}, m66, QStringLiteral("36"), true, 1500}));

        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("10"));
        QSqlQuery q(raw.db());
        QVERIFY(q.exec(QStringLiteral("SELECT player, played_at, kind, a, b, given, correct, ms FROM answers "
                                      "WHERE id = 1")));
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toString(), QStringLiteral("Sanne"));
        QCOMPARE(q.value(1).toString(), QStringLiteral("2026-12-14T12:00:04.000Z"));
        QCOMPARE(q.value(2).toString(), QStringLiteral("+"));
        QCOMPARE(q.value(3).toInt(), 3);
        QCOMPARE(q.value(4).toInt(), 4);
        QCOMPARE(q.value(5).toString(), QStringLiteral("8"));
        QCOMPARE(q.value(6).toInt(), 0);
        QCOMPARE(q.value(7).toInt(), 4000);
        QCOMPARE(raw.rows(QStringLiteral("SELECT played_at FROM answers WHERE id = 10")),
                 QStringLiteral("2026-12-16T12:00:00.000Z")); // the clock's time
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA user_version")),
                 QString::number(ProgressStore::kSchemaVersion));
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA journal_mode")), QStringLiteral("wal"));
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));

        // What the reads make of these answers: tst_classserver, for the file and the server.
        QCOMPARE(store.lastAnswers(QStringLiteral("sAnNe")).size(), 3);
        QCOMPARE(problems.size(), 0);
    }

    // What the file keeps is within the class server's ranges: a longer name (after trimming),
    // typed answer or time is cut to the name question's length, the answer box's width and one
    // hour; the answer itself is kept, and found again under the name as it was given.
    void recordCutsToRanges_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("given");
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("keptPlayer");
        QTest::addColumn<QString>("keptGiven");
        QTest::addColumn<qint64>("keptMs");
        const qint64 hour = Progress::kMaxAnswerMs;
        QCOMPARE(hour, qint64(3600000));
        QTest::newRow("all within") << "Sanne"
                                    << "12" << qint64(4000) << "Sanne"
                                    << "12" << qint64(4000);
        QTest::newRow("fifteen after trimming, one hour") << "  Alexandra-Josef  "
                                                          << "7" << hour << "Alexandra-Josef"
                                                          << "7" << hour;
        QTest::newRow("a longer name, answer and time") << "Alexandra-Josephine"
                                                        << "123" << hour + 1 << "Alexandra-Josep"
                                                        << "12" << hour;
        QTest::newRow("a cut before a space") << "Anna Maria van Dijk"
                                              << "5" << qint64(1) << "Anna Maria van"
                                              << "5" << qint64(1);
        QTest::newRow("a cut through a character beyond the basic plane")
            << QStringLiteral("Fourteen chars\U0001F600x") << "4" << qint64(9) * hour << "Fourteen chars"
            << "4" << hour;
    }
    void recordCutsToRanges() {
        QFETCH(QString, player);
        QFETCH(QString, given);
        QFETCH(qint64, ms);
        QFETCH(QString, keptPlayer);
        QFETCH(QString, keptGiven);
        QFETCH(qint64, keptMs);
        ProgressStore store(file());
        store.setClock(fixedClock());
        QVERIFY(store.record(answer(player, 0, Fact{'x', 3, 4}, false, ms, given)));
        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("SELECT player FROM answers")), keptPlayer);
        QCOMPARE(raw.rows(QStringLiteral("SELECT given FROM answers")), keptGiven);
        QCOMPARE(raw.rows(QStringLiteral("SELECT ms FROM answers")), QString::number(keptMs));
        QVERIFY(raw.rows(QStringLiteral("SELECT length(player) FROM answers")).toInt() <=
                Progress::kNameMaxLength);
        // The board reads under the name as the child typed it.
        QCOMPARE(store.lastAnswers(player).value(Fact{'x', 3, 4}).size(), 1);
        QCOMPARE(store.lastAnswers(keptPlayer).value(Fact{'x', 3, 4}).size(), 1);
    }

    // What the sender asks of the file: one name per player; answers the class server refused
    // set aside, so that they no longer wait; and an erased player's answers dropped up to the
    // moment of the erasure and no further.
    void refusedAndErasedAnswers() {
        ProgressStore store(file());
        QVERIFY(store.playerNames().isEmpty());
        QVERIFY(!QFile::exists(file())); // asking makes no file
        const Fact f{'+', 2, 2};
        for (const auto &[name, day] :
             {std::pair{QStringLiteral("Sanne"), -2}, std::pair{QStringLiteral(" sanne"), -1},
              std::pair{QStringLiteral("SANNE"), 0}, std::pair{QStringLiteral("Pim"), 0}})
            QVERIFY(store.record(answer(name, day, f, true, 0)));
        QStringList names = store.playerNames();
        for (QString &name : names)
            name = AnswerSource::playerKey(name);
        QCOMPARE(names, (QStringList{QStringLiteral("pim"), QStringLiteral("sanne")}));

        const QString pim = store.waiting(1, QStringLiteral("Pim")).first().uid;
        QVERIFY(store.putAside({{pim, QStringLiteral("23514: too long")}}));
        QCOMPARE(store.refusedCount(), 1);
        QCOMPARE(store.waitingCount(), 3);
        QVERIFY(store.waiting(10, QStringLiteral("Pim")).isEmpty());

        // Erased at noon of yesterday: the answers of then and before go, today's stays.
        QVERIFY(store.dropErased(QStringLiteral("sAnNe "), noon(-1)));
        const QList<StoredAnswer> left = store.waiting(10, QStringLiteral("Sanne"));
        QCOMPARE(left.size(), 1);
        QCOMPARE(left.first().answer.playedAt, noon());
        QCOMPARE(store.playerNames().size(), 2);
        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("SELECT refused FROM answers WHERE uid = '%1'").arg(pim)),
                 QStringLiteral("23514: too long"));
    }

    // A file of schema version 1 (the answers table alone, no index) is brought to the current
    // version on the first use, its rows kept and found under any spelling of the name.
    void upgradeFromVersion1() {
        {
            Raw raw(file());
            QVERIFY(raw.exec(kVersion1Table));
            QVERIFY(
                raw.exec(kVersion1Insert +
                         QStringLiteral(" ('Sanne', '2026-12-10T12:00:00.000Z', '+', 2, 3, '5', 1, 1500),"
                                        " ('sanne', '2026-12-11T12:00:00.000Z', '+', 2, 3, '6', 0, 2500),"
                                        " ('Pim', '2026-12-11T12:00:00.000Z', 'x', 6, 6, '36', 1, 900)")));
            QVERIFY(raw.exec(QStringLiteral("PRAGMA user_version=1")));
        }
        ProgressStore store(file());
        store.setClock(fixedClock());
        QSignalSpy problems(&store, &ProgressStore::problem);
        const auto last = store.lastAnswers(QStringLiteral("SANNE"));
        QCOMPARE(last.value(Fact{'+', 2, 3}).size(), 2);
        QVERIFY(!last.value(Fact{'+', 2, 3}).first().correct);
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, Fact{'+', 2, 3}, true, 800)));
        QCOMPARE(store.players().size(), 2);
        QCOMPARE(store.players()[1].days.size(), 3);

        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA user_version")),
                 QString::number(ProgressStore::kSchemaVersion));
        // Every answer has its own id, the old ones too, none sent yet.
        QCOMPARE(raw.rows(QStringLiteral("SELECT count(DISTINCT uid) FROM answers WHERE length(uid) = 36")),
                 QStringLiteral("4"));
        QCOMPARE(raw.rows(QStringLiteral("SELECT sum(sent) FROM answers")), QStringLiteral("0"));
        QCOMPARE(raw.rows(QStringLiteral("SELECT player_key FROM answers ORDER BY id")),
                 QStringLiteral("sanne|sanne|pim|sanne"));
        QCOMPARE(raw.rows(QStringLiteral("SELECT played_on FROM answers ORDER BY id")),
                 QStringLiteral("2026-12-10|2026-12-11|2026-12-11|2026-12-16"));
        QCOMPARE(raw.rows(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'index' AND name LIKE "
                                         "'answers_%' ORDER BY name")),
                 QStringLiteral("answers_day|answers_fact|answers_time|answers_uid|answers_unsent"));
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        QCOMPARE(problems.size(), 0);
    }

    // A file made by a newer program, or another program's database, is left as it is: nothing
    // recorded, a message at each try.
    void notOurs_data() {
        QTest::addColumn<QString>("sql");
        QTest::newRow("a newer schema")
            << QStringLiteral("PRAGMA user_version=%1").arg(ProgressStore::kSchemaVersion + 1);
        QTest::newRow("another program's database") << "CREATE TABLE notes(body TEXT)";
    }
    void notOurs() {
        QFETCH(QString, sql);
        {
            Raw raw(file());
            QVERIFY(raw.exec(sql));
        }
        const QByteArray before = readAll(file());
        ProgressStore store(file());
        QSignalSpy problems(&store, &ProgressStore::problem);
        QVERIFY(!store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
        QVERIFY(!store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
        QCOMPARE(problems.size(), 2); // each failure tells; the application shows one
        QCOMPARE(readAll(file()), before);
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("progress.sqlite")});
    }

    // A damaged file is moved aside, whole, as progress.sqlite.broken-<UTC date>, the answer goes
    // into a new file, and the player is told once, with both names. A second damaged file on
    // the same day does not overwrite the first one aside.
    void damagedFileMovedAside_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("not a database") << QByteArray("\"Pim\",12,1\r\n").repeated(200);
        QTest::newRow("rubbish after the header") << damagedDatabase(m_dir.path());
        QTest::newRow("a header alone") << QByteArray("SQLite format 3\0", 16) + QByteArray(84, '\xff');
    }
    void damagedFileMovedAside() {
        QFETCH(QByteArray, bytes);
        const QString aside = file() + QStringLiteral(".broken-2026-12-16");
        for (int round = 1; round <= 2; ++round) {
            writeAll(file(), bytes);
            ProgressStore store(file());
            store.setClock(fixedClock());
            QSignalSpy problems(&store, &ProgressStore::problem);
            QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, Fact{'x', 2, 5}, true, 900)));
            QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, Fact{'x', 2, 5}, true, 800)));
            QCOMPARE(problems.size(), 1);
            const QString message = problems[0][0].toString();
            QVERIFY2(message.contains(file()) && message.contains(QStringLiteral("kapot")),
                     qPrintable(message));
            QCOMPARE(store.lastAnswers(QStringLiteral("Pim")).value(Fact{'x', 2, 5}).size(), 2);
            const QString mine = round == 1 ? aside : aside + QStringLiteral("-2");
            QVERIFY2(message.contains(mine), qPrintable(message));
            QCOMPARE(readAll(mine), bytes);
            Raw raw(file());
            QCOMPARE(raw.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("2"));
            QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
        QCOMPARE(readAll(aside), bytes); // the first one aside is still there
    }

    // Where nothing can be written the game goes on: record() says false every time, reads give
    // nothing, each failure tells the player, naming the file, and nothing stands where it did not.
    void nothingCanBeWritten_data() {
        QTest::addColumn<QString>("setUp");
        QTest::addColumn<bool>("asUserOnly");
        QTest::newRow("a file where the folder should be") << "file-for-folder" << false;
        QTest::newRow("a folder where the file should be") << "folder-for-file" << false;
        QTest::newRow("a symbolic link where the file should be") << "link" << false;
        QTest::newRow("a folder that cannot be written") << "read-only-folder" << true;
        QTest::newRow("a file that cannot be written") << "read-only-file" << true;
    }
    void nothingCanBeWritten() {
        QFETCH(QString, setUp);
        QFETCH(bool, asUserOnly);
        if (asUserOnly && ::geteuid() == 0)
            QSKIP("root writes anywhere; this row runs in the unprivileged run of this test");
        QString path = file(QStringLiteral("tarvik/progress.sqlite"));
        const QString folder = m_dir.filePath(QStringLiteral("tarvik"));
        const QString target = file(QStringLiteral("elsewhere.sqlite"));
        if (setUp == QLatin1String("file-for-folder")) {
            writeAll(folder, "not a folder");
        } else if (setUp == QLatin1String("folder-for-file")) {
            QVERIFY(QDir().mkpath(path));
        } else if (setUp == QLatin1String("link")) {
            QVERIFY(QDir().mkpath(folder));
            {
                ProgressStore other(target);
                QVERIFY(other.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
            }
            QVERIFY(QFile::link(target, path));
        } else if (setUp == QLatin1String("read-only-folder")) {
            QVERIFY(QDir().mkpath(folder));
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            QVERIFY(QDir().mkpath(folder));
            {
                ProgressStore other(path);
                QVERIFY(other.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
            }
            Raw(path).exec(QStringLiteral("PRAGMA journal_mode=DELETE"));
            QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        }
        const QByteArray targetBefore = readAll(target);
        {
            ProgressStore store(path);
            QSignalSpy problems(&store, &ProgressStore::problem);
            for (int i = 0; i < 3; ++i)
                QVERIFY(!store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 2, 2}, true, 900)));
            QVERIFY(store.players().isEmpty() || setUp == QLatin1String("read-only-file"));
            QVERIFY(problems.size() >= 3); // each failure tells; the application shows one
            for (const QList<QVariant> &problem : problems)
                QVERIFY2(problem[0].toString().contains(path), qPrintable(problem[0].toString()));
        }
        QCOMPARE(readAll(target), targetBefore);
        if (setUp == QLatin1String("read-only-folder"))
            QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList{});
    }

    // The CSV of one player: a header, the columns of the table, oldest first, quotes doubled
    // in quoted text, the time local with its offset; nobody else's answers. The file starts with
    // UTF-8's byte order mark.
    void exportCsv() {
        const LocalZone zone("Europe/Amsterdam");
        ProgressStore store(file());
        store.setClock(fixedClock());
        const QString odd = QStringLiteral("Ann \"Bo\", de 2e");
        QVERIFY(store.record(answer(odd, 0, Fact{'x', 3, 4}, false, 2500, QStringLiteral("1,"))));
        QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
        QVERIFY(store.record(answer(odd, -1, Fact{'+', 6, 5}, true, 1000, QStringLiteral("\"\n"))));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(store.exportCsv(QStringLiteral("ann \"bo\", DE 2E"), out));
        QCOMPARE(
            QString::fromUtf8(out.data()),
            QStringLiteral(
                "id,player,played_at,kind,a,b,given,correct,ms\r\n"
                "3,\"Ann \"\"Bo\"\", de 2e\",2026-12-15T13:00:01.000+01:00,\"'+\",6,5,\"\"\"\n\",1,"
                "1000\r\n"
                "1,\"Ann \"\"Bo\"\", de 2e\",2026-12-16T13:00:02.500+01:00,\"x\",3,4,\"1,\",0,2500\r\n"));

        const QString csv = file(QStringLiteral("anna.csv"));
        QVERIFY(store.exportCsv(odd, csv));
        QCOMPARE(readAll(csv), "\xEF\xBB\xBF" + out.data());
        const QString link = file(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(csv, link));
        QVERIFY(!store.exportCsv(QStringLiteral("Pim"), link));
        QCOMPARE(readAll(csv), "\xEF\xBB\xBF" + out.data());
    }

    // A cell that a spreadsheet would take for a formula or a command gets an apostrophe before
    // it, inside its quotes; other text, and letters beyond ASCII, stay as they are.
    void exportCsvCells_data() {
        QTest::addColumn<QString>("player");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("cells"); // the player's and the given cell
        QTest::newRow("=") << "=1+2"
                           << "7"
                           << "\"'=1+2\",\"7\"";
        QTest::newRow("+") << "+31 6 12345678"
                           << "+7"
                           << "\"'+31 6 12345678\",\"'+7\"";
        QTest::newRow("-") << "-2+3+cmd|' /C'"
                           << "-1"
                           << "\"'-2+3+cmd|' /C'\",\"'-1\"";
        QTest::newRow("@") << "@SUM(A1:A9)"
                           << "@"
                           << "\"'@SUM(A1:A9)\",\"'@\"";
        QTest::newRow("a tab") << "Tab"
                               << "\t7"
                               << "\"Tab\",\"'\t7\"";
        QTest::newRow("a carriage return") << "Cr"
                                           << "\r7"
                                           << "\"Cr\",\"'\r7\"";
        QTest::newRow("Zoë") << "Zoë"
                             << "12"
                             << "\"Zoë\",\"12\"";
        QTest::newRow("= later on") << "a=b"
                                    << "1-"
                                    << "\"a=b\",\"1-\"";
    }
    void exportCsvCells() {
        QFETCH(QString, player);
        QFETCH(QString, given);
        QFETCH(QString, cells);
        const LocalZone zone("UTC");
        ProgressStore store(file());
        QVERIFY(store.record(answer(player, 0, Fact{'x', 3, 4}, false, 2500, given)));
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(store.exportCsv(player, out));
        const QString csv = QString::fromUtf8(out.data());
        const QString expected = QStringLiteral("id,player,played_at,kind,a,b,given,correct,ms\r\n1,") +
                                 cells.section(QLatin1Char(','), 0, 0) +
                                 QStringLiteral(",2026-12-16T12:00:02.500+00:00,\"x\",3,4,") +
                                 cells.section(QLatin1Char(','), 1) + QStringLiteral(",0,2500\r\n");
        QCOMPARE(csv, expected);
    }

    // Erasing a player reaches the damaged copies beside the file: a copy SQLite reads whole is
    // cleared of that player alone (by the key, or by the name in a copy older than the key);
    // one it cannot read is removed with its log. A link by a copy's name is never followed.
    void eraseReachesBrokenCopies_data() {
        QTest::addColumn<QString>("copy"); // none, whole, old, unreadable, other, link
        QTest::addColumn<int>("reached");
        QTest::addColumn<QString>("left"); // the copy's players afterwards; "-" when it is gone
        QTest::newRow("no copy") << "none" << 0 << "-";
        QTest::newRow("a readable copy of two players") << "whole" << 1 << "Pim";
        QTest::newRow("a readable copy older than the key") << "old" << 1 << "Pim";
        QTest::newRow("a copy without the player") << "other" << 0 << "Pim";
        QTest::newRow("a copy that cannot be read") << "unreadable" << 1 << "-";
        QTest::newRow("a link by a copy's name") << "link" << 0 << "-";
    }
    void eraseReachesBrokenCopies() {
        QFETCH(QString, copy);
        QFETCH(int, reached);
        QFETCH(QString, left);
        const QString aside = file() + QStringLiteral(".broken-2026-12-15");
        const QString elsewhere = file(QStringLiteral("elsewhere.sqlite"));
        auto fill = [](const QString &path, const QStringList &players) {
            ProgressStore store(path);
            for (const QString &p : players)
                for (int i = 0; i < 2; ++i)
                    QVERIFY(store.record(answer(p, 0, Fact{'+', 1 + i, 2}, true, 900)));
        };
        if (copy == QLatin1String("whole") || copy == QLatin1String("other")) {
            fill(aside, copy == QLatin1String("whole")
                            ? QStringList{QStringLiteral("Sanne"), QStringLiteral("Pim")}
                            : QStringList{QStringLiteral("Pim")});
        } else if (copy == QLatin1String("old")) {
            Raw raw(aside);
            QVERIFY(raw.exec(kVersion1Table));
            QVERIFY(
                raw.exec(kVersion1Insert +
                         QStringLiteral(" (' SANNE', '2026-12-10T12:00:00.000Z', '+', 2, 3, '5', 1, 1500),"
                                        " ('Pim', '2026-12-11T12:00:00.000Z', 'x', 6, 6, '36', 1, 900)")));
        } else if (copy == QLatin1String("unreadable")) {
            writeAll(aside, QByteArray("SQLite format 3\0", 16) + QByteArray("Sanne,3,4,7\n").repeated(300));
            writeAll(aside + QStringLiteral("-wal"), "Sanne");
        } else if (copy == QLatin1String("link")) {
            fill(elsewhere, {QStringLiteral("Sanne")});
            QVERIFY(QFile::link(elsewhere, aside));
        }
        const QByteArray elsewhereBefore = readAll(elsewhere);
        ProgressStore store(file());
        fill(file(), {QStringLiteral("Sanne"), QStringLiteral("Pim")});
        if (copy == QLatin1String("unreadable"))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("damaged copy .* is removed")));
        const AnswerSource::Erasure erased = store.erase(QStringLiteral("sanne"));
        QCOMPARE(int(erased.local), int(AnswerSource::Erasure::Outcome::Done));
        QCOMPARE(erased.brokenCopies, reached);
        QCOMPARE(Raw(file()).rows(QStringLiteral("SELECT DISTINCT player FROM answers")),
                 QStringLiteral("Pim"));
        if (copy == QLatin1String("link")) {
            QVERIFY(QFileInfo(aside).isSymLink());
            QCOMPARE(readAll(elsewhere), elsewhereBefore);
        } else if (left == QLatin1String("-")) {
            QVERIFY(!QFileInfo::exists(aside));
            QVERIFY(!QFileInfo::exists(aside + QStringLiteral("-wal")));
        } else {
            Raw raw(aside);
            QCOMPARE(raw.rows(QStringLiteral("SELECT DISTINCT player FROM answers")), left);
            QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        }
    }

    // Two programs recording 200 answers each into one new file at the same moment: all 400 are
    // there, and the file is whole.
    void twoProgramsLoseNothing() {
        QProcess one, two;
        for (QProcess *p : {&one, &two}) {
            p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            p->start(QCoreApplication::applicationFilePath(),
                     {QStringLiteral("--record"), file(),
                      p == &one ? QStringLiteral("Een") : QStringLiteral("Twee"), QStringLiteral("200")});
        }
        for (QProcess *p : {&one, &two}) {
            QVERIFY(p->waitForFinished(240000));
            QCOMPARE(p->exitStatus(), QProcess::NormalExit);
            QCOMPARE(p->exitCode(), 0);
        }
        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("400"));
        // Each with its own id, made by the program that recorded it.
        QCOMPARE(raw.rows(QStringLiteral("SELECT count(DISTINCT uid) FROM answers")), QStringLiteral("400"));
        QCOMPARE(raw.rows(QStringLiteral(
                     "SELECT count(DISTINCT ms) FROM answers GROUP BY player ORDER BY player")),
                 QStringLiteral("200|200"));
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // Two stores of one program on the account's own file, as the game and the class sender have
    // it: the second opening the file (and checking its mode) while the first holds it open with
    // answers in its log takes nothing from the first. Closing any descriptor of the file would
    // drop the first one's locks, and its answers with them.
    void secondStoreOnTheOwnFile() {
        const QByteArray data = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir.path() + QStringLiteral("/own")));
        const QString own = ProgressLocation::defaultPath();
        {
            ProgressStore game(own), sender(own);
            sender.setRepairs(false);
            for (int i = 0; i < 20; ++i)
                QVERIFY(game.record(answer(QStringLiteral("Sanne"), 0, {'+', 1 + i % 6, 2}, true, 1000 + i)));
            QCOMPARE(sender.waitingCount(), 20); // opened now, while the game holds the file
            // Another program (a grown-up's, or a second game on a shared file) comes and goes: it
            // must find the file held, and leave the log where it is.
            QProcess other;
            other.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            other.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--record"), own, QStringLiteral("Pim"), QStringLiteral("1")});
            QVERIFY(other.waitForFinished(60000));
            QCOMPARE(other.exitCode(), 0);
            for (int i = 0; i < 20; ++i) {
                QVERIFY(game.record(answer(QStringLiteral("Sanne"), 0, {'x', 1 + i % 6, 3}, true, 2000 + i)));
                QCOMPARE(sender.waitingCount(), 22 + i);
            }
            // What another program reads while both stores are open: every committed answer.
            QProcess reader;
            reader.start(QStringLiteral("sqlite3"), {own, QStringLiteral("SELECT count(*) FROM answers")});
            QVERIFY(reader.waitForFinished(60000));
            QCOMPARE(reader.readAllStandardOutput().trimmed(), QByteArray("41"));
        }
        data.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", data);
        Raw raw(own);
        QCOMPARE(raw.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("41"));
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
    }

    // A program killed at a random moment while it records keeps every answer it had committed,
    // and the file stays whole for the next one.
    void killedWhileRecording() {
        QRandomGenerator random(2112);
        QStringList committed;
        for (int round = 0; round < 8; ++round) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            const QString player = QStringLiteral("Kind") + QString::number(round);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--record"), file(), player, QStringLiteral("0")});
            QVERIFY(child.waitForStarted());
            const int lines = random.bounded(1, 40);
            QByteArray out;
            while (out.count('\n') < lines && child.state() == QProcess::Running)
                if (child.waitForReadyRead(60000))
                    out += child.readAllStandardOutput();
            QThread::usleep(random.bounded(3000));
            child.kill();
            QVERIFY(child.waitForFinished());
            out += child.readAllStandardOutput();
            for (const QByteArray &n : out.split('\n'))
                if (!n.isEmpty())
                    committed << player + QLatin1Char('/') + QString::fromLatin1(n);
        }
        Raw raw(file());
        QCOMPARE(raw.rows(QStringLiteral("PRAGMA integrity_check")), QStringLiteral("ok"));
        const QStringList there =
            raw.rows(QStringLiteral("SELECT player || '/' || ms FROM answers")).split('|');
        for (const QString &c : committed)
            QVERIFY2(there.contains(c), qPrintable(c + QStringLiteral(" was committed and is lost")));
    }
};

int main(int argc, char **argv) {
    if (argc == 5 && qstrcmp(argv[1], "--record") == 0) {
        QCoreApplication app(argc, argv);
        return recordingChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                              QByteArray(argv[4]).toInt());
    }
    QCoreApplication app(argc, argv);
    TstProgressStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_progressstore.moc"
