// The board's animated picture.
#include "board/frmtarvik.h"

void frmTarvik::LaadAnimGif(const QString &, QVector<VbImage *> &) {}
void frmTarvik::tmrAnimGif_Timer() {}
