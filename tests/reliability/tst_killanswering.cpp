// Kills a process that keeps answering (and so keeps rewriting the score file and recording
// every answer in the progress file) at chosen moments. After every kill the score file must
// read back as ten valid records, and no entry confirmed before the kill may be missing; the
// progress file must pass SQLite's integrity check and hold every answer the child got through
// (its message box shown), and at most one more per kill.
//
// The child goes from one answer check to the next, so every moment after its first answer falls
// in a check, which writes both files; the kills are spread evenly over the 40 ms after that
// first answer (one stratum of 40 ms / kills each, a random moment within it), which holds two
// or more whole checks (15 to 25 ms each in the sanitized build, measured by counting a child's
// lines over a second): every phase of both writes is hit, several times over.
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <chrono>
#include <thread>

namespace {
// The number of answers in the progress file, and what SQLite's integrity check says of it.
QPair<int, QString> progressFile(const QString &file) {
    QPair<int, QString> result{-1, QStringLiteral("not opened")};
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(file);
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("PRAGMA integrity_check")) && q.next())
                result.second = q.value(0).toString();
            if (q.exec(QStringLiteral("SELECT count(*) FROM answers")) && q.next())
                result.first = q.value(0).toInt();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}
} // namespace

class TstKillAnswering : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void killedAtRandomMoments() {
        QTemporaryDir dir;
        QVERIFY(QDir().mkpath(dir.path() + QStringLiteral("/Data")));
        const QString file = dir.path() + QStringLiteral("/Data/scores1.dat");
        const QRegularExpression record(QStringLiteral("^\"[^\"]*\",(0|[1-9][0-9]*),(0|1|2)$"));
        QRandomGenerator rng(20261215);
        QList<int> confirmed; // every score the child reported as written, highest first
        int answered = 0;     // every answer the child got through, over all rounds
        int unconfirmed = 0;  // answers recorded but cut off by the kill before they were reported
        int kills = qEnvironmentVariableIntValue("TARVIK_KILLS");
        if (kills <= 0)
            kills = 100;
        const double windowUs = 40000.0;
        for (int round = 0; round < kills; ++round) {
            QProcess child;
            const int base = confirmed.isEmpty() ? 0 : confirmed.first();
            child.start(QStringLiteral(ANSWERING_CHILD), {dir.path(), QString::number(base)});
            QVERIFY(child.waitForStarted());
            // Wait for the first answer, then for this round's moment in the window.
            QVERIFY(child.waitForReadyRead(20000));
            const double at = (round + rng.generateDouble()) / kills * windowUs;
            std::this_thread::sleep_for(std::chrono::microseconds(qRound64(at)));
            child.kill();
            child.waitForFinished();
            for (const QByteArray &p : child.readAllStandardOutput().split('\n')) {
                if (p.trimmed().isEmpty())
                    continue;
                ++answered;
                if (!confirmed.contains(p.trimmed().toInt()))
                    confirmed.append(p.trimmed().toInt());
            }
            std::sort(confirmed.begin(), confirmed.end(), std::greater<int>());

            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), "score file missing after a kill");
            const QByteArray bytes = f.readAll();
            QVERIFY2(bytes.endsWith("\r\n"),
                     qPrintable(QStringLiteral("round %1: no CR LF at the end").arg(round)));
            const QList<QByteArray> lines = bytes.chopped(2).split('\n');
            QCOMPARE(lines.size(), 10);
            QList<int> scores;
            for (QByteArray line : lines) {
                line = line.endsWith('\r') ? line.chopped(1) : line;
                const auto m = record.match(QString::fromUtf8(line));
                QVERIFY2(
                    m.hasMatch(),
                    qPrintable(
                        QStringLiteral("round %1: bad record %2").arg(round).arg(QString::fromUtf8(line))));
                scores.append(m.captured(1).toInt());
            }
            // The ten best confirmed entries are all there; an answer cut off by the kill may
            // have been written without being confirmed, pushing the tenth one out.
            const bool extra = !confirmed.isEmpty() && scores.first() > confirmed.first();
            const int keep = std::min<int>(confirmed.size(), extra ? 9 : 10);
            for (int i = 0; i < keep; ++i)
                QVERIFY2(
                    scores.contains(confirmed[i]),
                    qPrintable(
                        QStringLiteral("round %1: confirmed score %2 lost").arg(round).arg(confirmed[i])));
            // Carry an unconfirmed but written score over, so scores stay distinct.
            if (extra)
                confirmed.prepend(scores.first());

            const auto [rows, integrity] = progressFile(dir.path() + QStringLiteral("/progress.sqlite"));
            QVERIFY2(integrity == QLatin1String("ok"),
                     qPrintable(QStringLiteral("round %1: progress file: %2").arg(round).arg(integrity)));
            QVERIFY2(rows >= answered + unconfirmed && rows <= answered + unconfirmed + 1,
                     qPrintable(
                         QStringLiteral("round %1: %2 answers in the progress file, %3 got through (%4 more "
                                        "recorded before earlier kills)")
                             .arg(round)
                             .arg(rows)
                             .arg(answered)
                             .arg(unconfirmed)));
            unconfirmed = rows - answered;
        }
        const int bestConfirmed = confirmed.isEmpty() ? 0 : confirmed.first();
        qInfo("kills: %d, best score reached: %d, answers recorded: %d", kills, bestConfirmed,
              answered + unconfirmed);
    }
};

QTEST_GUILESS_MAIN(TstKillAnswering)
#include "tst_killanswering.moc"
