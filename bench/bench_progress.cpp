// The record of every answer: one answer recorded (commit and sync included), and the reads of
// the child's map and the grown-ups' view on a file of 100,000 answers of 30 players. The file
// lies in the temporary folder ($TMPDIR, else /tmp): on a tmpfs the sync costs nothing, so point
// TMPDIR at a disk for the figure a player sees.
#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

#include "benchutil.h"
#include "core/progress/facts.h"
#include "progressfill.h"
#include "store/progressstore.h"

using Progress::Fact;

namespace {
// A line of /proc/self/status in KiB: VmRSS (all resident pages), RssAnon (the process's own
// memory), RssFile (pages of mapped files: the libraries' code, shared with other programs).
long statusKiB(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(QByteArray(field + ':')))
            return line.mid(field.size() + 1).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    QTemporaryDir dir;
    const QDateTime now = QDateTime::currentDateTimeUtc();

    {
        // What the first answer adds to a running program: the driver, SQLite and the open file.
        const long rss = statusKiB("VmRSS"), anon = statusKiB("RssAnon");
        ProgressStore fresh(dir.filePath(QStringLiteral("one.sqlite")));
        fresh.record(Answer{QStringLiteral("Sanne"), now, Fact{'+', 3, 4}, QStringLiteral("7"), true, 1200});
        const auto mb = [](long kib) -> QString {
            return QString::number(kib / 1024.0, 'f', 2) + QStringLiteral(" MB");
        };
        bench::row(QStringLiteral("memory the first answer adds: own (RssAnon)"),
                   mb(statusKiB("RssAnon") - anon), QStringLiteral("<= 2 MB"));
        bench::row(QStringLiteral("  resident, with the libraries' code (VmRSS)"),
                   mb(statusKiB("VmRSS") - rss), QStringLiteral("-"));
        int n = 0;
        const double one = bench::medianMicros(300, [&] {
            fresh.record(Answer{QStringLiteral("Sanne"),
                                {},
                                Fact{'x', 1 + n % 6, 1 + n / 6 % 6},
                                QStringLiteral("7"),
                                n % 3 != 0,
                                1200});
            ++n;
        });
        bench::row(QStringLiteral("record one answer, commit and sync"), bench::ms(one / 1000),
                   QStringLiteral("<= 5 ms"));
    }

    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore filler(file);
        bench::fillProgress(filler, now);
    }
    const QString sanne = bench::playerName(7);
    // The map, as a window opening on a store that has not read yet: the driver, the file and
    // the last three answers of every fact of one player.
    const double coldMap = bench::medianMicros(15, [&] {
        ProgressStore store(file);
        store.lastAnswers(sanne);
    });
    ProgressStore store(file);
    int n = 0;
    const double full = bench::medianMicros(300, [&] {
        store.record(Answer{sanne, {}, Fact{'x', 1 + n % 6, 1 + n / 6 % 6}, QStringLiteral("7"), true, 900});
        ++n;
    });
    const double map = bench::medianMicros(30, [&] { store.lastAnswers(sanne); });
    const double players = bench::medianMicros(30, [&] { store.players(); });
    const double days = bench::medianMicros(30, [&] {
        store.days(sanne, '+');
        store.days(sanne, 'x');
    });
    const double hardest = bench::medianMicros(30, [&] { store.hardestFacts(sanne); });
    const double view = bench::medianMicros(15, [&] {
        store.players();
        store.days(sanne, '+');
        store.hardestFacts(sanne);
    });
    QByteArray sink;
    const double csv = bench::medianMicros(15, [&] {
        QBuffer out(&sink);
        out.open(QIODevice::WriteOnly);
        store.exportCsv(sanne, out);
    });

    bench::row(QStringLiteral("record one answer, 100,000 in the file"), bench::ms(full / 1000),
               QStringLiteral("<= 5 ms"));
    bench::row(QStringLiteral("map of one player, first read (open)"), bench::ms(coldMap / 1000),
               QStringLiteral("<= 150 ms"));
    bench::row(QStringLiteral("  map of one player, file open"), bench::ms(map / 1000), QStringLiteral("-"));
    bench::row(QStringLiteral("grown-ups' view: players, days, hardest"), bench::ms(view / 1000),
               QStringLiteral("<= 150 ms"));
    bench::row(QStringLiteral("  the players and their days"), bench::ms(players / 1000),
               QStringLiteral("-"));
    bench::row(QStringLiteral("  one player's days, + and x"), bench::ms(days / 1000), QStringLiteral("-"));
    bench::row(QStringLiteral("  the five hardest facts, 30 days"), bench::ms(hardest / 1000),
               QStringLiteral("-"));
    bench::row(QStringLiteral("export of one player (3,300 rows) to CSV"), bench::ms(csv / 1000),
               QStringLiteral("-"));
    return 0;
}
