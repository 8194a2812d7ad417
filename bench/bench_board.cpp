// Board benchmarks: the load handler, one die tick, and the resident memory of the real program.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "benchutil.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"
#include "tests/support/testboard.h"

namespace {
// Stands in for the user, so that no dialog can hold up a measurement: a message box returns OK, a
// question for text gets "bench", a file name comes back empty.
class QuietDialogs : public Dialogs {
  public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return QStringLiteral("bench"); }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Resident memory of a process in KiB, from Linux's /proc; -1 when the status file cannot be
// opened or has no VmRSS line.
long rssKiB(qint64 pid) {
    QFile f(QStringLiteral("/proc/%1/status").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}
} // namespace

int main(int argc, char **argv) {
    // Must come before QApplication, whose constructor chooses the platform plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::registerFontSubstitutes();
    const QString appDir = QStringLiteral(TARVIK_APP_DIR);
    QDir::setCurrent(appDir);
    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session(dialogs, sound, player, links, AppPaths::ProgramFolder(appDir));

    ScoreBook book(session.paths);
    // Declared before the store, so the store is destroyed first and the directory is removed
    // after it.
    QTemporaryDir progressDir;
    ProgressStore progress(progressDir.path() + QStringLiteral("/progress.sqlite"));
    PlayerSettings settings;
    auto *board = new TestBoard(session, book, progress, settings);
    board->show();
    // Handles the events pending from show() now, outside the timed calls.
    QCoreApplication::processEvents();
    const double load = bench::medianMicros(200, [&] { board->Form_Load(); });
    bench::row(QStringLiteral("board load handler"), bench::ms(load / 1000), QStringLiteral("< 20 ms"));
    int die = 0;
    // The counter moves on with each call, so the index runs 0 to 10 and starts again at 0.
    const double tick = bench::medianMicros(20000, [&] { board->tmrTarviksteen_Timer(die++ % 11); });
    bench::row(QStringLiteral("one die tick (face + picture)"), bench::us(tick), QStringLiteral("< 50 us"));
    // Deleted by hand while the session, book, store and settings it was given still exist.
    delete board;

    // The real program, started from its folder: resident memory once the board stands.
    QProcess proc;
    proc.setWorkingDirectory(appDir);
    // Starts from the caller's environment and changes two variables, so the program needs neither
    // a display nor a sound device.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    proc.setProcessEnvironment(env);
    proc.start(appDir + QStringLiteral("/tarvik"), {});
    if (proc.waitForStarted()) {
        QThread::msleep(5000); // past the splash: board loaded, name asked
        // Read before kill(), since the /proc entry goes with the process.
        const long kib = rssKiB(proc.processId());
        bench::row(QStringLiteral("resident memory of the running program"),
                   QString::number(kib / 1024.0, 'f', 1) + QStringLiteral(" MB"), QStringLiteral("< 60 MB"));
        proc.kill();
        // Waits for the end, so that proc is not destroyed with its process still running.
        proc.waitForFinished();
    }
    return 0;
}
