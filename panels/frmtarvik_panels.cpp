// The settings panel and the information screen, board side.
#include "board/frmtarvik.h"

#include <QGroupBox>

#include "platform/vbtimer.h"

void frmTarvik::imgInstellen_Click() {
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
    Form_Load();
}

void frmTarvik::imgInfo_Click() {}
