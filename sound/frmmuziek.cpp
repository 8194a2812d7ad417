/*
 * Builds the music form and ties the playing of music to its lifetime. g_form points to the live
 * form: Load() returns it, or makes one and runs Form_Load, which starts the music. Deleting the
 * form runs Form_Unload, which stops the player if it is playing.
 */
#include "sound/frmmuziek.h"

#include <QLineEdit>

#include "platform/look.h"
#include "platform/soundout.h"
#include "platform/vbimage.h"
#include "sound/muziek.h"

namespace {
frmMuziek *g_form = nullptr;
}

frmMuziek::frmMuziek(QWidget *parent) : QWidget(parent) {
    g_form = this;
    setObjectName(QStringLiteral("frmMuziek"));
    setWindowTitle(QStringLiteral("MUZIEK"));
    // Closing the form deletes it, so that way out also passes through the destructor.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(Look::tw(15240), Look::tw(10404));

    txtMuziek = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek->setObjectName(QStringLiteral("txtMuziek"));
    txtMuziek2 = new QLineEdit(QStringLiteral("7"), this);
    txtMuziek2->setObjectName(QStringLiteral("txtMuziek2"));
    Image1 = new VbImage(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(Look::twRect(2520, 600, 12015, 8415));
    Image1->setStretch(true);
    Image1->setBorder(true);
    // Never shown; named all the same, like every form.
    setAccessibleName(QStringLiteral("MUZIEK"));
    txtMuziek->setAccessibleName(QStringLiteral("Nummer van de gekozen muziek"));
    txtMuziek2->setAccessibleName(QStringLiteral("Nummer van de muziek"));
    Image1->setAccessibleName(QStringLiteral("Muziekprent"));
}

frmMuziek::~frmMuziek() {
    Form_Unload();
    // A form constructed later may have taken over the pointer, which must then stay.
    if (g_form == this)
        g_form = nullptr;
}

frmMuziek *frmMuziek::instance() {
    return g_form;
}

frmMuziek *frmMuziek::Load() {
    if (g_form)
        return g_form;
    auto *f = new frmMuziek();
    f->Form_Load();
    return f;
}

void frmMuziek::Unload() {
    // The destructor clears g_form, so a second call deletes null, which does nothing.
    delete g_form;
}

MediaPlayer &frmMuziek::MediaPlayer1() const {
    return MediaPlayer::instance();
}

void frmMuziek::Form_Load() {
    Muziek::StartMuziek();
    Muziek::MuziekAanUit();
    Muziek::MuziekAanUit();
}

void frmMuziek::Form_Unload() {
    // The destructor calls this again after an explicit call; the flag keeps the second run from
    // stopping music started in between.
    if (m_unloaded)
        return;
    m_unloaded = true;
    MediaPlayer &speler = MediaPlayer1();
    if (speler.playState() == MediaPlayer::Playing)
        speler.stop();
}
