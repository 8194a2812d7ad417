// The class database's address from tarvik.conf: what is taken, what is refused, and that a
// password is refused without being repeated.
#include <QTest>

#include "core/progress/serveraddress.h"

class TstServerAddress : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void parse_data() {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("display"); // "" when refused
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("options");
        QTest::addColumn<bool>("password");
        QTest::newRow("host and database, the defaults") << "postgresql://school.lan/tarvik"
                                                         << "school.lan:5432/tarvik"
                                                         << ""
                                                         << "sslmode=prefer" << false;
        QTest::newRow("port, user, verify-full")
            << "postgresql://db.school.lan:6432/klas?user=computer&sslmode=verify-full&sslrootcert=/etc/ssl/"
               "ca.pem"
            << "db.school.lan:6432/klas"
            << "computer"
            << "sslmode=verify-full;sslrootcert=/etc/ssl/ca.pem" << false;
        QTest::newRow("user before the host, postgres://") << "postgres://juf@10.0.0.5/tarvik"
                                                           << "10.0.0.5:5432/tarvik"
                                                           << "juf"
                                                           << "sslmode=prefer" << false;
        QTest::newRow("a password before the host") << "postgresql://juf:geheim123@school.lan/tarvik"
                                                    << ""
                                                    << ""
                                                    << "" << true;
        QTest::newRow("a password as a setting")
            << "postgresql://school.lan/tarvik?user=juf&password=geheim123"
            << ""
            << ""
            << "" << true;
        QTest::newRow("an unknown setting") << "postgresql://school.lan/tarvik?host=elders"
                                            << ""
                                            << ""
                                            << "" << false;
        QTest::newRow("an unknown sslmode") << "postgresql://school.lan/tarvik?sslmode=sometimes"
                                            << ""
                                            << ""
                                            << "" << false;
        QTest::newRow("no database") << "postgresql://school.lan/"
                                     << ""
                                     << ""
                                     << "" << false;
        QTest::newRow("no host") << "postgresql:///tarvik"
                                 << ""
                                 << ""
                                 << "" << false;
        QTest::newRow("another scheme") << "mysql://school.lan/tarvik"
                                        << ""
                                        << ""
                                        << "" << false;
        QTest::newRow("not an address") << "de server van school"
                                        << ""
                                        << ""
                                        << "" << false;
        QTest::newRow("a setting that would add options")
            << "postgresql://school.lan/tarvik?user=a%3Bsslmode%3Ddisable"
            << ""
            << ""
            << "" << false;
    }
    void parse() {
        QFETCH(QString, url);
        QFETCH(QString, display);
        QFETCH(QString, user);
        QFETCH(QString, options);
        QFETCH(bool, password);
        QString why;
        bool hasPassword = !password;
        const std::optional<ServerAddress> a = ServerAddress::parse(url, &why, &hasPassword);
        QCOMPARE(hasPassword, password);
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
