// The child's map and the grown-ups' view opening on a file of 100,000 answers of 30 players.
// The view: made, filled from the
// store (players, days, chart, hardest facts), shown and painted once, chart included, on the
// offscreen platform. Once on a store that has not read yet (the file opened by the view's first
// read, as when the view is the first to ask), and once on a store already open. The file lies in
// the temporary folder ($TMPDIR, else /tmp).
#include <QAbstractScrollArea>
#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <memory>

#include "benchutil.h"
#include "core/progress/facts.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "progressfill.h"
#include "progresswindows.h"
#include "store/playersettings.h"
#include "store/progressstore.h"

using Progress::Fact;

namespace {
class QuietDialogs : public Dialogs {
  public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return {}; }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::registerFontSubstitutes();
    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    const QString appDir = QStringLiteral(TARVIK_APP_DIR);
    Session session(dialogs, sound, player, links, AppPaths::ProgramFolder(appDir), Look(1.5));

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("progress.sqlite"));
    {
        ProgressStore filler(file);
        bench::fillProgress(filler, QDateTime::currentDateTimeUtc());
    }
    // The first view of the process, with the SQLite driver, the chart's first use and the
    // fonts' first load: once, not a median.
    QElapsedTimer first;
    first.start();
    {
        ProgressStore store(file);
        bench::openView(session, store);
    }
    const double firstMs = first.nsecsElapsed() / 1e6;
    const double cold = bench::medianMicros(15, [&] {
        ProgressStore store(file);
        bench::openView(session, store);
    });
    ProgressStore store(file);
    store.players();
    const double warm = bench::medianMicros(15, [&] { bench::openView(session, store); });

    PlayerSettings settings;
    settings.setPlayerName(bench::playerName(7));
    const double mapCold = bench::medianMicros(15, [&] {
        ProgressStore fresh(file);
        bench::openMap(session, settings, fresh);
    });
    const double mapWarm = bench::medianMicros(15, [&] { bench::openMap(session, settings, store); });

    bench::row(QStringLiteral("child's map open, file not yet open"), bench::ms(mapCold / 1000),
               QStringLiteral("<= 150 ms"));
    bench::row(QStringLiteral("child's map open, file open"), bench::ms(mapWarm / 1000), QStringLiteral("-"));
    bench::row(QStringLiteral("grown-ups' view open, first in the process"), bench::ms(firstMs),
               QStringLiteral("<= 150 ms"));
    bench::row(QStringLiteral("grown-ups' view open, file not yet open"), bench::ms(cold / 1000),
               QStringLiteral("<= 150 ms"));
    bench::row(QStringLiteral("grown-ups' view open, file open"), bench::ms(warm / 1000),
               QStringLiteral("-"));
    return 0;
}
