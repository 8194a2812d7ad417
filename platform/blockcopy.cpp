/*
 * Copies a rectangle between images with QPainter in Source mode, so source pixels replace those
 * beneath them, alpha included, instead of blending.
 */
#include "platform/blockcopy.h"
#include <QPainter>

namespace BlockCopy {
bool BitBlt(QImage &dest, int x, int y, int width, int height, const QImage &src, int xSrc, int ySrc,
            unsigned rop) {
    // Checked before a painter opens on dest, so a refused call leaves it untouched.
    if (rop != SRCCOPY || dest.isNull() || src.isNull() || width <= 0 || height <= 0)
        return false;
    QPainter p(&dest);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPoint(x, y), src, QRect(xSrc, ySrc, width, height));
    return true;
}
} // namespace BlockCopy
