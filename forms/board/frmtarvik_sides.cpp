// The board's side paths: the settings panel, the information screen, the music, the child's
// map, the help and the closing; and the message when the top 10 cannot be saved.
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "core/algemeen.h"
#include "core/speech/spokentext.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "forms/panels/frmgebruik.h"
#include "forms/panels/settingspanel.h"
#include "forms/sound/musicchoice.h"
#include "forms/speech/readaloud.h"
#include "platform/dialogs.h"
#include "platform/session.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"

void frmTarvik::imgInstellen_Click() {
    // A roll in progress stops where it is; its end is never reached.
    tmrTijd->setEnabled(false);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
    m_settings->show();
}

void frmTarvik::cmdInstellen_Click() {
    m_settings->hide();
    // Applies the choices: a new game with the current settings.
    Form_Load();
}

void frmTarvik::imgInfo_Click() {
    // The board's timers go on while it is hidden.
    if (!m_info || m_info->isUnloading())
        m_info = new frmGebruik(m_session.links, m_session.look);
    connect(m_info, &frmGebruik::backToBoard, this, &QWidget::show, Qt::UniqueConnection);
    m_info->showMaximized();
    hide();
}

void frmTarvik::imgMuziek_Click() {
    Q_EMIT musicToggled();
}

void frmTarvik::imgMuziek2_Click() {
    // The icon stays disabled until "O.K." closes the choice.
    imgMuziek2->setEnabled(false);
    m_music->show();
}

void frmTarvik::optMuziek_Click(int index) {
    const QString tune = m_music->select(index);
    if (tune.isEmpty())
        return;
    Q_EMIT tuneSelected(tune);
}

void frmTarvik::cmdMuziekKeuze_Click() {
    m_music->hide();
    imgMuziek2->setEnabled(true);
    Q_EMIT tuneConfirmed();
}

void frmTarvik::imgProgress_Click() {
    Q_EMIT progressWanted();
}

void frmTarvik::imgHelp_Click() {
    // One help window: a click brings the open one to the front, where it scrolls on.
    if (!m_help || m_help->isUnloading()) {
        m_help = new frmHelp(m_session.paths, m_session.look);
        // Read-aloud's speaker button, which reads the help text.
        if (m_readAloud) {
            m_help->setSayAgain(&m_readAloud->sayAgain());
            connect(m_help, &frmHelp::speak, m_readAloud, &ReadAloud::say);
        }
    }
    m_help->openOrRaise();
}
void frmTarvik::Form_Click() {
    // A click on the board closes the help window at once.
    delete m_help.data();
}

void frmTarvik::showProgressMark(bool on, const QString &words) {
    if (m_progressIcon.isNull())
        m_progressIcon = imgProgress->picture();
    m_progressMarked = on;
    //: The icon of the child's map of the sums it knows.
    const QString name = tr("Wat kan ik al?");
    imgProgress->setToolTip(on ? name + QLatin1Char('\n') + words : name);
    imgProgress->setAccessibleDescription(on ? words : QString());
    if (!on) {
        imgProgress->setPicture(m_progressIcon);
        return;
    }
    // A dot in the top right corner, a fifth of the icon, navy with a white rim: seen, not loud.
    QPixmap marked = m_progressIcon;
    QPainter p(&marked);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal side = marked.width() / marked.devicePixelRatio();
    const qreal d = side / 4.0;
    p.setPen(QPen(Qt::white, d / 6.0));
    p.setBrush(QColor(0, 0, 128));
    p.drawEllipse(QRectF(side - d - d / 8.0, d / 8.0, d, d));
    p.end();
    imgProgress->setPicture(marked);
}

void frmTarvik::imgSluiten_Click() {
    const int aloud = say(Spoken::closingQuestion());
    keuze = m_session.dialogs.msgBox(
        //: The closing question: Yes shows the top 10, No says goodbye.
        tr("Wil je de 10 hoogste scores zien ?"), Dialogs::YesNo | Dialogs::Information | aloud,
        //: Title of the closing question; %1 is the program's name.
        tr("EINDE van %1.").arg(Algemeen::appTitle()));
    // The next window shows before the board goes, so one stays on screen throughout.
    if (keuze == Dialogs::Yes)
        Q_EMIT topTenWanted();
    else
        Q_EMIT farewellWanted();
    delete m_help.data();
    unload();
}
