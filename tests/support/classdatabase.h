#pragma once
// A database of one test's own on the tests' PostgreSQL server (./check starts it with
// tests/pg/cluster.sh and exports TARVIK_PG_*), made with the class database's set-up script,
// and roles of the test's own; all gone again when the object goes.
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "core/progress/serveraddress.h"

class ClassDatabase {
  public:
    // Why there is no server for the tests, or nothing when there is one.
    static QString missing() {
        if (qEnvironmentVariableIsEmpty("TARVIK_PG_PORT"))
            return QStringLiteral("no test server: TARVIK_PG_PORT is not set (./check starts one with "
                                  "tests/pg/cluster.sh)");
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            return QStringLiteral("Qt's QPSQL driver is missing (Debian: libqt6sql6-psql)");
        return {};
    }

    // A new database; with the set-up script's tables and roles unless `schema` is false.
    explicit ClassDatabase(bool schema = true)
        : m_name(QStringLiteral("t%1_%2").arg(QCoreApplication::applicationPid()).arg(++count())) {
        if (!admin(QString::fromLatin1(qgetenv("TARVIK_PG_DB")))
                 .exec(QStringLiteral("CREATE DATABASE ") + m_name))
            return;
        if (schema) {
            QFile sql(QStringLiteral(TARVIK_SOURCE_DIR "/packaging/classroom.sql"));
            if (!sql.open(QIODevice::ReadOnly) || !exec(QString::fromUtf8(sql.readAll())))
                return;
        }
        m_ok = true;
    }
    ~ClassDatabase() {
        const QString connection = QStringLiteral("admin-") + m_name;
        if (QSqlDatabase::contains(connection)) {
            QSqlDatabase::database(connection, false).close();
            QSqlDatabase::removeDatabase(connection);
        }
        QSqlQuery q = admin(QString::fromLatin1(qgetenv("TARVIK_PG_DB")));
        q.exec(QStringLiteral("DROP DATABASE IF EXISTS ") + m_name + QStringLiteral(" WITH (FORCE)"));
        // The login roles first, then the class's two group roles that the script made.
        for (const QString &role : m_roles + QStringList{computers(), teachers()})
            q.exec(QStringLiteral("DROP ROLE IF EXISTS ") + role);
        q = QSqlQuery();
        const QString base = QStringLiteral("admin-") + QString::fromLatin1(qgetenv("TARVIK_PG_DB"));
        QSqlDatabase::database(base, false).close();
        QSqlDatabase::removeDatabase(base);
    }
    ClassDatabase(const ClassDatabase &) = delete;
    ClassDatabase &operator=(const ClassDatabase &) = delete;

    bool ok() const { return m_ok; }
    const QString &name() const { return m_name; }
    // The class's group roles, named after the database by the set-up script.
    QString computers() const { return m_name + QStringLiteral("_computer"); }
    QString teachers() const { return m_name + QStringLiteral("_teacher"); }

    // The address of this database for a role (the administrator by default), unencrypted.
    ServerAddress address(const QString &user = QString::fromLatin1(qgetenv("TARVIK_PG_USER"))) const {
        ServerAddress a;
        a.host = QString::fromLatin1(qgetenv("TARVIK_PG_HOST"));
        a.port = qEnvironmentVariableIntValue("TARVIK_PG_PORT");
        a.database = m_name;
        a.user = user;
        a.sslMode = QStringLiteral("disable");
        return a;
    }

    // A login role of this test with a password, a member of `group` (computers(), teachers(),
    // or none); its name.
    QString role(const QString &password, const QString &group = {}) {
        const QString name = m_name + QStringLiteral("_r") + QString::number(m_roles.size() + 1);
        QSqlQuery q = admin(m_name);
        // A role name and a password cannot be bound; both are the test's own words.
        if (!q.exec(
                QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD '%2'%3")
                    .arg(name, password, group.isEmpty() ? QString() : QStringLiteral(" IN ROLE ") + group)))
            qWarning("cannot make role %s: %s", qPrintable(name), qPrintable(q.lastError().text()));
        m_roles.append(name);
        return name;
    }

    // Runs SQL as the administrator in this database.
    bool exec(const QString &sql) {
        QSqlQuery q = admin(m_name);
        if (q.exec(sql))
            return true;
        qWarning("%s", qPrintable(q.lastError().text()));
        return false;
    }
    // The first column of every row, as text, joined by "|".
    QString rows(const QString &sql) {
        QSqlQuery q = admin(m_name);
        if (!q.exec(sql))
            return QStringLiteral("error: ") + q.lastError().text();
        QStringList out;
        while (q.next())
            out << q.value(0).toString();
        return out.join(QLatin1Char('|'));
    }

  private:
    static int &count() {
        static int n = 0;
        return n;
    }
    QSqlQuery admin(const QString &database) {
        const QString connection = QStringLiteral("admin-") + database;
        if (!QSqlDatabase::contains(connection)) {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), connection);
            db.setHostName(QString::fromLatin1(qgetenv("TARVIK_PG_HOST")));
            db.setPort(qEnvironmentVariableIntValue("TARVIK_PG_PORT"));
            db.setDatabaseName(database);
            db.setUserName(QString::fromLatin1(qgetenv("TARVIK_PG_USER")));
            if (!db.open())
                qWarning("cannot reach the test server: %s", qPrintable(db.lastError().text()));
        }
        return QSqlQuery(QSqlDatabase::database(connection, false));
    }

    QString m_name;
    QStringList m_roles;
    bool m_ok = false;
};
