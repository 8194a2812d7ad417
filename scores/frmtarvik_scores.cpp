// The board's score procedures and its closing.
#include "board/frmtarvik.h"

void frmTarvik::LeesScores() {}
void frmTarvik::SchrijfScores() {}
void frmTarvik::VerwerkScore() {}
void frmTarvik::imgSluiten_Click() {}
