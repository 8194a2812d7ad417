// The board's music handlers.
#include "board/frmtarvik.h"

void frmTarvik::imgMuziek_Click() {}
void frmTarvik::imgMuziek2_Click() {}
void frmTarvik::optMuziek_Click(int) {}
void frmTarvik::cmdMuziekKeuze_Click() {}
