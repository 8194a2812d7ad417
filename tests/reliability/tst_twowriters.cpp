// Two programs answer at the same moment against one score file, each through the whole answer
// check. Only ten answers of all score high enough for the top 10, but every answer reads and
// rewrites the file, so a program that read the file before the other one's write and wrote
// after it would drop that entry. Afterwards the file must be whole and hold exactly those ten.
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TstTwoWriters : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void noEntryLost() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Data")));
        const int cycles = 200;
        QProcess a, b;
        a.start(QStringLiteral(ANSWERING_CHILD),
                {dir.path(), QStringLiteral("0"), QString::number(cycles), "Anna"});
        b.start(QStringLiteral(ANSWERING_CHILD),
                {dir.path(), QStringLiteral("1"), QString::number(cycles), "Bram"});
        for (QProcess *p : {&a, &b})
            QVERIFY(p->waitForReadyRead(60000) && p->readLine() == "ready\n");
        a.write("go\n");
        b.write("go\n");
        QVERIFY(a.waitForBytesWritten(10000) && b.waitForBytesWritten(10000));
        QVERIFY(a.waitForFinished(300000) && b.waitForFinished(300000));
        QCOMPARE(a.exitCode(), 0);
        QCOMPARE(b.exitCode(), 0);

        // Every reported high score with its player; they are distinct (Anna's even, Bram's odd).
        QMap<int, QString> reported;
        for (auto [child, name] : {std::pair{&a, "Anna"}, std::pair{&b, "Bram"}}) {
            const QList<QByteArray> lines = child->readAllStandardOutput().trimmed().split('\n');
            QCOMPARE(lines.size(), cycles);
            for (const QByteArray &l : lines)
                if (l.toInt() > 0)
                    reported.insert(l.toInt(), QString::fromLatin1(name));
        }
        QCOMPARE(reported.size(), 10);

        QFile f(dir.path() + QStringLiteral("/Data/scores1.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        QCOMPARE(lines.size(), 10);
        const QRegularExpression record(QStringLiteral("^\"(Anna|Bram)\",([1-9][0-9]*),1$"));
        auto best = reported.constEnd();
        for (QByteArray line : lines) {
            if (line.endsWith('\r'))
                line.chop(1);
            const auto m = record.match(QString::fromUtf8(line));
            QVERIFY2(m.hasMatch(), line.constData());
            --best;
            QVERIFY2(m.captured(2).toInt() == best.key() && m.captured(1) == best.value(),
                     qPrintable(QStringLiteral("expected %1 of %2, found: %3")
                                    .arg(best.key())
                                    .arg(best.value(), QString::fromUtf8(line))));
        }
    }
};

QTEST_GUILESS_MAIN(TstTwoWriters)
#include "tst_twowriters.moc"
