// One computer of a class, as the class tests run it: the whole application (the board, the
// progress file and the sender wired as in the program) on the offscreen platform, with
// tarvik.conf and the progress file found from HOME and XDG_* as the program finds them.
//   classroom_child play NAME N [PACE_MS]
//       plays until N answers are recorded, right and wrong ones, one every PACE_MS (0: at
//       once); then waits until the sender has nothing left waiting in the file, nudging it
//       every half second. Prints "recorded N", "waiting W", each box the player saw
//       ("box: ..."), each new state of the class database for the grown-ups ("status: ...") and
//       whether the map's icon was ever marked ("marked: yes|no"); exits 0 when nothing waits.
//   classroom_child view
//       opens the view for parents and teachers as the application does for this account's
//       login (the whole class for the teacher's, this computer's own players for a pupil's) and
//       prints what it says of the data ("privacy: ...") and each player it lists ("player: ...").
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <cstdio>

#include "forms/progress/grownupsview.h"
#include "testsupport.h"

namespace {
void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

int play(TestApp &app, const QString &name, int answers, int paceMs) {
    app.settings().setPlayerName(name);
    int recorded = 0;
    QObject::connect(&app.progress(), &ProgressStore::recorded, [&] { ++recorded; });
    int waiting = -1;
    if (ClassSender *sender = app.classSender())
        QObject::connect(sender, &ClassSender::roundDone, [&](int, int left) { waiting = left; });
    QPointer<frmTarvik> board = app.makeBoard();
    board->show();
    board->load();
    bool marked = progressMarked(*board);
    QObject::connect(&app.classStatus(), &ClassStatus::changed, board,
                     [&] { marked = marked || progressMarked(*board); });
    // `recorded` counts up through the store's signal as the answers are checked.
    int n = 0;
    while (recorded < answers) {
        if (ui(*board).cmdOpnieuw->isVisible())
            board->load();
        roll(*board);
        answerLit(*board, n++ % 4 == 3 ? QStringLiteral("0") : shownSolution(*board));
        if (paceMs > 0)
            QTest::qWait(paceMs);
    }
    say(QStringLiteral("recorded %1").arg(recorded));
    say(QStringLiteral("marked: ") + (marked ? QStringLiteral("yes") : QStringLiteral("no")));
    QElapsedTimer waited;
    waited.start();
    while (app.classSender() && app.progress().waitingCount() > 0 && !waited.hasExpired(240000)) {
        app.classSender()->sendSoon();
        QTest::qWait(500);
    }
    Q_UNUSED(waiting);
    const int left = app.progress().waitingCount();
    say(QStringLiteral("waiting %1").arg(left));
    delete board.data();
    return left == 0 ? 0 : 1;
}

int view(TestApp &app, Session &session) {
    GrownUpsView view(session, app.grownUpsSource(), &app.classStatus());
    view.load();
    auto *list = view.findChild<QListWidget *>(QStringLiteral("lstPlayers"));
    if (auto *privacy = view.findChild<QLabel *>(QStringLiteral("lblPrivacy")))
        say(QStringLiteral("privacy: ") + privacy->text());
    for (int i = 0; list && i < list->count(); ++i)
        say(QStringLiteral("player: ") + list->item(i)->text());
    return list ? 0 : 1;
}
} // namespace

int main(int argc, char *argv[]) {
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvik"));
    const QStringList args = QApplication::arguments();
    // A copy of the program folder: the games enter their scores in its top 10.
    ProgramFolderCopy folder;
    QDir::setCurrent(folder.path());
    ScriptedDialogs dialogs;
    dialogs.onShow = [](const ScriptedDialogs::Shown &box) {
        say(QStringLiteral("box: ") + QString(box.prompt).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    };
    RecordingSound sound;
    RecordingPlayer player;
    RecordingLinks links;
    Session session(dialogs, sound, player, links, folder.programFolder());
    int code = 2;
    {
        TestApp app(session);
        const auto status = [&app] {
            const QString report = app.classStatus().report();
            if (!report.isEmpty())
                say(QStringLiteral("status: ") +
                    QString(report).replace(QLatin1Char('\n'), QLatin1Char(' ')));
        };
        QObject::connect(&app.classStatus(), &ClassStatus::changed, status);
        status();
        if (args.size() >= 4 && args[1] == QLatin1String("play"))
            code = play(app, args[2], args[3].toInt(), args.size() > 4 ? args[4].toInt() : 0);
        else if (args.size() == 2 && args[1] == QLatin1String("view"))
            code = view(app, session);
        else
            std::fprintf(stderr, "usage: classroom_child play NAME N [PACE_MS] | view\n");
        deleteAllWindows();
    }
    return code;
}
