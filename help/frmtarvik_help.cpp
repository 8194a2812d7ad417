// The board's side of the help window.
#include "board/frmtarvik.h"
#include "help/frmhelp.h"

void frmTarvik::imgHelp_Click() { frmHelp::openOrRaise(); }
void frmTarvik::Form_Click() { frmHelp::unloadIfLoaded(); }
