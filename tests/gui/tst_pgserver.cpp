// The tests' own PostgreSQL server (tests/pg/cluster.sh, started by ./check) answers through Qt
// SQL's QPSQL driver: a table made, rows added with bound values, read back, and the table gone.
// Without the server (a test run outside ./check) the test says so and skips.
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

class TstPgServer : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void answersThroughQtSql() {
        if (qEnvironmentVariableIsEmpty("TARVIK_PG_PORT"))
            QSKIP("no test server: TARVIK_PG_PORT is not set (./check starts one with tests/pg/cluster.sh)");
        QVERIFY(QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("pg"));
            db.setHostName(qEnvironmentVariable("TARVIK_PG_HOST"));
            db.setPort(qEnvironmentVariableIntValue("TARVIK_PG_PORT"));
            db.setDatabaseName(qEnvironmentVariable("TARVIK_PG_DB"));
            db.setUserName(qEnvironmentVariable("TARVIK_PG_USER"));
            QVERIFY2(db.open(), qPrintable(db.lastError().text()));
            QSqlQuery q(db);
            // A table of this test's own, so that tests sharing the server do not meet.
            const QString table = QStringLiteral("smoke_%1").arg(QCoreApplication::applicationPid());
            QVERIFY2(q.exec(QStringLiteral("CREATE TABLE ") + table +
                            QStringLiteral("(id SERIAL PRIMARY KEY, player TEXT)")),
                     qPrintable(q.lastError().text()));
            q.prepare(QStringLiteral("INSERT INTO ") + table + QStringLiteral("(player) VALUES (?)"));
            for (const QString &name :
                 {QStringLiteral("Sanne"), QStringLiteral("Robert'); DROP TABLE x;--")}) {
                q.addBindValue(name);
                QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
            }
            QVERIFY(q.exec(QStringLiteral("SELECT player FROM ") + table + QStringLiteral(" ORDER BY id")));
            QStringList players;
            while (q.next())
                players << q.value(0).toString();
            QCOMPARE(players,
                     (QStringList{QStringLiteral("Sanne"), QStringLiteral("Robert'); DROP TABLE x;--")}));
            QVERIFY(q.exec(QStringLiteral("DROP TABLE ") + table));
            q.finish();
            q = QSqlQuery();
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("pg"));
    }
};

QTEST_GUILESS_MAIN(TstPgServer)
#include "tst_pgserver.moc"
