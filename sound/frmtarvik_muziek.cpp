// The board's music handlers.
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "board/frmtarvik.h"
#include "platform/vbimage.h"
#include "sound/frmmuziek.h"
#include "sound/muziek.h"

void frmTarvik::imgMuziek_Click() {
    Muziek::MuziekAanUit();
}

void frmTarvik::imgMuziek2_Click() {
    // The icon stays disabled until "O.K." closes the choice.
    imgMuziek2->setEnabled(false);
    // The group box is raised as well as shown, so sibling widgets cannot cover it.
    fraMuziek->show();
    fraMuziek->raise();
}

void frmTarvik::optMuziek_Click(int index) {
    if (index < 0 || index >= int(optMuziek.size()))
        return;
    optMuziek[index]->setChecked(true);
    // Choosing only stores the number; the music changes when cmdMuziekKeuze_Click() calls
    // KiesMuziek(), which reads this field.
    frmMuziek::Load()->txtMuziek->setText(optMuziek[index]->property("Tag").toString());
}

void frmTarvik::cmdMuziekKeuze_Click() {
    fraMuziek->hide();
    imgMuziek2->setEnabled(true);
    Muziek::KiesMuziek();
}
