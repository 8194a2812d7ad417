#pragma once
#include <QImage>

// Block transfer between two kept pictures: a plain copy of a rectangle (the SRCCOPY raster
// operation), pixels as they are, no blending. Parts of the rectangle that fall outside either
// image are left out.
namespace BlockCopy {
constexpr unsigned SRCCOPY = 0x00CC0020;

// Copies the rectangle of src at (xSrc, ySrc), size width x height, onto dest at (x, y).
// Only SRCCOPY is known; any other operation copies nothing and gives false.
bool BitBlt(QImage &dest, int x, int y, int width, int height, const QImage &src, int xSrc, int ySrc,
            unsigned rop = SRCCOPY);
} // namespace BlockCopy
