// A child process for the kill test: plays on a real (offscreen) board and answers every
// exercise right, forever. After each answer has been checked (and so the score file written)
// it prints the points on a line of its own.
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

#include "board/algemeen.h"
#include "board/frmtarvik.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/vbtimer.h"

namespace {
class Quiet : public Dialogs {
public:
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return QString(); }
};
} // namespace

int main(int argc, char **argv) {
    if (argc < 2)
        return 2;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppPaths::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    Quiet quiet;
    Dialogs::setInstance(&quiet);
    Algemeen::spelerNaam = QStringLiteral("Kind, \"snel\"");
    frmTarvik board;
    board.opt6->setChecked(true); // 50 exercises a game
    board.Form_Load();
    for (;;) {
        if (board.cmdOpnieuw->isEnabled())
            board.cmdOpnieuw_Click();
        board.cmdRollen_Click();
        for (VbTimer *t : board.tmrTarviksteen)
            t->fire();
        board.tmrTijd->fire();
        board.cmdAntwoord_Click(board.txtIndex.toInt());
        board.txtAntwoord->setText(board.txtOplossing2);
        board.cmdOK_Click();
        std::printf("%d\n", int(board.punten));
        std::fflush(stdout);
    }
}
