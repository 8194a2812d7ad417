// The usage agreement's text and the maker's links.
#include <QFile>
#include <QRegularExpression>
#include <QTest>

#include "core/panels/korand.h"
#include "core/panels/overeenkomst.h"

// Pins down the agreement text that Overeenkomst::text() returns and the contact links in Korand.
// One slot checks the layout in lines and paragraphs, one compares the text with the licence file
// in the source tree, one checks its characters and the order of its topics, and the last compares
// the links with their exact encoded form. The slots share no state and fetch what they need
// themselves, so they can run in any order.
class TstOvereenkomst : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void shape() {
        const QString t = Overeenkomst::text();
        QVERIFY(
            t.startsWith(QStringLiteral("Deze regelt het downloaden van gegevens vanuit deze websites en het "
                                        "gebruik van de erop vermelde E-mailadressen.\r\n")));
        QVERIFY(t.endsWith(
            QStringLiteral("\r\nBovendien blijft deze overeenkomst exclusief en sluit alle voorstellen "
                           "via eender welke communicatie uit.\r\n")));
        // Every line ends with CR LF; no stray CR or LF.
        QCOMPARE(t.count(QStringLiteral("\r\n")), 51);
        // A CR or LF outside a pair would raise its own count above the 51 pairs, so three equal
        // counts rule out stray ones.
        QCOMPARE(t.count(QLatin1Char('\r')), 51);
        QCOMPARE(t.count(QLatin1Char('\n')), 51);
        // Without chopped(2) the final CR LF would give split() a 52nd, empty item.
        const QStringList lines = t.chopped(2).split(QStringLiteral("\r\n"));
        QCOMPARE(lines.size(), 51);
        // 10 paragraphs, each separated by exactly one empty line.
        const QStringList paragraphs = t.chopped(2).split(QStringLiteral("\r\n\r\n"));
        QCOMPARE(paragraphs.size(), 10);
        for (const QString &p : paragraphs) {
            QVERIFY(!p.isEmpty());
            // Two empty lines in a row would leave a CR LF at the start of the next paragraph;
            // three would give an empty paragraph.
            QVERIFY(!p.startsWith(QStringLiteral("\r\n")));
        }
        QCOMPARE(lines.count(QString()), 9);
        for (const QString &l : lines)
            QCOMPARE(l, l.trimmed());
        QVERIFY2(qAbs(t.size() - 5207) <= 100, qPrintable(QString::number(t.size())));
    }

    // The licence of the source tree (REUSE) is this agreement: LICENSES/ holds the same text.
    void licenceFile() {
        QFile f(QStringLiteral(TARVIK_SOURCE_DIR "/LICENSES/LicenseRef-KORAND-Overeenkomst.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file must hold bare LF line ends: a CR LF there would become CR CR LF and the
        // comparison would fail.
        QCOMPARE(QString::fromUtf8(f.readAll()).replace(QLatin1Char('\n'), QStringLiteral("\r\n")),
                 Overeenkomst::text());
    }

    void content() {
        const QString t = Overeenkomst::text();
        QCOMPARE(t.count(QStringLiteral("KORAND")), 10);
        // The UTF-8 source letters came through, and everything fits in one byte of Windows-1252.
        QVERIFY(t.contains(QChar(0xEB)));
        QVERIFY(t.contains(QChar(0xEF)));
        // 0x80 to 0x9F is left out because Windows-1252 and Unicode give those values different
        // meanings; outside it, the accepted values are the same in both.
        for (QChar c : t)
            QVERIFY2(c == QLatin1Char('\r') || c == QLatin1Char('\n') ||
                         (c.unicode() >= 0x20 && c.unicode() < 0x7F) ||
                         (c.unicode() >= 0xA0 && c.unicode() <= 0xFF),
                     qPrintable(QString(c)));
        // No addresses in the text itself: the links on the screen carry them.
        QVERIFY(!t.contains(QLatin1Char('@')));
        QVERIFY(!t.contains(QStringLiteral("http"), Qt::CaseInsensitive));
        QVERIFY(!t.contains(QStringLiteral("www."), Qt::CaseInsensitive));
        // The topics in their order.
        const char *const topics[] = {"downloaden",     "KORAND is de naam", "\"software\"",
                                      "\"in gebruik\"", "freeware",          "verhuren",
                                      "garantie",       "vertalen",          "e-mail naar KORAND",
                                      "internet",       "aanvaardt",         "recht van toepassing"};
        qsizetype at = 0;
        for (const char *topic : topics) {
            // The search starts where the previous topic was found, so a topic that occurs only
            // earlier gives -1, which is below at and fails.
            const qsizetype found = t.indexOf(QString::fromUtf8(topic), at);
            QVERIFY2(found >= at, topic);
            at = found;
        }
    }

    void links() {
        QCOMPARE(Korand::email, QStringLiteral("info@korand.example"));
        QCOMPARE(Korand::website, QStringLiteral("https://www.korand.example"));
        const QUrl mail = Korand::mailLink();
        QVERIFY(mail.isValid());
        // Spaces must be encoded as %20 and commas as %2C, while the dots stay. The two adjacent
        // literals join, so the %20 split between them is whole.
        QCOMPARE(mail.toEncoded(), QByteArray("mailto:info@korand.example?subject=Een%20bedenking%2C%20een%"
                                              "20vraagje%2C%20...%20voor%20KORAND."));
        QCOMPARE(mail.scheme(), QStringLiteral("mailto"));
        QCOMPARE(mail.path(), Korand::email);
        QCOMPARE(mail.query(QUrl::FullyDecoded),
                 QStringLiteral("subject=Een bedenking, een vraagje, ... voor KORAND."));
        const QUrl web = Korand::webLink();
        QVERIFY(web.isValid());
        QCOMPARE(web.toEncoded(), QByteArray("https://www.korand.example"));
    }
};

QTEST_GUILESS_MAIN(TstOvereenkomst)
#include "tst_overeenkomst.moc"
