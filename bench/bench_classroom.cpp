// The class database at the size of a whole school: 1,000 pupils, 50 answers a day each, every
// school day (Monday to Friday) of a year of 200, about 10 million answers on the PostgreSQL
// server. Measured as the user meets them, through ClassServer and the real windows:
//   - the child's map of one pupil (lastAnswers, and the ProgressMap window),
//   - the grown-ups' view of the class (players, the first player's days and hardest facts, and
//     the GrownUpsView window, shown and painted on the offscreen platform),
//   each on a new ClassServer (a new connection, signed in with a password) and on one already
//   connected, as the median and the maximum of several runs;
//   - 10,000 answers waiting in a progress file sent by ClassSender, from its construction until
//     its round says nothing waits, and the same number sent with ClassServer::send in batches
//     of 500;
// and then the server's plans of the reads (EXPLAIN (ANALYZE, BUFFERS)).
//
// The server is the tests' own kind (tests/pg/cluster.sh), started by the caller, so that the
// filled database outlives one run:
//   eval "$(bash tests/pg/cluster.sh start | sed 's/^/export /')"
//   build/bench/bench/bench_classroom            # fills tarvik_bench_10m the first time
//   bash tests/pg/cluster.sh stop "$TARVIK_PG_DIR"
// Without TARVIK_PG_PORT it says so and measures nothing. The database tarvik_bench_10m is filled
// once (a few minutes) and kept; --refill fills it again. It is filled under another name and
// renamed when complete, so a fill broken off is never taken for a filled database. The
// answers are written server-side in one INSERT ... SELECT from generate_series, before the
// indexes and with the answers' triggers switched off (the key is written as the server would make
// it); the set-up script, run again afterwards, makes the indexes, and the players and their days
// are filled from the answers in one pass each. Then VACUUM ANALYZE, as autovacuum leaves a table
// that has stood a while.
//
// The year ends three weeks before the fill, so that the sent answers, played on the school days
// after it, lie in the server's past (it refuses an answer played more than a day ahead of its
// clock). The sent answers are played by the last class's
// 25 pupils (not those whose map and view are read); they are erased again after each run, and
// the table vacuumed, so a run leaves the database as it found it.
// The roles tarvik_bench_computer and tarvik_bench_teacher (with a password, in the set-up
// script's roles of the database, tarvik_bench_10m_computer and _teacher) are made on the server
// when missing; the password reaches libpq through a
// PGPASSFILE of this run.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariant>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchutil.h"
#include "core/progress/facts.h"
#include "core/progress/serveraddress.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "progresswindows.h"
#include "store/classsender.h"
#include "store/classserver.h"
#include "store/playersettings.h"
#include "store/progressstore.h"

namespace {
const QString kDatabase = QStringLiteral("tarvik_bench_10m");
const QString kFilling = kDatabase + QStringLiteral("_filling");
const QString kComputer = QStringLiteral("tarvik_bench_computer");
const QString kTeacher = QStringLiteral("tarvik_bench_teacher");
const QString kPassword = QStringLiteral("dobbelsteen");
constexpr int kRuns = 15;
constexpr int kSendRuns = 3;
constexpr int kSent = 10000;

// The pupil whose map is opened: one in the middle of the school.
const QString kMapPupil = QStringLiteral("Leerling 0500");

// The answers: row i of the year is day i / 50,000; in a day, class c (25 pupils) plays its
// 50 sums in a slot of its own, 10 minutes after the class before, every pupil of the class at
// the same time (so that a pupil's answers of a day lie among the class's, as they arrive). A
// sum takes about 20 s; the pupils differ in how often they err, and larger sums go wrong more
// often; most answers take 1 to 3 s, none less than 0.5 s nor more than 10 s.
const char *const kFillAnswers = R"SQL(
INSERT INTO answers (uid, player, player_key, played_at, played_on, kind, a, b, given, correct, ms)
SELECT gen_random_uuid(), name, lower(name),
       (day + time '08:30' + c * interval '10 minutes' + n * interval '20 seconds'
        + jitter * interval '15 seconds') AT TIME ZONE 'Europe/Amsterdam',
       day, kind, a, b,
       (CASE WHEN ok THEN result WHEN off < 0.5 AND result > 1 THEN result - 1 ELSE result + 1 END)::text,
       ok::int, 500 + floor(9500 * speed * speed * speed)::int
FROM (SELECT *, 'Leerling ' || to_char(pupil, 'FM0000') AS name,
             CASE kind WHEN '+' THEN a + b ELSE a * b END AS result,
             wrongness >= 0.02 + (pupil % 7) * 0.015
                          + CASE kind WHEN '+' THEN (a + b) / 150.0 ELSE a * b / 250.0 END AS ok
      FROM (SELECT (ARRAY(SELECT d::date FROM generate_series(current_date - 420, current_date - 21,
                                                              interval '1 day') AS d
                          WHERE extract(isodow FROM d) < 6 ORDER BY d DESC LIMIT 200))[200 - i / 50000] AS day,
                   i % 50000 / 1250 AS c, i % 50000 / 25 % 50 AS n, i % 50000 / 1250 * 25 + i % 25 + 1 AS pupil,
                   CASE WHEN random() < 0.5 THEN '+' ELSE 'x' END AS kind,
                   (1 + floor(random() * 6))::smallint AS a, (1 + floor(random() * 6))::smallint AS b,
                   random() AS wrongness, random() AS off, random() AS speed, random() AS jitter
            FROM generate_series(0, 9999999) AS i) AS drawn) AS answer
)SQL";

class QuietDialogs : public Dialogs {
  public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// The administrator's connection to a database of the server.
QSqlDatabase admin(const QString &database) {
    const QString name = QStringLiteral("bench-admin-") + database;
    if (!QSqlDatabase::contains(name)) {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), name);
        db.setHostName(QString::fromLatin1(qgetenv("TARVIK_PG_HOST")));
        db.setPort(qEnvironmentVariableIntValue("TARVIK_PG_PORT"));
        db.setDatabaseName(database);
        db.setUserName(QString::fromLatin1(qgetenv("TARVIK_PG_USER")));
        if (!db.open())
            qFatal("cannot reach the server: %s", qPrintable(db.lastError().text()));
    }
    return QSqlDatabase::database(name, false);
}
void closeAdmin(const QString &database) {
    const QString name = QStringLiteral("bench-admin-") + database;
    if (QSqlDatabase::contains(name)) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
}

QSqlQuery run(const QString &database, const QString &sql) {
    QSqlQuery q(admin(database));
    if (!q.exec(sql))
        qFatal("%s\nfailed: %s", qPrintable(sql.left(300)), qPrintable(q.lastError().text()));
    return q;
}
QString value(const QString &database, const QString &sql) {
    QSqlQuery q = run(database, sql);
    return q.next() ? q.value(0).toString() : QString();
}

// Runs SQL in the database and says in a row how long it took.
void step(const QString &database, const QString &what, const QString &sql) {
    std::fprintf(stderr, "bench_classroom: %s ...\n", qPrintable(what));
    QElapsedTimer t;
    t.start();
    run(database, sql);
    bench::row(QStringLiteral("fill: ") + what,
               QString::number(t.elapsed() / 1000.0, 'f', 1) + QStringLiteral(" s"), QStringLiteral("-"));
}

QString setUpScript() {
    QFile sql(QStringLiteral(TARVIK_SOURCE_DIR "/packaging/classroom.sql"));
    if (!sql.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(sql.fileName()));
    return QString::fromUtf8(sql.readAll());
}

void fill(const QString &maintenance) {
    run(maintenance, QStringLiteral("DROP DATABASE IF EXISTS ") + kFilling + QStringLiteral(" WITH (FORCE)"));
    run(maintenance, QStringLiteral("CREATE DATABASE ") + kFilling);
    const QString script = setUpScript();
    run(kFilling, script);
    run(kFilling, QStringLiteral("SET maintenance_work_mem = '1GB'; SET work_mem = '256MB'"));
    // The table alone, without its key and indexes, and without the triggers' work per answer.
    run(kFilling, QStringLiteral("DROP INDEX IF EXISTS answers_fact, answers_day, answers_days, answers_time;"
                                 " ALTER TABLE answers DROP CONSTRAINT answers_pkey;"
                                 " ALTER TABLE answers DISABLE TRIGGER answers_note_day;"
                                 " ALTER TABLE answers DISABLE TRIGGER answers_arrive"));
    step(kFilling, QStringLiteral("10,000,000 answers, INSERT ... SELECT"),
         QString::fromLatin1(kFillAnswers));
    step(kFilling, QStringLiteral("the key (uid)"),
         QStringLiteral("ALTER TABLE answers ADD PRIMARY KEY (uid)"));
    // The set-up script again: its three indexes.
    step(kFilling, QStringLiteral("classroom.sql again: indexes"), script);
    // What the triggers would have noted: each player's days, and each player by the first name.
    step(kFilling, QStringLiteral("player_days and players"),
         QStringLiteral(
             "INSERT INTO player_days (player_key, played_on, player)"
             " SELECT DISTINCT ON (player_key, played_on) player_key, played_on, player FROM answers"
             " ORDER BY player_key, played_on, played_at, uid;"
             " INSERT INTO players (player_key, player, first_seen)"
             " SELECT DISTINCT ON (player_key) player_key, player, played_at FROM answers"
             " ORDER BY player_key, played_at, uid"));
    run(kFilling, QStringLiteral("ALTER TABLE answers ENABLE TRIGGER answers_note_day;"
                                 " ALTER TABLE answers ENABLE TRIGGER answers_arrive"));
    step(kFilling, QStringLiteral("VACUUM ANALYZE"),
         QStringLiteral("VACUUM ANALYZE answers, player_days, players"));
    run(kFilling, QStringLiteral("CHECKPOINT"));
    closeAdmin(kFilling);
    run(maintenance,
        QStringLiteral("ALTER DATABASE ") + kFilling + QStringLiteral(" RENAME TO ") + kDatabase);
    // The roles are named after the database: the script once more under the final name gives
    // its roles the rights, and the roles of the filling name go.
    run(kDatabase, script);
    run(kDatabase, QStringLiteral("DROP OWNED BY %1_computer, %1_teacher; DROP ROLE %1_computer, %1_teacher")
                       .arg(kFilling));
    closeAdmin(kDatabase);
}

ServerAddress addressOf(const QString &user) {
    ServerAddress a;
    a.host = QString::fromLatin1(qgetenv("TARVIK_PG_HOST"));
    a.port = qEnvironmentVariableIntValue("TARVIK_PG_PORT");
    a.database = kDatabase;
    a.user = user;
    a.sslMode = QStringLiteral("disable");
    return a;
}

struct Times {
    std::vector<double> ms;
    double median() const {
        std::vector<double> t = ms;
        std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
        return t[t.size() / 2];
    }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
    QString text() const {
        return QString::number(median(), 'f', 1) + QStringLiteral(", max ") + QString::number(max(), 'f', 1) +
               QStringLiteral(" ms");
    }
};

Times timed(int runs, const std::function<void()> &f) {
    Times t;
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        f();
        t.ms.push_back(clock.nsecsElapsed() / 1e6);
    }
    return t;
}

// A new ClassServer, as the reads of a window opening on a server not yet reached.
std::unique_ptr<ClassServer> server(const ServerAddress &address, ProgressStore *local,
                                    const QDateTime &now) {
    auto s = std::make_unique<ClassServer>(address, local);
    s->setClock([now] { return now; });
    return s;
}

// kSent answers of the last class's 25 pupils (0976 to 1000) on the school days after
// `lastDay`, recorded in a new progress file; its name.
QString waitingFile(const QTemporaryDir &dir, const QDate &lastDay, int run) {
    const QString file = dir.filePath(QStringLiteral("waiting-%1.sqlite").arg(run));
    ProgressStore store(file);
    QRandomGenerator random(run + 1);
    QList<Answer> answers;
    QDate day = lastDay;
    for (int i = 0; i < kSent; ++i) {
        if (i % (25 * 50) == 0)
            do
                day = day.addDays(1);
            while (day.dayOfWeek() > 5);
        const int pupil = 976 + i % 25, n = i % (25 * 50) / 25;
        const Progress::Fact fact{random.bounded(2) ? 'x' : '+', 1 + int(random.bounded(6)),
                                  1 + int(random.bounded(6))};
        const bool right = random.bounded(10) != 0;
        const int result = fact.kind == '+' ? fact.a + fact.b : fact.a * fact.b;
        answers.append(Answer{QStringLiteral("Leerling %1").arg(pupil, 4, 10, QLatin1Char('0')),
                              QDateTime(day, QTime(10, 0).addSecs(20 * n + i % 25), Qt::UTC), fact,
                              QString::number(right ? result : result + 1), right,
                              500 + qint64(random.bounded(9500))});
    }
    if (!store.record(answers))
        qFatal("cannot record the answers to send");
    return file;
}

// Erases the sent answers and their days again.
void eraseSent(const QDate &lastDay) {
    const QString after = QStringLiteral("'") + lastDay.toString(Qt::ISODate) + QStringLiteral("'");
    run(kDatabase, QStringLiteral("DELETE FROM answers WHERE player_key IN (SELECT 'leerling ' || to_char(p, "
                                  "'FM0000') FROM generate_series(976, 1000) AS p) AND played_on > ") +
                       after + QStringLiteral("; DELETE FROM player_days WHERE played_on > ") + after);
}

void explain(const QString &what, const QString &sql) {
    std::printf("\n-- %s\n%s\n", qPrintable(what), qPrintable(sql));
    QSqlQuery q = run(kDatabase, QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + sql);
    while (q.next())
        std::printf("%s\n", qPrintable(q.value(0).toString()));
    std::fflush(stdout);
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const bool refill = app.arguments().contains(QStringLiteral("--refill"));
    if (qEnvironmentVariableIsEmpty("TARVIK_PG_PORT")) {
        std::fprintf(stderr, "bench_classroom: no server: start one with\n"
                             "  eval \"$(bash tests/pg/cluster.sh start | sed 's/^/export /')\"\n");
        bench::row(QStringLiteral("class database, 10 million answers"), QStringLiteral("no server"),
                   QStringLiteral("TARVIK_PG_PORT unset"));
        return 0;
    }
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
        qFatal("Qt's QPSQL driver is missing (Debian: libqt6sql6-psql)");
    const QString maintenance = QString::fromLatin1(qgetenv("TARVIK_PG_DB"));

    const bool filled =
        value(maintenance, QStringLiteral("SELECT count(*) FROM pg_database WHERE datname = '") + kDatabase +
                               QStringLiteral("'")) == QLatin1String("1");
    if (!filled || refill) {
        run(maintenance,
            QStringLiteral("DROP DATABASE IF EXISTS ") + kDatabase + QStringLiteral(" WITH (FORCE)"));
        fill(maintenance);
    }
    std::fprintf(
        stderr, "bench_classroom: %s answers in %s\n",
        qPrintable(value(kDatabase, QStringLiteral("SELECT reltuples::bigint FROM pg_class WHERE relname = "
                                                   "'answers'"))),
        qPrintable(kDatabase));

    // The roles of a computer and of the teacher, signing in with a password as at a school.
    for (const auto &[role, group] : {std::pair{kComputer, QString(kDatabase + QStringLiteral("_computer"))},
                                      std::pair{kTeacher, QString(kDatabase + QStringLiteral("_teacher"))}})
        run(maintenance,
            QStringLiteral("DO $$ BEGIN IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = '%1') THEN"
                           " CREATE ROLE %1 LOGIN PASSWORD '%2'; END IF; END $$; GRANT %3 TO %1")
                .arg(role, kPassword, group));
    QTemporaryDir dir;
    const QString passFile = dir.filePath(QStringLiteral("pgpass"));
    {
        QFile pass(passFile);
        if (!pass.open(QIODevice::WriteOnly) ||
            pass.write(
                QStringLiteral("*:*:*:%1:%3\n*:*:*:%2:%3\n").arg(kComputer, kTeacher, kPassword).toUtf8()) <
                0)
            qFatal("cannot write %s", qPrintable(passFile));
        pass.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    qputenv("PGPASSFILE", passFile.toLocal8Bit());
    const ServerAddress computer = addressOf(kComputer), teacher = addressOf(kTeacher);

    // "The last 30 days" end with the filled year, however long ago it was filled.
    const QDate lastDay = QDate::fromString(
        value(kDatabase, QStringLiteral("SELECT max(played_on) FROM player_days")), Qt::ISODate);
    const QDateTime now(lastDay.addDays(1), QTime(7, 0), Qt::UTC);
    eraseSent(lastDay); // of a run broken off

    Look::registerFontSubstitutes();
    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session(dialogs, sound, player, links, AppPaths::ProgramFolder(QStringLiteral(TARVIK_APP_DIR)),
                    Look(1.5));
    PlayerSettings settings;
    settings.setPlayerName(kMapPupil);
    // The computer's own file, open, with nothing of the pupil waiting in it.
    ProgressStore local(dir.filePath(QStringLiteral("progress.sqlite")));
    local.waitingCount();

    // The child's map. The first of the process also loads the driver and libpq.
    QElapsedTimer clock;
    clock.start();
    {
        const auto s = server(computer, &local, now);
        if (s->lastAnswers(kMapPupil).size() != 72)
            qFatal("the map of %s does not have 72 facts", qPrintable(kMapPupil));
    }
    const double mapFirst = clock.nsecsElapsed() / 1e6;
    const Times mapCold = timed(kRuns, [&] { server(computer, &local, now)->lastAnswers(kMapPupil); });
    const auto mapServer = server(computer, &local, now);
    mapServer->lastAnswers(kMapPupil);
    const Times mapWarm = timed(kRuns, [&] { mapServer->lastAnswers(kMapPupil); });
    bench::openMap(session, settings, *mapServer); // the window's first paint of the process: not measured
    const Times mapWindowCold = timed(kRuns, [&] {
        const auto s = server(computer, &local, now);
        bench::openMap(session, settings, *s);
    });
    const Times mapWindowWarm = timed(kRuns, [&] { bench::openMap(session, settings, *mapServer); });

    // The grown-ups' view: the players, the first one's days of sums and hardest facts.
    const auto readView = [](ClassServer &s) {
        const QList<AnswerSource::PlayerDays> players = s.players();
        if (players.size() != 1000)
            qFatal("the view read %d players", int(players.size()));
        s.days(players.first().name, '+');
        s.hardestFacts(players.first().name);
    };
    clock.start();
    readView(*server(teacher, nullptr, now));
    const double viewFirst = clock.nsecsElapsed() / 1e6;
    const Times viewCold = timed(kRuns, [&] { readView(*server(teacher, nullptr, now)); });
    const auto viewServer = server(teacher, nullptr, now);
    readView(*viewServer);
    const Times viewWarm = timed(kRuns, [&] { readView(*viewServer); });
    const Times playersWarm = timed(kRuns, [&] { viewServer->players(); });
    const Times daysWarm = timed(kRuns, [&] { viewServer->days(QStringLiteral("Leerling 0001"), '+'); });
    const Times hardestWarm =
        timed(kRuns, [&] { viewServer->hardestFacts(QStringLiteral("Leerling 0001")); });
    clock.start();
    bench::openView(session, *viewServer); // the chart module's first load
    const double viewWindowFirst = clock.nsecsElapsed() / 1e6;
    const Times viewWindowCold = timed(kRuns, [&] {
        const auto s = server(teacher, nullptr, now);
        bench::openView(session, *s);
    });
    const Times viewWindowWarm = timed(kRuns, [&] { bench::openView(session, *viewServer); });

    // 10,000 waiting answers sent by the sender's thread, from its start until nothing waits.
    Times sender;
    for (int r = 0; r < kSendRuns; ++r) {
        const QString file = waitingFile(dir, lastDay, r);
        QEventLoop loop;
        QElapsedTimer t;
        double took = -1;
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
        t.start();
        {
            ClassSender s(computer, file);
            int arrived = 0;
            QObject::connect(&s, &ClassSender::roundDone, &loop, [&](int count, int waiting) {
                arrived += count;
                if (waiting == 0) {
                    if (arrived != kSent)
                        qFatal("the server took %d of the %d answers", arrived, kSent);
                    took = t.nsecsElapsed() / 1e6;
                    loop.quit();
                }
            });
            QObject::connect(&s, &ClassSender::problem, &loop,
                             [](const QString &message) { qFatal("the sender: %s", qPrintable(message)); });
            guard.start(120000);
            loop.exec();
        }
        if (took < 0)
            qFatal("the sender did not send the %d answers in 2 minutes", kSent);
        sender.ms.push_back(took);
        eraseSent(lastDay);
    }
    // The same number with ClassServer::send, in the sender's batches of 500, on one connection.
    Times direct;
    for (int r = 0; r < kSendRuns; ++r) {
        ProgressStore store(waitingFile(dir, lastDay, kSendRuns + r));
        const QList<StoredAnswer> all = store.waiting(kSent);
        const auto s = server(computer, nullptr, now);
        QElapsedTimer t;
        t.start();
        QList<ClassServer::Refusal> refused;
        for (qsizetype i = 0; i < all.size(); i += 500)
            if (!s->send(all.mid(i, 500), &refused) || !refused.isEmpty())
                qFatal("send failed, or the server refused answers");
        direct.ms.push_back(t.nsecsElapsed() / 1e6);
        eraseSent(lastDay);
    }
    // One answer recorded (commit and sync), as the game does at OK, while the sender's thread
    // sends each one as it comes: 300 answers one after the other, so that the sender is always
    // at work on the same file, the worst case of a game (a child answers every few seconds).
    Times recordSending;
    {
        const QString file = dir.filePath(QStringLiteral("playing.sqlite"));
        ProgressStore store(file);
        int n = 0;
        const auto answer = [&] {
            const Progress::Fact fact{n % 2 ? 'x' : '+', 1 + n % 6, 1 + n / 6 % 6};
            const int result = fact.kind == '+' ? fact.a + fact.b : fact.a * fact.b;
            ++n;
            return Answer{QStringLiteral("Leerling 0999"),
                          QDateTime(lastDay.addDays(1), QTime(11, 0).addSecs(n), Qt::UTC),
                          fact,
                          QString::number(result),
                          true,
                          1500};
        };
        if (!store.record(answer())) // the file made before the sender starts, as in a game
            qFatal("cannot record");
        ClassSender s(computer, file);
        QObject::connect(&store, &ProgressStore::recorded, &s, &ClassSender::sendSoon);
        recordSending = timed(300, [&] {
            if (!store.record(answer()))
                qFatal("cannot record");
            QCoreApplication::processEvents();
        });
        QElapsedTimer waited;
        waited.start();
        while (store.waitingCount() > 0 && !waited.hasExpired(120000))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        if (store.waitingCount() > 0)
            qFatal("the sender did not send the answers of the game");
    }
    eraseSent(lastDay);
    if (value(kDatabase, QStringLiteral("SELECT count(*) FROM answers WHERE played_on > '") +
                             lastDay.toString(Qt::ISODate) + QStringLiteral("'")) != QLatin1String("0"))
        qFatal("the sent answers were not erased");
    run(kDatabase, QStringLiteral("VACUUM (INDEX_CLEANUP ON) answers, player_days"));

    const auto ms = [](double v) { return bench::ms(v); };
    bench::row(QStringLiteral("map of one pupil, first read of the process"), ms(mapFirst),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("map of one pupil, new connection"), mapCold.text(),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("map of one pupil, connected"), mapWarm.text(), QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("map window shown, new connection"), mapWindowCold.text(),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("map window shown, connected"), mapWindowWarm.text(),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("view reads, first of the process"), ms(viewFirst),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("view reads, new connection"), viewCold.text(), QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("view reads, connected"), viewWarm.text(), QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("  players(): 1,000 pupils, their days"), playersWarm.text(),
               QStringLiteral("-"));
    bench::row(QStringLiteral("  days(first pupil, '+')"), daysWarm.text(), QStringLiteral("-"));
    bench::row(QStringLiteral("  hardestFacts(first pupil)"), hardestWarm.text(), QStringLiteral("-"));
    bench::row(QStringLiteral("view window shown, first (chart module)"), ms(viewWindowFirst),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("view window shown, new connection"), viewWindowCold.text(),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("view window shown, connected"), viewWindowWarm.text(),
               QStringLiteral("<= 300 ms"));
    bench::row(QStringLiteral("10,000 waiting sent by ClassSender"), sender.text(),
               QStringLiteral("<= 10 s"));
    bench::row(QStringLiteral("10,000 sent by send(), batches of 500"), direct.text(),
               QStringLiteral("<= 10 s"));
    bench::row(QStringLiteral("record one answer while the sender sends"), recordSending.text(),
               QStringLiteral("<= 5 ms"));

    // The server's plans of the reads, the bound values written in.
    // tarvik_recent's body, as the server runs it for lastAnswers (a function's own plan does not
    // show in EXPLAIN).
    explain(QStringLiteral("lastAnswers('") + kMapPupil + QStringLiteral("', 3): tarvik_recent"),
            QStringLiteral(
                "SELECT f.kind, f.a, f.b, r.correct, r.ms, r.uid, r.played_at"
                " FROM (SELECT k::char(1) AS kind, x::smallint AS a, y::smallint AS b"
                "       FROM unnest(ARRAY['+', 'x']) AS k, generate_series(1, 6) AS x,"
                "            generate_series(1, 6) AS y) AS f"
                " CROSS JOIN public.tarvik_key('%1') AS p(key)"
                " CROSS JOIN LATERAL (SELECT s.correct, s.ms, s.uid, s.played_at FROM public.answers AS s"
                "   WHERE s.player_key = p.key AND s.kind = f.kind AND s.a = f.a AND s.b = f.b"
                "   ORDER BY s.played_at DESC, s.uid DESC LIMIT 3) AS r")
                .arg(kMapPupil));
    explain(QStringLiteral("players()"),
            QStringLiteral("SELECT p.player, (SELECT string_agg((d.played_on - DATE '2000-01-01')::text, ','"
                           "                  ORDER BY d.played_on) FROM player_days AS d"
                           "                  WHERE d.player_key = p.player_key)"
                           " FROM players AS p"));
    explain(
        QStringLiteral("days('Leerling 0001', '+')"),
        QStringLiteral("SELECT to_char(played_on, 'YYYY-MM-DD'), count(*), sum(correct),"
                       " floor(percentile_cont(0.5) WITHIN GROUP (ORDER BY ms))::bigint"
                       " FROM answers WHERE player_key = tarvik_key('Leerling 0001') AND kind = '+' GROUP BY "
                       "played_on ORDER BY played_on"));
    explain(
        QStringLiteral("hardestFacts('Leerling 0001', 5, 30)"),
        QStringLiteral(
            "SELECT kind, a, b, count(*), count(*) - sum(correct),"
            " floor(percentile_cont(0.5) WITHIN GROUP (ORDER BY ms))::bigint"
            " FROM answers WHERE player_key = tarvik_key('Leerling 0001') AND played_at >= '%1'::timestamptz"
            " GROUP BY kind, a, b ORDER BY kind COLLATE \"C\", a, b")
            .arg(now.addDays(-30).toString(Qt::ISODateWithMs)));
    closeAdmin(kDatabase);
    closeAdmin(maintenance);
    return 0;
}
