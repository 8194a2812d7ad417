// The settings panel and the information screen, board side.
#include "board/frmtarvik.h"

#include <QGroupBox>

#include "panels/frmgebruik.h"
#include "platform/vbtimer.h"

void frmTarvik::imgInstellen_Click() {
    // A roll in progress stops where it is; its end is never reached.
    tmrTijd->setEnabled(false);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
}

void frmTarvik::cmdInstellen_Click() {
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
    // Applies the choices: a new game with the current settings.
    Form_Load();
}

void frmTarvik::imgInfo_Click() {
    // The board's timers go on while it is hidden.
    frmGebruik *info = frmGebruik::instance();
    if (!info)
        info = new frmGebruik();
    info->showMaximized();
    hide();
}
