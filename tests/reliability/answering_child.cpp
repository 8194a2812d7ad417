// A child process for the reliability tests: plays on a real (offscreen) board and answers every
// exercise right. After each answer has been checked (and so the score file written) it prints
// the points on a line of its own.
//   answering_child FOLDER BASE               forever, going on from BASE points (kill test): one
//                                             roll, then straight from one answer check to the
//                                             next, over the cells of the rolled table
//   answering_child FOLDER PARITY COUNT NAME  COUNT answers as NAME (two writers test): every
//                                             40th scores high (distinct: even or odd by
//                                             PARITY), the others 0, and every one rewrites the
//                                             file; it says "ready" and starts at a line on its
//                                             standard input
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "core/board/table.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "platform/vbtimer.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"
#include "tests/support/testboard.h"

namespace {
class Quiet : public Dialogs {
  public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return QString(); }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};
} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    const int base = QByteArray(argv[2]).toInt();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    Quiet quiet;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session(quiet, sound, player, links, AppPaths::ProgramFolder(QString::fromLocal8Bit(argv[1])));
    PlayerSettings settings;
    settings.setPlayerName(QStringLiteral("Kind, \"snel\""));
    const int count = argc >= 5 ? QByteArray(argv[3]).toInt() : -1;
    if (argc >= 5)
        settings.setPlayerName(QString::fromLocal8Bit(argv[4]));
    ScoreBook book(session.paths);
    // Every answer is recorded too, in FOLDER/progress.sqlite.
    ProgressStore progress(QString::fromLocal8Bit(argv[1]) + QStringLiteral("/progress.sqlite"));
    TestBoard board(session, book, progress, settings);
    board.findChild<QRadioButton *>(QStringLiteral("opt6"))
        ->setChecked(true); // 50 exercises a game; a run that goes on forever never gets that far
    board.Form_Load();
    auto *lblScore = board.findChild<QLabel *>(QStringLiteral("lblScore"));
    auto *txtAntwoord = board.findChild<QLineEdit *>(QStringLiteral("txtAntwoord"));
    auto *tmrTijd = board.findChild<VbTimer *>(QStringLiteral("tmrTijd"));
    QList<VbTimer *> dice;
    for (int d = 1; d <= 11; ++d)
        dice << board.findChild<VbTimer *>(QStringLiteral("tmrTarviksteen%1").arg(d));
    // Go on from the points of the previous run, so every confirmed entry has its own score.
    board.rules().setScore(base, board.rules().aantalGemaakt());
    lblScore->setText(QString::number(base));
    if (count >= 0) {
        // Set up; both writers start answering at the same moment.
        std::printf("ready\n");
        std::fflush(stdout);
        char go[8];
        if (!std::fgets(go, sizeof go, stdin))
            return 3;
    }
    if (count < 0) {
        // One roll: the dice hold the facts that the answers are recorded under.
        board.cmdRollen_Click();
        for (VbTimer *t : dice)
            Q_EMIT t->timer();
        Q_EMIT tmrTijd->timer();
    }
    for (int i = 0; count < 0 || i < count; ++i) {
        if (count >= 0) {
            // Straight to the answer check, which holds the score file's read-update-write
            // cycle, so the two writers spend most of their time in it. The exercise "3 + 4" on
            // cell 8, answered right (worth 1 point); the game never ends.
            const int score = i % 40 == 17 ? 1000 + 2 * i + base % 2 : 0;
            board.rules().setScore(score - 1, 0);
            board.rules().setExercise(8, QStringLiteral("7"));
            txtAntwoord->setText(QStringLiteral("7"));
            board.cmdOK_Click();
        } else {
            // Straight to the answer check, which writes both files, so that a kill at any moment
            // falls in it: the sum of cell i mod 30, answered right; the game never ends.
            const int cell = i % 30;
            const QString sum = QString::number(board.rules().waardeSteen(Table::column(cell)) +
                                                board.rules().waardeSteen(5 + Table::row(cell)));
            board.rules().setScore(board.rules().punten(), 0);
            board.rules().setExercise(cell, sum);
            txtAntwoord->setText(sum);
            board.cmdOK_Click();
        }
        std::printf("%d\n", int(board.rules().punten()));
        std::fflush(stdout);
    }
    return 0;
}
