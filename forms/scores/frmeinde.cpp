#include "forms/scores/frmeinde.h"

#include <QCloseEvent>
#include <QLabel>

#include "core/algemeen.h"
#include "core/speech/spokentext.h"
#include "platform/apppaths.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/session.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "store/playersettings.h"

void frmEinde::showMaximised() {
    LastWindow::showInFront(this, true);
    Q_EMIT speak(Spoken::farewell(m_settings.playerName()));
}

frmEinde::frmEinde(Session &session, const PlayerSettings &settings, QWidget *parent)
    : Form(parent), m_session(session), m_settings(settings) {
    const Look &look = session.look;
    setObjectName(QStringLiteral("frmEinde"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    Controls::fillBackground(this, Controls::kFormGrey);
    resize(look.tw(15636), look.tw(10908));

    imgEinde = new VbImage(look, this);
    imgEinde->setObjectName(QStringLiteral("imgEinde"));
    imgEinde->setGeometry(look.twRect(3240, 0, 5865, 5730));
    imgEinde->setStretch(true);
    //: Spoken name of the farewell's picture: a dog.
    imgEinde->setAccessibleName(tr("Hond"));

    const QFont large = look.font(QStringLiteral("Arial"), 20.4, true);
    //: The farewell's greeting; the player's name follows on its right.
    Label2 = Controls::makeLabel(look, this, "Label2", tr("Bedankt,"), look.twRect(3960, 5760, 1815, 495),
                                 large, QColor(0, 0, 192));
    lblNaam = Controls::makeLabel(look, this, "lblNaam", QStringLiteral("vriendje"),
                                  look.twRect(5880, 5760, 1590, 480), large, QColor(255, 0, 0));
    lblNaam->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1 = Controls::makeLabel(look, this, "Label1",
                                 //: The farewell's words, wrapped in a narrow label: the runs of spaces
                                 //: push each sentence onto a line of its own.
                                 tr("Vond je het de moeite waard ?                  Fijn zo !                "
                                    "Bedankt voor je moeite en ...          tot een volgende keer !"),
                                 look.twRect(3960, 6360, 4815, 1455),
                                 look.font(QStringLiteral("Arial"), 15.6, true), QColor(0, 0, 192));
    Label1->setWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Runs from the moment the form loads.
    Timer1 = new VbTimer(this, 3500, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &VbTimer::timer, this, &frmEinde::Timer1_Timer);

    LastWindow::keepOnScreen(this);
}

void frmEinde::Form_Load() {
    //: Title of the farewell window; %1 is the program's name.
    setWindowTitle(tr("  %1.").arg(Algemeen::appTitle()));
    lblNaam->setText(m_settings.playerName());
    lblNaam->adjustSize();
    // A missing or unreadable picture leaves the image empty; the farewell goes on.
    imgEinde->setPicture(loadPicture(
        m_session.paths.inProgram(QStringLiteral("Beeld"), QStringLiteral("hond.gif")), m_session.look));
}

void frmEinde::Timer1_Timer() {
    if (Timer1->interval() != 3500)
        return;
    endProgram();
}

void frmEinde::endProgram() {
    Timer1->setEnabled(false);
    // End at once, whatever windows are still loaded (hidden ones included); nothing is asked.
    Form::hideAllForEnd();
    Q_EMIT finished();
}

void frmEinde::closeEvent(QCloseEvent *e) {
    // No close box of its own: the desktop's close button ends the program now, as the timer
    // would a moment later.
    if (refuseClose(e) && e->spontaneous())
        endProgram();
}
