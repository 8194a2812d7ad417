// A child process for the kill test: plays on a real (offscreen) board and answers every
// exercise right, forever. After each answer has been checked (and so the score file written)
// it prints the points on a line of its own. Argument 2: the points to start from.
#include <QApplication>
#include <QDir>
#include <QLabel>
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
    if (argc < 3)
        return 2;
    const int base = QByteArray(argv[2]).toInt();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    AppPaths::setProgramFolder(QString::fromLocal8Bit(argv[1]));
    QDir::setCurrent(QString::fromLocal8Bit(argv[1]));
    Quiet quiet;
    Dialogs::setInstance(&quiet);
    Algemeen::spelerNaam = QStringLiteral("Kind, \"snel\"");
    frmTarvik board;
    board.opt6->setChecked(true); // 50 exercises a game; a run never gets that far
    board.Form_Load();
    // Go on from the points of the previous run, so every confirmed entry has its own score.
    board.punten = qint16(base);
    board.lblScore->setText(QString::number(base));
    for (;;) {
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
