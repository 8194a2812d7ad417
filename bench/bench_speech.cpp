// Read-aloud through the real speech module and a private speech-dispatcher
// (tests/support/speechdispatcher.h): from the lit cell on the board to the speaker's
// "speaking" once the voice is warm, and the longest pause of the event loop (the largest gap of
// a 5 ms timer) while speech starts for the first time, each first time in a fresh process
// (this program run with --first).
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "benchutil.h"
#include "forms/speech/readaloud.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "platform/vbtimer.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"
#include "tests/support/speechdispatcher.h"
#include "tests/support/testboard.h"

namespace {
constexpr int kBoundMs = 60000; // the first voice waits for the service's list of voices
constexpr int kWarmRuns = 15;
constexpr int kFirstRuns = 5;

class QuietDialogs : public Dialogs {
  public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return QStringLiteral("bench"); }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Runs the event loop until `done` holds or `ms` have passed; whether it holds.
bool waitUntil(const std::function<bool()> &done, int ms) {
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(5, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// A board with read-aloud on, its speaker the program's own (the speech module), in a session
// without sound.
struct SpeakingBoard {
    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session{dialogs, sound, player, links, AppPaths::ProgramFolder(QStringLiteral(TARVIK_APP_DIR))};
    ScoreBook book{session.paths};
    QTemporaryDir progressDir;
    ProgressStore progress{progressDir.path() + QStringLiteral("/progress.sqlite")};
    PlayerSettings settings;
    Speaker *speaker = nullptr;
    ReadAloud readAloud{settings, [this] {
                            auto s = Speech::makeSpeaker(QLocale(QLocale::Dutch, QLocale::Netherlands));
                            speaker = s.get();
                            return s;
                        }};
    TestBoard *board = nullptr;
    // When the last sentence started to sound (ns of `clock`), and whether it sounds.
    QElapsedTimer clock;
    qint64 startedNs = -1;
    bool speaking = false;

    SpeakingBoard() {
        settings.setReadAloud(true);
        board = new TestBoard(session, book, progress, settings);
        board->setReadAloud(&readAloud);
        board->show();
        QCoreApplication::processEvents();
        clock.start();
        QObject::connect(&readAloud, &ReadAloud::speakingChanged, [this](bool on) {
            speaking = on;
            if (on)
                startedNs = clock.nsecsElapsed();
        });
    }
    ~SpeakingBoard() { delete board; }

    // "Rol ze !" and the dice rolling; the cell is not lit yet.
    void startRoll() {
        board->Form_Load();
        board->findChild<QPushButton *>(QStringLiteral("cmdRollen"))->click();
        for (int tick = 0; tick < 3; ++tick)
            for (int i = 1; i <= 11; ++i)
                Q_EMIT board->findChild<VbTimer *>(QStringLiteral("tmrTarviksteen%1").arg(i))->timer();
    }
    // The roll ends: a cell lights and its question is said.
    void lightCell() { Q_EMIT board->findChild<VbTimer *>(QStringLiteral("tmrTijd"))->timer(); }
    bool waitSpeaking(int ms) {
        return waitUntil([this] { return speaking; }, ms);
    }
    void silence() {
        if (speaker)
            speaker->stop();
        waitUntil([this] { return !speaking; }, 5000);
    }
};

// --first: this process's first sentence, from the lit cell, with a 5 ms timer running. Prints
// the largest gap between its ticks in ms and the time to "speaking", or "failed".
int firstTime() {
    SpeakingBoard b;
    b.startRoll();
    QElapsedTimer ticks;
    qint64 last = -1, largest = 0;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const qint64 now = ticks.nsecsElapsed();
        if (last >= 0)
            largest = std::max(largest, now - last);
        last = now;
    });
    qint64 litNs = 0;
    QTimer::singleShot(100, [&] {
        litNs = b.clock.nsecsElapsed();
        b.lightCell();
    });
    ticks.start();
    timer.start(5);
    const bool spoke = b.waitSpeaking(kBoundMs);
    timer.stop();
    if (!spoke) {
        std::printf("failed %s\n", b.speaker ? qPrintable(b.speaker->problem()) : "no speaker");
        return 1;
    }
    std::printf("%.2f %.2f\n", largest / 1e6, (b.startedNs - litNs) / 1e6);
    b.silence();
    return 0;
}

double median(std::vector<double> v) {
    if (v.empty())
        return -1;
    std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
    return v[v.size() / 2];
}

QString list(const std::vector<double> &v) {
    QStringList s;
    for (double x : v)
        s << QString::number(x, 'f', 1);
    return s.join(QLatin1Char(' '));
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const bool first = argc > 1 && qstrcmp(argv[1], "--first") == 0;
    // The player's settings (read-aloud on) in a folder of the run's own.
    QTemporaryDir config;
    if (!first)
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    QApplication app(argc, argv);
    Look::registerFontSubstitutes();
    QDir::setCurrent(QStringLiteral(TARVIK_APP_DIR));
    if (first)
        return firstTime();

    const QString missing = speechDispatcherMissing();
    if (!missing.isEmpty()) {
        bench::row(QStringLiteral("lit cell to speaking (warm)"), QStringLiteral("skipped"), missing);
        return 0;
    }
    SpeechDispatcher dispatcher;
    const QString why = dispatcher.start();
    if (!why.isEmpty() ||
        !waitUntil([&] { return dispatcher.listening() || !dispatcher.running(); }, kBoundMs) ||
        !dispatcher.listening()) {
        bench::row(QStringLiteral("lit cell to speaking (warm)"), QStringLiteral("failed"),
                   why.isEmpty() ? QStringLiteral("speech-dispatcher did not listen") : why);
        return 1;
    }
    qputenv("SPEECHD_ADDRESS", dispatcher.address());

    // The first sentence of a process, in fresh processes.
    std::vector<double> gaps, firsts;
    for (int i = 0; i < kFirstRuns; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--first")});
        if (!child.waitForFinished(2 * kBoundMs) || child.exitCode() != 0) {
            std::printf("first sentence: %s\n", child.readAllStandardOutput().trimmed().constData());
            continue;
        }
        const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
        gaps.push_back(figures.value(0).toDouble());
        firsts.push_back(figures.value(1).toDouble());
    }

    // Warm: the voice found and a sentence said before; then each run lights a cell anew.
    SpeakingBoard b;
    b.startRoll();
    b.lightCell();
    if (!b.waitSpeaking(kBoundMs)) {
        bench::row(QStringLiteral("lit cell to speaking (warm)"), QStringLiteral("failed"),
                   b.speaker ? b.speaker->problem() : QStringLiteral("no speaker"));
        return 1;
    }
    b.silence();
    std::vector<double> warm;
    for (int i = 0; i < kWarmRuns; ++i) {
        b.startRoll();
        const qint64 lit = b.clock.nsecsElapsed();
        b.lightCell();
        if (b.waitSpeaking(10000))
            warm.push_back((b.startedNs - lit) / 1e6);
        b.silence();
    }
    bench::row(QStringLiteral("lit cell to speaking (warm)"), bench::ms(median(warm)),
               QStringLiteral("<= 200 ms"));
    std::printf("  (%zu runs: %s ms)\n", warm.size(), qPrintable(list(warm)));
    bench::row(QStringLiteral("longest event-loop pause, first sentence"), bench::ms(median(gaps)),
               QStringLiteral("<= 50 ms"));
    std::printf("  (%zu fresh processes: %s ms; lit cell to speaking then: %s ms)\n", gaps.size(),
                qPrintable(list(gaps)), qPrintable(list(firsts)));
    return 0;
}
