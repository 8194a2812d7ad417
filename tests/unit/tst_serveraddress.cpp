// The class database's address from tarvik.conf: what is taken, what is refused (and why), and
// that a password is refused without being repeated.
#include <QTest>

#include "core/progress/serveraddress.h"

using Refusal = ServerAddress::Refusal;

class TstServerAddress : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("display"); // "" when refused
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("options");
        QTest::addColumn<int>("refusal");
        const int none = int(Refusal::None), malformed = int(Refusal::Malformed),
                  password = int(Refusal::Password), unencrypted = int(Refusal::Unencrypted);
        auto taken = [&](const char *name, const char *url, const char *display, const char *user,
                         const char *options) {
            QTest::newRow(name) << url << display << user << options << none;
        };
        auto refused = [&](const char *name, const char *url, int why) {
            QTest::newRow(name) << url << ""
                                << ""
                                << "" << why;
        };
        taken("host and database: the certificate checked", "postgresql://school.lan/tarvik",
              "school.lan:5432/tarvik", "", "sslmode=verify-full");
        taken("port, user, root certificate, channel binding",
              "postgresql://db.school.lan:6432/klas?user=computer&sslmode=verify-full&sslrootcert=/etc/"
              "tarvik/server.pem&channel_binding=require",
              "db.school.lan:6432/klas", "computer",
              "sslmode=verify-full;sslrootcert=/etc/tarvik/server.pem;channel_binding=require");
        taken("user before the host, postgres://, require", "postgres://juf@10.0.0.5/tarvik?sslmode=require",
              "10.0.0.5:5432/tarvik", "juf", "sslmode=require");
        taken("channel binding disabled", "postgresql://school.lan/tarvik?channel_binding=disable",
              "school.lan:5432/tarvik", "", "sslmode=verify-full;channel_binding=disable");
        // This computer itself may go without TLS; nothing crosses a network.
        taken("disable on 127.0.0.1", "postgresql://127.0.0.1:5433/t?user=pc&sslmode=disable",
              "127.0.0.1:5433/t", "pc", "sslmode=disable");
        taken("prefer on 127.8.9.10", "postgresql://127.8.9.10/t?sslmode=prefer", "127.8.9.10:5432/t", "",
              "sslmode=prefer");
        taken("allow on localhost", "postgresql://LocalHost/t?sslmode=allow", "localhost:5432/t", "",
              "sslmode=allow");
        taken("disable on ::1", "postgresql://[::1]/t?sslmode=disable", "::1:5432/t", "", "sslmode=disable");
        // A server beyond this computer is reached with a checked encryption only.
        refused("disable beyond this computer", "postgresql://school.lan/tarvik?sslmode=disable",
                unencrypted);
        refused("allow beyond this computer", "postgresql://10.0.0.5/tarvik?sslmode=allow", unencrypted);
        refused("prefer on 128.0.0.1", "postgresql://128.0.0.1/tarvik?sslmode=prefer", unencrypted);
        refused("prefer on a name that starts as loopback",
                "postgresql://127.0.0.1.evil.lan/t?sslmode=prefer", unencrypted);
        refused("a password before the host", "postgresql://juf:geheim123@school.lan/tarvik", password);
        refused("a password as a setting", "postgresql://school.lan/tarvik?user=juf&password=geheim123",
                password);
        refused("an unknown setting", "postgresql://school.lan/tarvik?host=elders", malformed);
        refused("an unknown sslmode", "postgresql://school.lan/tarvik?sslmode=sometimes", malformed);
        refused("an unknown channel binding", "postgresql://school.lan/tarvik?channel_binding=maybe",
                malformed);
        refused("sslmode twice", "postgresql://school.lan/tarvik?sslmode=verify-full&sslmode=disable",
                malformed);
        refused("the user twice", "postgresql://juf@school.lan/tarvik?user=klas", malformed);
        refused("no database", "postgresql://school.lan/", malformed);
        refused("no host", "postgresql:///tarvik", malformed);
        refused("another scheme", "mysql://school.lan/tarvik", malformed);
        refused("not an address", "de server van school", malformed);
        // Values that would add or swallow options of libpq's connection string.
        refused("; and = in a value", "postgresql://school.lan/tarvik?user=a%3Bsslmode%3Ddisable", malformed);
        refused("a trailing backslash",
                "postgresql://school.lan/t?sslrootcert=/etc/ca.pem%5C&sslmode=require", malformed);
        refused("a single quote", "postgresql://school.lan/t?user=a%27b", malformed);
        refused("a double quote", "postgresql://school.lan/t?sslrootcert=%22x%22", malformed);
        refused("a space", "postgresql://school.lan/t?sslrootcert=/etc/ca.pem%20sslmode%3Ddisable",
                malformed);
        refused("a tab", "postgresql://school.lan/t?user=a%09b", malformed);
        refused("a quote in the database", "postgresql://school.lan/t%27x", malformed);
    }
    void parse() {
        QFETCH(QString, url);
        QFETCH(QString, display);
        QFETCH(QString, user);
        QFETCH(QString, options);
        QFETCH(int, refusal);
        QString why;
        Refusal got = Refusal::Password;
        const std::optional<ServerAddress> a = ServerAddress::parse(url, &why, &got);
        QCOMPARE(int(got), refusal);
        if (display.isEmpty()) {
            QVERIFY(!a);
            QVERIFY(!why.isEmpty());
            QVERIFY2(!why.contains(QStringLiteral("geheim")), qPrintable(why));
            return;
        }
        QVERIFY2(a, qPrintable(why));
        QCOMPARE(a->display(), display);
        QCOMPARE(a->user, user);
        QCOMPARE(a->connectOptions(), options);
    }
};

QTEST_GUILESS_MAIN(TstServerAddress)
#include "tst_serveraddress.moc"
