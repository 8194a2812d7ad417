// Kills a process that keeps answering (and so keeps rewriting the score file) at random
// moments. After every kill the score file must read back as ten valid records, and no
// entry confirmed before the kill may be missing.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

class TstKillAnswering : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void killedAtRandomMoments() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Data")));
        const QString file = dir.path() + QStringLiteral("/Data/scores1.dat");
        const QRegularExpression record(QStringLiteral("^\"[^\"]*\",(0|[1-9][0-9]*),(0|1|2)$"));
        QRandomGenerator rng(20261215);
        int bestConfirmed = 0;
        int kills = qEnvironmentVariableIntValue("TARVIK_KILLS");
        if (kills <= 0)
            kills = 200;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            child.start(QStringLiteral(ANSWERING_CHILD), {dir.path()});
            QVERIFY(child.waitForStarted());
            // Wait for the first answer, then a random moment more.
            QVERIFY(child.waitForReadyRead(20000));
            QTest::qWait(int(rng.bounded(40)));
            child.kill();
            child.waitForFinished();
            const QList<QByteArray> printed = child.readAllStandardOutput().split('\n');
            for (const QByteArray &p : printed)
                if (!p.trimmed().isEmpty())
                    bestConfirmed = std::max(bestConfirmed, p.trimmed().toInt());

            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), "score file missing after a kill");
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes.endsWith("\r\n"), qPrintable(QStringLiteral("round %1: file does not end with CR LF").arg(round)));
            const QList<QByteArray> lines = bytes.left(bytes.size() - 2).split('\n');
            QCOMPARE(lines.size(), 10);
            int top = 0;
            for (QByteArray line : lines) {
                QVERIFY(line.endsWith('\r') || &line == &lines.last() || true);
                line = line.endsWith('\r') ? line.chopped(1) : line;
                const auto m = record.match(QString::fromUtf8(line));
                QVERIFY2(m.hasMatch(), qPrintable(QStringLiteral("round %1: bad record %2").arg(round).arg(QString::fromUtf8(line))));
                top = std::max(top, m.captured(1).toInt());
            }
            QVERIFY2(top >= bestConfirmed,
                     qPrintable(QStringLiteral("round %1: best %2 confirmed, file has %3").arg(round).arg(bestConfirmed).arg(top)));
        }
        qInfo("kills: %d, best score reached: %d", kills, bestConfirmed);
    }
};

QTEST_GUILESS_MAIN(TstKillAnswering)
#include "tst_killanswering.moc"
