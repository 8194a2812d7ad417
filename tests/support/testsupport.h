#pragma once
// Helpers of the board's tests: a board's surroundings and a whole roll.
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "animation/frameplayer.h"
#include "board/frmtarvik.h"
#include "board/table.h"
#include "panels/settingspanel.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"
#include "platformsupport.h"
#include "scores/scorebook.h"
#include "sound/musicchoice.h"

// A control of a form, found by its object name; the test stops when there is none.
template <class T = QWidget> T *control(const QWidget &form, const QString &name) {
    T *c = form.findChild<T *>(name);
    if (!c)
        qFatal("no control %s on %s", qPrintable(name), qPrintable(form.objectName()));
    return c;
}

// What a board needs in a test: a copy of the program folder that is also the current
// directory, scripted boxes and recorded sounds. Everything is put back when it goes.
struct BoardEnv {
    ProgramFolderCopy folder;
    QString oldCwd = QDir::currentPath();
    ScriptedDialogs dialogs;
    RecordingSound sound;
    BoardEnv() { QDir::setCurrent(folder.path()); }
    ~BoardEnv() {
        QDir::setCurrent(oldCwd);
        VbRandom::useClock();
    }
};

// Clicks "Rol ze !" and lets every die tick a few times; the roll is still running.
inline void startRoll(frmTarvik &board) {
    QTest::mouseClick(board.cmdRollen, Qt::LeftButton);
    for (int tick = 0; tick < 3; ++tick)
        for (VbTimer *t : board.tmrTarviksteen)
            t->fire();
}

// A whole roll: the dice, then the roll timer, which lights up the exercise.
inline void roll(frmTarvik &board) {
    startRoll(board);
    board.tmrTijd->fire();
}

// A roll, then the lit cell answered right and checked.
inline void answerRight(frmTarvik &board) {
    roll(board);
    board.cmdAntwoord_Click(board.rules().txtIndex().toInt());
    board.txtAntwoord->setText(board.rules().txtOplossing2());
    board.cmdOK_Click();
}
#include "board/table.h"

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
