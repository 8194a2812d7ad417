#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

// Loads a picture file (JPEG, GIF, PNG, SVG); a null pixmap when it cannot be read.
// The picture is made at the windows' scale (Look::scale()), at the device pixels of the
// screen (its device pixel ratio is set): an SVG is drawn at that size, any other picture is
// scaled once, smoothly, from its source. With a `size`, the picture is made at that size
// (logical pixels) instead of its own size times the scale.
QPixmap loadPicture(const QString &path, const QSize &size = QSize());
