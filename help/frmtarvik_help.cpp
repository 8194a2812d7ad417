// The board's side of the help window.
#include "board/frmtarvik.h"

void frmTarvik::imgHelp_Click() {}
void frmTarvik::Form_Click() {}
