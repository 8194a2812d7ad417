#pragma once
// Helpers of the board's tests: a board's surroundings and a whole roll.
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "animation/frameplayer.h"
#include "board/frmtarvik.h"
#include "board/session.h"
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

// The platform of a test: scripted boxes, recorded sounds, music and links, and the session
// made of them. The session goes first, with the windows it keeps.
struct TestPlatform {
    ScriptedDialogs dialogs;
    RecordingSound sound;
    RecordingPlayer player;
    RecordingLinks links;
    Session session{dialogs, sound, player, links};
};

// What a board needs in a test: a copy of the program folder that is also the current
// directory, and a test platform. Everything is put back when it goes.
struct BoardEnv : TestPlatform {
    ProgramFolderCopy folder;
    QString oldCwd = QDir::currentPath();
    BoardEnv() { QDir::setCurrent(folder.path()); }
    ~BoardEnv() {
        QDir::setCurrent(oldCwd);
        VbRandom::useClock();
    }
};

// Deletes every window still there: a test's clean-up, before its session goes.
inline void deleteAllWindows() {
    QList<QPointer<QWidget>> windows;
    for (QWidget *w : QApplication::topLevelWidgets())
        windows << w;
    for (const QPointer<QWidget> &w : windows)
        delete w.data();
}

// The top-level window of type T (with the given object name, when one is given) that is shown
// or loaded and not on its way out; nullptr when there is none.
template <class T> T *topWindow(const QString &name = QString()) {
    for (QWidget *w : QApplication::topLevelWidgets()) {
        auto *t = qobject_cast<T *>(w);
        if (t && (name.isEmpty() || t->objectName() == name) && !t->property("unloading").toBool())
            return t;
    }
    return nullptr;
}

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
