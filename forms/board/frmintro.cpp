#include "forms/board/frmintro.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

#include "core/algemeen.h"
#include "core/progress/facts.h"
#include "core/speech/spokentext.h"
#include "platform/dialogs.h"
#include "platform/formcontrols.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/session.h"
#include "platform/startuptrace.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "store/playersettings.h"

frmIntro::frmIntro(Session &session, PlayerSettings &settings, QWidget *parent)
    : Form(parent), m_session(session), m_settings(settings) {
    const Look &look = session.look;
    setObjectName(QStringLiteral("frmIntro"));
    setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint);
    Controls::fillBackground(this, Controls::kFormGrey);
    setFixedSize(look.tw(6756), look.tw(5124));
    if (QScreen *s = QGuiApplication::primaryScreen())
        move(s->availableGeometry().center() - rect().center());

    FrameIntro = new QFrame(this);
    FrameIntro->setObjectName(QStringLiteral("FrameIntro"));
    FrameIntro->setFrameShape(QFrame::Box);
    FrameIntro->setFrameShadow(QFrame::Sunken);
    FrameIntro->setGeometry(look.twRect(240, 120, 6240, 4770));

    imgKoarnd = new VbImage(look, FrameIntro);
    imgKoarnd->setObjectName(QStringLiteral("imgKoarnd"));
    imgKoarnd->setGeometry(look.twRect(120, 240, 3255, 2175));
    imgKoarnd->setStretch(true);
    imgKoarnd->setPicture(loadPicture(QStringLiteral(":/res/logo.svg"), imgKoarnd->size()));
    setAccessibleName(QStringLiteral("TARVIK"));
    //: Spoken name of the splash's frame: the program's name and its version.
    FrameIntro->setAccessibleName(tr("TARVIK, versie 1.0"));
    imgKoarnd->setAccessibleName(tr("Logo van KORAND"));

    const QColor red(255, 0, 0), blue(0, 0, 255);
    Label1 = Controls::makeLabel(
        look, FrameIntro, "Label1", QStringLiteral("Tarvik"), look.twRect(3660, 240, 2190, 765),
        look.font(QStringLiteral("Arial"), 32.4, true), red, Qt::AlignHCenter | Qt::AlignTop);
    Label1->adjustSize();
    lblVersion = Controls::makeLabel(
        look, FrameIntro, "lblVersion", tr("Versie 1.0"), look.twRect(3960, 2160, 1125, 285),
        look.font(QStringLiteral("Arial"), 12, true), blue, Qt::AlignHCenter | Qt::AlignTop);
    lblVersion->adjustSize();
    const QFont small = look.font(QStringLiteral("Arial"), 9.6, true);
    lblIntro2 =
        Controls::makeLabel(look, FrameIntro, "lblIntro2", tr(" Dit programma is \"FREEWARE\"."),
                            look.twRect(840, 3000, 4455, 255), small, blue, Qt::AlignLeft | Qt::AlignTop);
    lblIntro3 = Controls::makeLabel(
        look, FrameIntro, "lblIntro3",
        //: "INFO KORAND" names the first icon of the board's icon bar (its tooltip reads "Over KORAND").
        tr("KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KORAND\" VOOR MEER UITLEG."),
        look.twRect(480, 3480, 5055, 615), small, blue, Qt::AlignHCenter | Qt::AlignTop);
    lblIntro3->setWordWrap(true);
    lblDank =
        Controls::makeLabel(look, FrameIntro, "lblDank", tr("Met dank aan : All Internet Community - ..."),
                            look.twRect(960, 4200, 4215, 375), small, red, Qt::AlignLeft | Qt::AlignTop);

    Timer1 = new VbTimer(this, 3000, true);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    connect(Timer1, &VbTimer::timer, this, &frmIntro::Timer1_Timer);
}

void frmIntro::paintEvent(QPaintEvent *e) {
    QWidget::paintEvent(e);
    // The first paint of the splash ends the start-up that a benchmark times.
    if (!m_painted)
        StartupTrace::mark("splash painted");
    m_painted = true;
}

void frmIntro::Timer1_Timer() {
    // The start-up runs once, also when the timer fires again while the name is asked.
    if (m_started)
        return;
    m_started = true;

    // The music, then the board, shown maximised and in front.
    Q_EMIT musicWanted();
    Q_EMIT boardWanted();

    Q_EMIT speak(Spoken::nameQuestion());
    const QString name = m_session.dialogs.inputBox(
        //: The name question. %1 is the longest name allowed, in characters. 'HELP' names the
        //: help icon of the board (its tooltip reads "HELP : Uitleg"). Keep the line breaks.
        tr("Vul even je naam in. (maximum %1 tekens a.u.b.)\r\n\r\nGebruik in dit scherm even de knop "
           "'HELP'\r\nvoor iets meer uitleg bij dit programma.")
            .arg(Progress::kNameMaxLength),
        //: Title of the name question.
        tr("JE NAAM IS ..."));
    m_settings.setPlayerName(name);

    Timer1->setEnabled(false);
    unload();
}

void frmIntro::leave() {
    close();
    deleteLater();
}
