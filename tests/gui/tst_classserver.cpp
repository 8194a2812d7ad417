// The record of every answer read from where it is kept: the account's own file, and a class's
// PostgreSQL server that holds what the file sent (the tests' own server, started by ./check).
// The same table of reads runs against both. Then what only the server does: an answer sent
// twice is kept once; the child's map takes the answers still waiting in the file; a server that
// is away or says no; and the sender, in its thread, from the file to the server.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "answerfixtures.h"
#include "classdatabase.h"
#include "store/classsender.h"
#include "store/classserver.h"
#include "store/progressstore.h"

using Progress::Fact;

namespace {
QStringList uidsOf(const QList<StoredAnswer> &answers) {
    QStringList uids;
    for (const StoredAnswer &x : answers)
        uids << x.uid;
    return uids;
}

// A port on 127.0.0.1 where nothing listens.
int closedPort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    bind(s, reinterpret_cast<sockaddr *>(&a), size);
    getsockname(s, reinterpret_cast<sockaddr *>(&a), &size);
    close(s);
    return ntohs(a.sin_port);
}
} // namespace

class TstClassServer : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_files = 0;

    // Where the reads go: the file, or the server after the file sent it all that it holds.
    struct Place {
        std::unique_ptr<ProgressStore> store;
        std::unique_ptr<ClassDatabase> database;
        std::unique_ptr<ClassServer> server;
        AnswerSource &source() { return server ? static_cast<AnswerSource &>(*server) : *store; }
        // What was recorded since reaches the server (when there is one).
        bool sync() {
            return !server ||
                   (server->send(store->waiting(100000)) && store->markSent(uidsOf(store->waiting(100000))));
        }
    };

    QString newFile() { return m_dir.filePath(QStringLiteral("progress%1.sqlite").arg(++m_files)); }

    // libpq's password file, as the computers of a school have it in their home folders: a line
    // per address and password (an empty password: no line).
    void usePasswords(const QList<std::pair<ServerAddress, QString>> &logins) {
        const QString pgpass = m_dir.filePath(QStringLiteral("pgpass"));
        QFile::remove(pgpass);
        QFile f(pgpass);
        QVERIFY(f.open(QIODevice::WriteOnly));
        for (const auto &[address, password] : logins)
            if (!password.isEmpty())
                f.write(QStringLiteral("%1:%2:%3:%4:%5\n")
                            .arg(address.host, QString::number(address.port), address.database, address.user,
                                 password)
                            .toUtf8());
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        qputenv("PGPASSFILE", QFile::encodeName(pgpass));
    }
    // A pupil's computer's login and the teacher's, with their passwords in the .pgpass file.
    std::pair<ServerAddress, ServerAddress> logins(ClassDatabase &database) {
        const ServerAddress pupil =
            database.address(database.role(QStringLiteral("pc"), database.computers()));
        const ServerAddress teacher =
            database.address(database.role(QStringLiteral("juf"), database.teachers()));
        usePasswords({{pupil, QStringLiteral("pc")}, {teacher, QStringLiteral("juf")}});
        return {pupil, teacher};
    }

    void usePassword(const ServerAddress &address, const QString &password) {
        usePasswords({{address, password}});
    }

    // The first column of every row of a progress file, read through a connection of the test's
    // own, joined by "|".
    static QString fileRows(const QString &file, const QString &sql) {
        QStringList out;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("raw"));
            db.setDatabaseName(file);
            if (!db.open())
                return QStringLiteral("error: ") + db.lastError().text();
            QSqlQuery q(db);
            if (!q.exec(sql))
                out << QStringLiteral("error: ") + q.lastError().text();
            while (q.next())
                out << q.value(0).toString();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("raw"));
        return out.join(QLatin1Char('|'));
    }

    // The place of a row of the table: skips the server's rows when there is no server.
    bool makePlace(Place &place) {
        QFETCH(bool, onServer);
        place.store = std::make_unique<ProgressStore>(newFile());
        place.store->setClock(fixedClock());
        if (!onServer)
            return true;
        if (!ClassDatabase::missing().isEmpty())
            return false;
        place.database = std::make_unique<ClassDatabase>();
        if (!place.database->ok())
            return false;
        place.server = std::make_unique<ClassServer>(place.database->address());
        place.server->setClock(fixedClock());
        return true;
    }

    void places() {
        QTest::addColumn<bool>("onServer");
        QTest::newRow("the file") << false;
        QTest::newRow("the class server") << true;
    }

  private Q_SLOTS:
    void reads_data() { places(); }
    // The reads of the map and of the view for grown-ups: the name in any spelling, the last
    // answers per fact, the players and their days, the figures per day, the hardest facts.
    void reads() {
        Place place;
        if (!makePlace(place))
            QSKIP(qPrintable(ClassDatabase::missing()));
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
            QVERIFY(place.store->record(a));
        QVERIFY(
            place.store->record(Answer{QStringLiteral("Pim"), {}, m66, QStringLiteral("36"), true, 1500}));
        QVERIFY(place.sync());
        AnswerSource &source = place.source();

        // The last three answers per fact, newest first, and the states they give.
        const auto last = source.lastAnswers(QStringLiteral("sAnNe"));
        QCOMPARE(last.size(), 3);
        QCOMPARE(last[f34].size(), 3);
        QCOMPARE(last[f34][0].ms, 1100);
        QCOMPARE(last[f34][2].ms, 900);
        QCOMPARE(last[m66].size(), 2);
        Progress::FactStates states;
        states.setHistory(last);
        QCOMPARE(states.state(f34), Progress::FactState::Known);
        QCOMPARE(states.state(f43), Progress::FactState::Nearly);
        QCOMPARE(states.state(m66), Progress::FactState::Practise);
        QCOMPARE(states.state(Fact{'x', 1, 1}), Progress::FactState::New);
        QVERIFY(source.lastAnswers(QStringLiteral("Niemand")).isEmpty());

        // The players, each once, and their days.
        const auto players = source.players();
        QCOMPARE(players.size(), 2);
        QCOMPARE(players[0].name, QStringLiteral("Pim"));
        QCOMPARE(players[0].days, (QList<QDate>{noon(-40).date(), noon().date()}));
        QCOMPARE(players[1].name.toLower(), QStringLiteral("sanne"));
        QCOMPARE(players[1].days, (QList<QDate>{noon(-2).date(), noon(-1).date(), noon().date()}));

        // Per day and kind: the share right and the median time.
        const auto days = source.days(QStringLiteral("Sanne"), '+');
        QCOMPARE(days.size(), 3);
        QCOMPARE(days[0].answers, 1);
        QCOMPARE(days[0].shareRight, 0.0);
        QCOMPARE(days[1].day, noon(-1).date());
        QCOMPARE(days[1].shareRight, 1.0);
        QCOMPARE(days[1].medianMs, (1200 + 6000) / 2);
        QCOMPARE(days[2].answers, 3);
        QCOMPARE(days[2].medianMs, 1000);
        QCOMPARE(source.days(QStringLiteral("Sanne"), 'x').first().shareRight, 0.0);

        // The hardest facts of the last 30 days: most wrong, then slowest; Pim's wrong answer
        // of 40 days ago no longer counts.
        const auto hard = source.hardestFacts(QStringLiteral("SANNE"));
        QCOMPARE(hard.size(), 3);
        QCOMPARE(hard[0].fact, m66);
        QCOMPARE(hard[0].wrong, 2);
        QCOMPARE(hard[1].fact, f34);
        QCOMPARE(hard[2].fact, f43);
        QCOMPARE(source.hardestFacts(QStringLiteral("Pim"), 5).size(), 1);
        QCOMPARE(source.hardestFacts(QStringLiteral("Sanne"), 1).size(), 1);
    }

    void erasePlayer_data() { places(); }
    // Erasing a player takes every answer of that child, whatever the spelling, and nothing else.
    void erasePlayer() {
        Place place;
        if (!makePlace(place))
            QSKIP(qPrintable(ClassDatabase::missing()));
        for (const QString &name : {QStringLiteral("Sanne"), QStringLiteral("sanne"), QStringLiteral("Pim"),
                                    QStringLiteral("Sanneke")})
            for (int i = 0; i < 3; ++i)
                QVERIFY(place.store->record(answer(name, -i, Fact{'+', 1 + i, 2}, i != 1, 900)));
        QVERIFY(place.sync());
        AnswerSource &source = place.source();
        QVERIFY(source.erase(QStringLiteral(" SANNE ")).complete());
        const auto players = source.players();
        QCOMPARE(players.size(), 2);
        QCOMPARE(players[0].name, QStringLiteral("Pim"));
        QCOMPARE(players[1].name, QStringLiteral("Sanneke"));
        QVERIFY(source.lastAnswers(QStringLiteral("Sanne")).isEmpty());
        QCOMPARE(source.days(QStringLiteral("Sanneke"), '+').size(), 3);
        QVERIFY(source.erase(QStringLiteral("Niemand")).complete());
        QCOMPARE(source.players().size(), 2);
    }

    // However often an answer is sent, and in whatever batches, the server keeps it once.
    void sentAnswerKeptOnce() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        ProgressStore store(newFile());
        for (int i = 0; i < 10; ++i)
            QVERIFY(store.record(
                answer(QStringLiteral("Sanne"), -(i % 3), Fact{'x', 1 + i % 6, 2}, true, 800 + i)));
        const QList<StoredAnswer> all = store.waiting(100);
        QCOMPARE(all.size(), 10);
        ClassServer server(database.address());
        QVERIFY(server.send(all.mid(0, 6)));
        QVERIFY(server.send(all.mid(0, 6)));
        QVERIFY(server.send(all.mid(4)));
        QVERIFY(server.send(all));
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("10"));
        QCOMPARE(database.rows(QStringLiteral("SELECT count(DISTINCT uid) FROM answers")),
                 QStringLiteral("10"));
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM player_days")), QStringLiteral("3"));
        QCOMPARE(server.lastOutcome(), ClassServer::Outcome::Done);
        // Sent as recorded: the time to the millisecond, the local day, the typed text.
        QCOMPARE(
            database.rows(QStringLiteral("SELECT to_char(played_at AT TIME ZONE 'UTC', "
                                         "'YYYY-MM-DD HH24:MI:SS.MS') || ' ' || played_on || ' ' || given "
                                         "FROM answers ORDER BY played_at LIMIT 1")),
            QStringLiteral("2026-12-14 12:00:00.802 2026-12-14 6"));
    }

    // The child's map reads the server and the answers still waiting in the file, newest
    // first; an answer that arrived but is not yet marked so counts once.
    void mapTakesWaitingAnswers() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        ProgressStore store(newFile());
        const Fact f{'+', 2, 5};
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), -2, f, false, 4000)));
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), -1, f, true, 3000)));
        ClassServer server(database.address(), &store);
        const QList<StoredAnswer> old = store.waiting(10);
        QVERIFY(server.send(old));
        QVERIFY(store.markSent(uidsOf(old)));
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, f, true, 2000)));
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, f, true, 1000)));
        QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, f, true, 500)));
        QVERIFY(server.send(store.waiting(1))); // arrived, not marked
        QCOMPARE(store.waitingCount(), 3);

        const auto last = server.lastAnswers(QStringLiteral("sanne"));
        QCOMPARE(last.size(), 1);
        QList<qint64> times;
        for (const Progress::Attempt &a : last[f])
            times << a.ms;
        QCOMPARE(times, (QList<qint64>{2000, 1000, 3000}));
        // Without the server, the file's answers alone, sent or not.
        ServerAddress away = database.address();
        away.port = closedPort();
        ClassServer offline(away, &store);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^class database .*: cannot connect")));
        const auto local = offline.lastAnswers(QStringLiteral("Sanne"));
        QCOMPARE(local[f].size(), 3);
        QCOMPARE(local[f].first().ms, 2000);
        QCOMPARE(local[f].last().ms, 3000);
        // Told that the server is away, the map does not try it, and shows the file's answers.
        ClassServer told(database.address(), &store);
        told.noteAway();
        QCOMPARE(told.lastAnswers(QStringLiteral("Sanne"))[f].first().ms, 2000);
        QCOMPARE(told.lastAnswers(QStringLiteral("Sanne"))[f].last().ms, 3000);
        QCOMPARE(told.lastOutcome(), ClassServer::Outcome::Unreachable);
        // Without the file, the server's answers alone.
        ClassServer alone(database.address());
        QCOMPARE(alone.lastAnswers(QStringLiteral("Sanne"))[f].size(), 3);
        QCOMPARE(alone.lastAnswers(QStringLiteral("Sanne"))[f].first().ms, 2000);
    }

    // The export from the server: the answer's id first, the rest as from the file.
    void exportCsv() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        ProgressStore store(newFile());
        const LocalZone zone("Europe/Amsterdam");
        const QString odd = QStringLiteral("Ann \"Bo\", de 2e");
        QVERIFY(store.record(answer(odd, 0, Fact{'x', 3, 4}, false, 2500, QStringLiteral("1,"))));
        QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 1, 1}, true, 900)));
        QVERIFY(store.record(answer(odd, -1, Fact{'+', 6, 5}, true, 1000, QStringLiteral("\"\n"))));
        const QList<StoredAnswer> all = store.waiting(10);
        ClassServer server(database.address());
        QList<ClassServer::Refusal> refused;
        QVERIFY(server.send(all, &refused));
        QCOMPARE(refused.size(), 0);
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        QVERIFY(server.exportCsv(QStringLiteral("ann \"bo\", DE 2E"), out));
        QCOMPARE(
            QString::fromUtf8(out.data()),
            QStringLiteral("uid,player,played_at,kind,a,b,given,correct,ms\r\n") + all[2].uid +
                QStringLiteral(",\"Ann \"\"Bo\"\", de 2e\",2026-12-15T13:00:01.000+01:00,\"'+\",6,5,"
                               "\"\"\"\n\",1,1000\r\n") +
                all[0].uid +
                QStringLiteral(",\"Ann \"\"Bo\"\", de 2e\",2026-12-16T13:00:02.500+01:00,\"x\",3,4,\"1,\",0,"
                               "2500\r\n"));
    }

    void outcomes_data() {
        QTest::addColumn<QString>("who");      // admin, computer, teacher, outsider, nobody
        QTest::addColumn<QString>("password"); // in the .pgpass file
        QTest::addColumn<bool>("schema");      // the set-up script ran
        QTest::addColumn<bool>("listening");
        QTest::addColumn<int>("sendOutcome"); // ClassServer::Outcome
        QTest::addColumn<int>("listed");      // players() of the class
        QTest::addColumn<int>("erased");      // AnswerSource::Erasure::Outcome on the server
        QTest::addColumn<int>("afterErase");  // ClassServer::Outcome
        using O = ClassServer::Outcome;
        using E = AnswerSource::Erasure::Outcome;
        // A pupil's computer adds answers, may not list the class (silently: the view does not
        // ask it) and may not erase; the teacher reads, erases, and adds what is played on the
        // teacher's computer.
        QTest::newRow("a computer, its password in .pgpass")
            << "computer"
            << "goed" << true << true << int(O::Done) << 0 << int(E::NotAllowed) << int(O::Done);
        QTest::newRow("the teacher") << "teacher"
                                     << "goed" << true << true << int(O::Done) << 1 << int(E::Done)
                                     << int(O::Done);
        QTest::newRow("a wrong password")
            << "computer"
            << "fout" << true << true << int(O::Refused) << 0 << int(E::Failed) << int(O::Refused);
        QTest::newRow("no password") << "computer"
                                     << "" << true << true << int(O::Refused) << 0 << int(E::Failed)
                                     << int(O::Refused);
        QTest::newRow("a role without rights")
            << "outsider"
            << "goed" << true << true << int(O::Refused) << 0 << int(E::Failed) << int(O::Refused);
        QTest::newRow("a role the server does not know")
            << "nobody"
            << "goed" << true << true << int(O::Refused) << 0 << int(E::Failed) << int(O::Refused);
        QTest::newRow("a database without the tables")
            << "admin"
            << "" << false << true << int(O::Refused) << 0 << int(E::Failed) << int(O::Refused);
        QTest::newRow("nobody listens")
            << "admin"
            << "" << true << false << int(O::Unreachable) << 0 << int(E::Failed) << int(O::Unreachable);
    }
    // A server that is away or says no: nothing arrives, the reads are empty, one Dutch message
    // names the server and says that the answers are kept, and no password is ever shown. What
    // each role may do: a role that may not erase erases nothing, here either.
    void outcomes() {
        QFETCH(QString, who);
        QFETCH(QString, password);
        QFETCH(bool, schema);
        QFETCH(bool, listening);
        QFETCH(int, sendOutcome);
        QFETCH(int, listed);
        QFETCH(int, erased);
        QFETCH(int, afterErase);
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database(schema);
        QVERIFY(database.ok());
        QString user = QString::fromLatin1(qgetenv("TARVIK_PG_USER"));
        if (who == QLatin1String("computer"))
            user = database.role(QStringLiteral("goed"), database.computers());
        else if (who == QLatin1String("teacher"))
            user = database.role(QStringLiteral("goed"), database.teachers());
        else if (who == QLatin1String("outsider"))
            user = database.role(QStringLiteral("goed"));
        else if (who == QLatin1String("nobody"))
            user = database.name() + QStringLiteral("_nobody");
        ServerAddress address = database.address(user);
        if (!listening)
            address.port = closedPort();
        usePassword(address, password);

        ProgressStore store(newFile());
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, Fact{'+', 1, 2}, true, 900)));
        // Sanne's answer is on the server already (another computer sent it), for the reads.
        if (schema)
            QVERIFY(ClassServer(database.address()).send(store.waiting(10)));
        ClassServer server(address);
        server.setHoldOffMs(0);
        QSignalSpy problems(&server, &ClassServer::problem);
        const bool done = sendOutcome == int(ClassServer::Outcome::Done);
        if (!done)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^class database .*: cannot ")));
        QCOMPARE(server.send(store.waiting(10)), done);
        QCOMPARE(int(server.lastOutcome()), sendOutcome);
        QCOMPARE(server.players().size(), listed);
        QCOMPARE(problems.size(), done ? 0 : 1);
        if (!done) {
            const QString message = problems.first().first().toString();
            QVERIFY2(message.contains(address.display()), qPrintable(message));
            QVERIFY2(message.contains(QStringLiteral("bewaart de antwoorden op deze computer")),
                     qPrintable(message));
            QVERIFY(!message.contains(QStringLiteral("goed")) && !message.contains(QStringLiteral("fout")));
        }
        // Only the teacher's role erases on the server; where it does not, the file keeps its
        // answers.
        using E = AnswerSource::Erasure::Outcome;
        if (erased == int(E::NotAllowed))
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^class database .*: this role "
                                                                   "may not erase")));
        else if (erased != int(E::Done) && done)
            QTest::ignoreMessage(QtWarningMsg,
                                 QRegularExpression(QStringLiteral("^class database .*: cannot erase")));
        ClassServer eraser(address, &store);
        eraser.setHoldOffMs(0);
        QSignalSpy eraserProblems(&eraser, &ClassServer::problem);
        const AnswerSource::Erasure erasure = eraser.erase(QStringLiteral("Sanne"));
        QCOMPARE(int(erasure.server), erased);
        QCOMPARE(erasure.local, erased == int(E::Done) ? E::Done : E::NotAsked);
        QCOMPARE(int(eraser.lastOutcome()), afterErase);
        QCOMPARE(eraserProblems.size(), afterErase == int(ClassServer::Outcome::Done) ? 0 : 1);
        QCOMPARE(store.players().size(), erased == int(E::Done) ? 0 : 1);
        if (schema && listening)
            QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers")),
                     erased == int(E::Done) ? QStringLiteral("0") : QStringLiteral("1"));
        qunsetenv("PGPASSFILE");
    }

    // A pupil's computer reads one child's map by name and nothing of the class: it cannot read
    // the class, and asking for the players gives nothing without a message for the child.
    void computerReadsOneChild() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        const auto [pupil, teacher] = logins(database);
        ProgressStore store(newFile());
        const Fact f{'x', 3, 4};
        for (int i = 0; i < 4; ++i)
            QVERIFY(store.record(
                answer(i % 2 ? QStringLiteral("Sanne") : QStringLiteral("Pim"), -i, f, true, 1000 + i)));
        ClassServer computer(pupil);
        QSignalSpy problems(&computer, &ClassServer::problem);
        QVERIFY(computer.send(store.waiting(10)));
        QVERIFY(!computer.canReadClass());
        const auto last = computer.lastAnswers(QStringLiteral(" SANNE"));
        QCOMPARE(last.size(), 1);
        QCOMPARE(last[f].size(), 2);
        QCOMPARE(last[f].first().ms, 1001);
        QVERIFY(computer.players().isEmpty());
        QCOMPARE(problems.size(), 0);
        QCOMPARE(computer.lastOutcome(), ClassServer::Outcome::Done);
        ClassServer juf(teacher);
        QVERIFY(juf.canReadClass());
        QCOMPARE(juf.players().size(), 2);
        qunsetenv("PGPASSFILE");
    }

    // Among ten answers one the server refuses (played three days ahead of its clock: the
    // computer's clock is wrong): the nine arrive, the one is set aside in the file with the
    // server's reason, and the child is not told that the server is away.
    void refusedAnswerSetAside() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        const ServerAddress pupil = logins(database).first;
        ProgressStore store(newFile());
        const QDateTime now = QDateTime::currentDateTimeUtc();
        for (int i = 0; i < 10; ++i) {
            Answer x = answer(QStringLiteral("Sanne"), 0, Fact{'+', 1 + i % 6, 2}, true, 100 * i);
            x.playedAt = i == 6 ? now.addDays(3) : now.addSecs(i - 60);
            QVERIFY(store.record(x));
        }
        const QString bad = store.waiting(10).at(6).uid;
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^class database .*: refused 1 ")));
        ClassSender sender(pupil, store.file(), 50);
        QSignalSpy rounds(&sender, &ClassSender::roundDone);
        QSignalSpy problems(&sender, &ClassSender::problem);
        QSignalSpy aways(&sender, &ClassSender::away);
        QTRY_VERIFY_WITH_TIMEOUT(!rounds.isEmpty(), 30000);
        QCOMPARE(rounds.first().at(0).toInt(), 9);
        QCOMPARE(rounds.first().at(1).toInt(), 0);
        QCOMPARE(store.waitingCount(), 0);
        QCOMPARE(store.refusedCount(), 1);
        QCOMPARE(problems.size(), 0);
        QCOMPARE(aways.size(), 0);
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("9"));
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers WHERE played_at > now()")),
                 QStringLiteral("0"));
        // The reason, as the server gave it, beside the refused answer.
        const QString reason =
            fileRows(store.file(),
                     QStringLiteral("SELECT uid || ' ' || refused FROM answers WHERE refused IS NOT NULL"));
        QVERIFY2(reason.startsWith(bad + QStringLiteral(" 23514: an answer played at ")) &&
                     reason.endsWith(QStringLiteral(" lies in the future")),
                 qPrintable(reason));
        QCOMPARE(fileRows(store.file(), QStringLiteral("SELECT count(*) FROM answers WHERE sent = 1")),
                 QStringLiteral("9"));
        qunsetenv("PGPASSFILE");
    }

    // A child erased by the teacher while an answer still waits in another account's file: that
    // account's sender drops it before it sends, so the child comes back neither on the server
    // nor in that file; an answer played after the erase does arrive.
    void erasedChildLeavesOtherFiles() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        const auto [pupil, teacher] = logins(database);
        ProgressStore here(newFile());
        QVERIFY(here.record(answer(QStringLiteral("Sanne"), -1, Fact{'+', 1, 2}, true, 900)));
        QVERIFY(ClassServer(pupil).send(here.waiting(10)));
        // The second account's file: Sanne played there too, and Pim; nothing sent yet.
        ProgressStore there(newFile());
        QVERIFY(there.record(answer(QStringLiteral("sanne "), 0, Fact{'+', 2, 2}, true, 800)));
        QVERIFY(there.record(answer(QStringLiteral("Pim"), 0, Fact{'+', 2, 3}, true, 700)));

        ClassServer juf(teacher, &here);
        QVERIFY(juf.erase(QStringLiteral("SANNE")).complete());
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("0"));

        ClassSender sender(pupil, there.file(), 50);
        QSignalSpy rounds(&sender, &ClassSender::roundDone);
        QTRY_VERIFY_WITH_TIMEOUT(!rounds.isEmpty(), 30000);
        QCOMPARE(rounds.first().at(0).toInt(), 1);
        QCOMPARE(database.rows(QStringLiteral("SELECT string_agg(player, ',') FROM answers")),
                 QStringLiteral("Pim"));
        QCOMPARE(fileRows(there.file(), QStringLiteral("SELECT group_concat(player) FROM answers")),
                 QStringLiteral("Pim"));
        QCOMPARE(database.rows(QStringLiteral("SELECT string_agg(player, ',') FROM players")),
                 QStringLiteral("Pim"));

        // Sanne plays again after the erase: that answer is hers, and it arrives.
        connect(&there, &ProgressStore::recorded, &sender, &ClassSender::sendSoon);
        QVERIFY(there.record(Answer{QStringLiteral("Sanne"), QDateTime::currentDateTimeUtc().addSecs(1),
                                    Fact{'x', 2, 2}, QStringLiteral("4"), true, 600}));
        QTRY_VERIFY_WITH_TIMEOUT(rounds.size() >= 2 && there.waitingCount() == 0, 30000);
        QCOMPARE(database.rows(QStringLiteral("SELECT string_agg(player, ',' ORDER BY player) FROM answers")),
                 QStringLiteral("Pim,Sanne"));
        qunsetenv("PGPASSFILE");
    }

    // The sender sends what the file held before it started and what is recorded after, in its
    // own thread; each answer arrives once and is marked sent in the file.
    void senderSendsEverything() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        ProgressStore store(newFile());
        for (int i = 0; i < 700; ++i) // more than a batch
            QVERIFY(store.record(
                answer(QStringLiteral("Sanne"), 0, Fact{'+', 1 + i % 6, 1 + i / 6 % 6}, true, i)));
        ClassSender sender(database.address(), store.file(), 50);
        QSignalSpy rounds(&sender, &ClassSender::roundDone);
        connect(&store, &ProgressStore::recorded, &sender, &ClassSender::sendSoon);
        for (int i = 0; i < 30; ++i)
            QVERIFY(store.record(answer(QStringLiteral("Pim"), 0, Fact{'x', 2, 3}, i % 2, 1000 + i)));
        QTRY_VERIFY_WITH_TIMEOUT(
            !rounds.isEmpty() && rounds.last().at(1).toInt() == 0 && store.waitingCount() == 0, 60000);
        QCOMPARE(database.rows(QStringLiteral("SELECT count(*) FROM answers")), QStringLiteral("730"));
        QCOMPARE(database.rows(
                     QStringLiteral("SELECT player || count(*) FROM answers GROUP BY player ORDER BY 1")),
                 QStringLiteral("Pim30|Sanne700"));
    }

    // A sender whose server is away keeps every answer in the file and says so once.
    void senderKeepsAnswersWhileAway() {
        ProgressStore store(newFile());
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, Fact{'+', 1, 2}, true, 900)));
        ServerAddress away;
        away.host = QStringLiteral("127.0.0.1");
        away.port = closedPort();
        away.database = QStringLiteral("klas");
        away.sslMode = QStringLiteral("disable");
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^class database .*: cannot connect")));
        ClassSender sender(away, store.file(), 20);
        QSignalSpy problems(&sender, &ClassSender::problem);
        QSignalSpy rounds(&sender, &ClassSender::roundDone);
        QSignalSpy aways(&sender, &ClassSender::away);
        connect(&store, &ProgressStore::recorded, &sender, &ClassSender::sendSoon);
        QVERIFY(store.record(answer(QStringLiteral("Sanne"), 0, Fact{'+', 2, 2}, true, 900)));
        QTRY_VERIFY(rounds.size() >= 4);
        QVERIFY(aways.size() >= rounds.size()); // each failed round says so before it ends
        QCOMPARE(problems.size(), 1);
        QVERIFY(problems.first().first().toString().contains(QStringLiteral("niet bereikbaar")));
        QCOMPARE(rounds.last().at(0).toInt(), 0);
        QCOMPARE(store.waitingCount(), 2);
    }

    // A damaged file is the game's to move aside (its store tells the player); the sender leaves
    // it where it is.
    void senderLeavesDamagedFileToTheGame() {
        const QString file = newFile();
        QFile damaged(file);
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        const QByteArray bytes(8192, 'x');
        damaged.write(bytes);
        damaged.close();
        ServerAddress away;
        away.host = QStringLiteral("127.0.0.1");
        away.port = closedPort();
        away.database = QStringLiteral("klas");
        // Each of the round's three reads (the names to ask the server about, the waiting answers
        // and their count): the file is damaged, and so it cannot be opened.
        for (int i = 0; i < 6; ++i)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("damaged|cannot open")));
        ClassSender sender(away, file, 20);
        QSignalSpy rounds(&sender, &ClassSender::roundDone);
        QVERIFY(rounds.wait());
        QFile again(file);
        QVERIFY(again.open(QIODevice::ReadOnly));
        QCOMPARE(again.readAll(), bytes);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("*.broken-*")}), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstClassServer)
#include "tst_classserver.moc"
