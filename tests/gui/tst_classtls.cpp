// The class database's address keeps the password from a server that is not checked: against a
// stand-in on 127.0.0.1 (tests/pg/cleartext_server.py) that offers no TLS and asks for the
// password in clear text, logging every byte it receives, a ClassServer with the default address
// never sends the password (libpq gives up after the TLS request), nor with sslmode=require;
// with sslmode=disable, allowed on this computer alone, the stand-in does receive it, which shows
// that the test would see a password sent.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include "store/classserver.h"

namespace {
const QByteArray kPassword = "Geheim-wachtwoord-42";
// libpq's SSLRequest: length 8, code 80877103.
const QByteArray kSslRequest = QByteArray::fromHex("0000000804d2162f");
} // namespace

class TstClassTls : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QProcess m_standIn;
    QString m_port;
    QByteArray m_pgpass;

  private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("python3")).isEmpty())
            QSKIP("python3 is missing, so there is no stand-in server");
        if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QPSQL")))
            QSKIP("Qt's QPSQL driver is missing (Debian: libqt6sql6-psql)");
        m_standIn.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_standIn.start(QStringLiteral("python3"),
                        {QStringLiteral(TARVIK_SOURCE_DIR "/tests/pg/cleartext_server.py"), log()});
        QVERIFY(m_standIn.waitForStarted());
        while (!m_standIn.canReadLine())
            QVERIFY2(m_standIn.waitForReadyRead(60000), "the stand-in server printed no port");
        m_port = QString::fromLatin1(m_standIn.readLine().trimmed());
        QVERIFY(m_port.toInt() > 0);
        // The password where libpq looks for it, as on a school's computer.
        const QString pgpass = m_dir.filePath(QStringLiteral("pgpass"));
        QFile f(pgpass);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("127.0.0.1:" + m_port.toLatin1() + ":klas:klas:" + kPassword + "\n");
        f.close();
        QVERIFY(f.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
        m_pgpass = qgetenv("PGPASSFILE");
        qputenv("PGPASSFILE", QFile::encodeName(pgpass));
    }
    void cleanupTestCase() {
        m_pgpass.isNull() ? qunsetenv("PGPASSFILE") : qputenv("PGPASSFILE", m_pgpass);
        if (m_standIn.state() != QProcess::NotRunning) {
            m_standIn.kill();
            m_standIn.waitForFinished();
        }
    }

    void passwordOnlyToACheckedServer_data() {
        QTest::addColumn<QString>("settings");
        QTest::addColumn<bool>("sent");
        QTest::newRow("the default (verify-full)") << "" << false;
        QTest::newRow("require") << "&sslmode=require" << false;
        QTest::newRow("disable, on this computer") << "&sslmode=disable" << true;
    }
    void passwordOnlyToACheckedServer() {
        QFETCH(QString, settings);
        QFETCH(bool, sent);
        QFile::remove(log());
        QString why;
        const std::optional<ServerAddress> address = ServerAddress::parse(
            QStringLiteral("postgresql://127.0.0.1:%1/klas?user=klas").arg(m_port) + settings, &why);
        QVERIFY2(address, qPrintable(why));
        ClassServer server(*address);
        server.setHoldOffMs(0);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^class database .*cannot")));
        QVERIFY(server.players().isEmpty());
        QCOMPARE(server.lastOutcome(),
                 sent ? ClassServer::Outcome::Refused : ClassServer::Outcome::Unreachable);
        // The stand-in wrote what it received before it answered, and libpq waited for the answer.
        QFile received(log());
        QVERIFY(received.open(QIODevice::ReadOnly));
        const QByteArray bytes = received.readAll();
        QVERIFY2(sent || bytes.startsWith(kSslRequest), bytes.toHex().constData()); // it was reached
        QCOMPARE(bytes.contains(kPassword), sent);
        if (!sent)
            QVERIFY2(!bytes.contains("klas"), bytes.toHex().constData()); // not even the startup
    }

  private:
    QString log() const { return m_dir.filePath(QStringLiteral("received.log")); }
};

QTEST_GUILESS_MAIN(TstClassTls)
#include "tst_classtls.moc"
