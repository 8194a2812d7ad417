/*
 * Holds the media player and the chosen tune's number for the Muziek functions, which reach both
 * through this form. Loading starts the music and unloading stops it. The player is only
 * referenced, so it must outlive the form, whose destructor still uses it.
 */
#include "forms/sound/frmmuziek.h"

#include <QLineEdit>

#include "forms/sound/muziek.h"
#include "platform/look.h"
#include "platform/sound/soundout.h"
#include "platform/vbimage.h"

frmMuziek::frmMuziek(MediaPlayer &player, const Look &look, QWidget *parent)
    : Form(parent), m_player(player) {
    setObjectName(QStringLiteral("frmMuziek"));
    //: Title of the hidden window that plays the music.
    setWindowTitle(tr("MUZIEK"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(look.tw(15240), look.tw(10404));

    txtMuziek = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek->setObjectName(QStringLiteral("txtMuziek"));
    txtMuziek2 = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek2->setObjectName(QStringLiteral("txtMuziek2"));
    Image1 = new VbImage(look, this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(look.twRect(2520, 600, 12015, 8415));
    Image1->setStretch(true);
    Image1->setBorder(true);
    // Never shown; named all the same, like every form.
    setAccessibleName(windowTitle());
    txtMuziek->setAccessibleName(tr("Nummer van de gekozen muziek"));
    txtMuziek2->setAccessibleName(tr("Nummer van de muziek"));
    Image1->setAccessibleName(tr("Muziekprent"));
}

frmMuziek::~frmMuziek() {
    // The base class destructor can no longer reach this override, so the unload step has to run
    // here.
    frmMuziek::Form_Unload();
}

MediaPlayer &frmMuziek::MediaPlayer1() const {
    return m_player;
}

QString frmMuziek::tuneNumber() const {
    return txtMuziek->text();
}

void frmMuziek::setTuneNumber(const QString &number) {
    txtMuziek->setText(number);
}

void frmMuziek::Form_Load() {
    Muziek::StartMuziek(*this);
    // Two toggles in a row: a player that already reports Playing is stopped by the first and, if
    // it then reports Stopped, started again by the second.
    Muziek::MuziekAanUit(*this);
    Muziek::MuziekAanUit(*this);
}

void frmMuziek::Form_Unload() {
    // Makes a second run harmless, as when the destructor follows an earlier unload.
    if (m_unloaded)
        return;
    m_unloaded = true;
    MediaPlayer &player = MediaPlayer1();
    if (player.playState() == MediaPlayer::Playing)
        player.stop();
}
