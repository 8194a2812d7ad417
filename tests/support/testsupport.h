#pragma once
// Helpers of the board's tests: a board's surroundings and a whole roll.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <array>
#include <functional>

#include "core/board/table.h"
#include "forms/animation/frameplayer.h"
#include "forms/board/frmtarvik.h"
#include "forms/panels/settingspanel.h"
#include "forms/sound/musicchoice.h"
#include "platform/session.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"
#include "platformsupport.h"
#include "store/scorebook.h"
#include "testapp.h"
#include "testboard.h"

// A control of a form, found by its object name; the test stops when there is none.
template <class T = QWidget> T *control(const QObject &form, const QString &name) {
    T *c = form.findChild<T *>(name);
    if (!c)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(form.objectName()));
    return c;
}

// The board's controls and timers, found by their object names: the board keeps its own private.
struct BoardUi {
    std::array<QPushButton *, 30> cmdAntwoord{};
    std::array<VbImage *, 11> imgTarviksteen{};
    std::array<VbTimer *, 11> tmrTarviksteen{};
    QPushButton *cmdRollen, *cmdOK, *cmdOpnieuw;
    QLineEdit *txtAntwoord;
    QGroupBox *fraAntwoord;
    QLabel *lblOperand, *lblOpdracht, *lbl1, *lblScore, *lbl2, *lblMaxScore, *lblGetal1, *lblOperand2,
        *lblGetal2, *Label3;
    VbImage *img01, *imgControle, *imgGoed, *imgFout, *imgInfo, *imgMuziek, *imgMuziek2, *imgHelp,
        *imgInstellen, *imgSluiten, *imgProgress;
    QFrame *shp1;
    VbTimer *tmrTijd, *tmrTitel;

    explicit BoardUi(const frmTarvik &b)
        : cmdRollen(control<QPushButton>(b, QStringLiteral("cmdRollen"))),
          cmdOK(control<QPushButton>(b, QStringLiteral("cmdOK"))),
          cmdOpnieuw(control<QPushButton>(b, QStringLiteral("cmdOpnieuw"))),
          txtAntwoord(control<QLineEdit>(b, QStringLiteral("txtAntwoord"))),
          fraAntwoord(control<QGroupBox>(b, QStringLiteral("fraAntwoord"))),
          lblOperand(control<QLabel>(b, QStringLiteral("lblOperand"))),
          lblOpdracht(control<QLabel>(b, QStringLiteral("lblOpdracht"))),
          lbl1(control<QLabel>(b, QStringLiteral("lbl1"))),
          lblScore(control<QLabel>(b, QStringLiteral("lblScore"))),
          lbl2(control<QLabel>(b, QStringLiteral("lbl2"))),
          lblMaxScore(control<QLabel>(b, QStringLiteral("lblMaxScore"))),
          lblGetal1(control<QLabel>(b, QStringLiteral("lblGetal1"))),
          lblOperand2(control<QLabel>(b, QStringLiteral("lblOperand2"))),
          lblGetal2(control<QLabel>(b, QStringLiteral("lblGetal2"))),
          Label3(control<QLabel>(b, QStringLiteral("Label3"))),
          img01(control<VbImage>(b, QStringLiteral("img01"))),
          imgControle(control<VbImage>(b, QStringLiteral("imgControle"))),
          imgGoed(control<VbImage>(b, QStringLiteral("imgGoed"))),
          imgFout(control<VbImage>(b, QStringLiteral("imgFout"))),
          imgInfo(control<VbImage>(b, QStringLiteral("imgInfo"))),
          imgMuziek(control<VbImage>(b, QStringLiteral("imgMuziek"))),
          imgMuziek2(control<VbImage>(b, QStringLiteral("imgMuziek2"))),
          imgHelp(control<VbImage>(b, QStringLiteral("imgHelp"))),
          imgInstellen(control<VbImage>(b, QStringLiteral("imgInstellen"))),
          imgSluiten(control<VbImage>(b, QStringLiteral("imgSluiten"))),
          imgProgress(control<VbImage>(b, QStringLiteral("imgProgress"))),
          shp1(control<QFrame>(b, QStringLiteral("shp1"))),
          tmrTijd(control<VbTimer>(b, QStringLiteral("tmrTijd"))),
          tmrTitel(control<VbTimer>(b, QStringLiteral("tmrTitel"))) {
        for (int k = 0; k < 30; ++k)
            cmdAntwoord[k] = control<QPushButton>(b, QStringLiteral("cmdAntwoord%1").arg(k));
        for (int i = 0; i < 11; ++i) {
            imgTarviksteen[i] = control<VbImage>(b, QStringLiteral("imgTarviksteen%1").arg(i));
            tmrTarviksteen[i] = control<VbTimer>(b, QStringLiteral("tmrTarviksteen%1").arg(i + 1));
        }
    }
};
inline BoardUi ui(const frmTarvik &b) {
    return BoardUi(b);
}

// The platform of a test: scripted boxes, recorded sounds, music and links, the session made of
// them on the given program folder at the given scale, and the application that wires the windows
// over it. The application goes first, with the windows it keeps, then the session.
struct TestPlatform {
    ScriptedDialogs dialogs;
    RecordingSound sound;
    RecordingPlayer player;
    RecordingLinks links;
    Session session;
    // The record of the answers, in a folder of its own.
    QTemporaryDir progressDir;
    TestApp app;
    explicit TestPlatform(const AppPaths::ProgramFolder &folder, const Look &look = Look())
        : session(dialogs, sound, player, links, folder, look), app(session, progressFile()) {}
    QString progressFile() const { return progressDir.path() + QStringLiteral("/progress.sqlite"); }
};

// A copy of the program folder, made before what uses it and removed after; prepare (when
// given) changes the copy before anything reads it.
struct FolderFirst {
    ProgramFolderCopy folder;
    explicit FolderFirst(const std::function<void(ProgramFolderCopy &)> &prepare) {
        if (prepare)
            prepare(folder);
    }
};

// What a board needs in a test: a copy of the program folder that is its program folder and
// the current directory, and a test platform at the given scale. Everything is put back when it
// goes.
struct BoardEnv : FolderFirst, TestPlatform {
    QString oldCwd = QDir::currentPath();
    explicit BoardEnv(const std::function<void(ProgramFolderCopy &)> &prepare = {}, const Look &look = Look())
        : FolderFirst(prepare), TestPlatform(folder.programFolder(), look) {
        QDir::setCurrent(folder.path());
    }
    explicit BoardEnv(const Look &look) : BoardEnv({}, look) {}
    ~BoardEnv() { QDir::setCurrent(oldCwd); }
};

// Runs the deletions that windows asked for (deleteLater), as the event loop would.
inline void flushDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Deletes every window still there: a test's clean-up, before its session goes.
inline void deleteAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

// The top-level form of type T (with the given object name, when one is given) that is shown
// or loaded and not on its way out; nullptr when there is none.
template <class T> T *topWindow(const QString &name = QString()) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *t = qobject_cast<T *>(w);
        if (t && (name.isEmpty() || t->objectName() == name) && !t->isUnloading())
            return t;
    }
    return nullptr;
}

// Clicks "Rol ze !" and lets every die tick a few times; the roll is still running.
inline void startRoll(frmTarvik &board) {
    const BoardUi b = ui(board);
    QTest::mouseClick(b.cmdRollen, Qt::LeftButton);
    for (int tick = 0; tick < 3; ++tick)
        for (VbTimer *t : b.tmrTarviksteen)
            Q_EMIT t->timer();
}

// A whole roll: the dice, then the roll timer, which lights up the exercise.
inline void roll(frmTarvik &board) {
    startRoll(board);
    Q_EMIT ui(board).tmrTijd->timer();
}

// The lit cell: the one answer button that takes a click; -1 when none does.
inline int litCell(const frmTarvik &board) {
    const BoardUi b = ui(board);
    for (int k = 0; k < 30; ++k)
        if (b.cmdAntwoord[k]->isEnabled())
            return k;
    return -1;
}

// The solution of the exercise the board shows, worked out from its labels.
inline QString shownSolution(const frmTarvik &board) {
    const BoardUi b = ui(board);
    const int x = b.lblGetal1->text().toInt(), y = b.lblGetal2->text().toInt();
    return QString::number(b.lblOperand2->text() == QLatin1String("x") ? x * y : x + y);
}

// The map's icon carries its mark: its tooltip has words below the icon's name.
inline bool progressMarked(const frmTarvik &board) {
    return ui(board).imgProgress->toolTip().contains(QLatin1Char('\n'));
}

// The board's animated picture.
inline FramePlayer &framePlayer(const frmTarvik &board) {
    return *control<FramePlayer>(board, QStringLiteral("framePlayer"));
}

// Types the answer into the answer box and checks it (a click on OK).
inline void checkAnswer(frmTarvik &board, const QString &typed) {
    ui(board).txtAntwoord->setText(typed);
    ui(board).cmdOK->click();
}

// A given exercise instead of a drawn one: the cell lit with its solution, then typed checked.
inline void answerExercise(TestBoard &board, int cell, const QString &solution, const QString &typed) {
    board.rules().setExercise(cell, solution);
    checkAnswer(board, typed);
}

// The lit cell answered through its controls: its answer frame opened, typed checked.
inline void answerLit(frmTarvik &board, const QString &typed) {
    const int k = litCell(board);
    if (k >= 0)
        ui(board).cmdAntwoord[k]->click();
    checkAnswer(board, typed);
}

// The lit cell answered right with the mouse: a click on the cell, the solution typed, a click
// on OK.
inline void answerRight(frmTarvik &board) {
    const BoardUi b = ui(board);
    QTest::mouseClick(b.cmdAntwoord[litCell(board)], Qt::LeftButton);
    b.txtAntwoord->setText(shownSolution(board));
    QTest::mouseClick(b.cmdOK, Qt::LeftButton);
}
#include "core/board/table.h"

// The title stands at the start of a game. The real 600 ms title timer keeps running, and on a
// slow machine it may have moved the title on a step or two while the load handler cut the
// animated picture (the cut lets pending events run).
inline bool titleStartedOver(const QString &title) {
    QString start = Table::startTitle();
    for (int step = 0; step < 4; ++step, start = Table::rotate(start))
        if (title == start)
            return true;
    return false;
}
