#pragma once
#include <QPixmap>
#include <QSize>
#include <QString>

class Look;

// Loads a picture file (JPEG, GIF, PNG, SVG); a null pixmap when it cannot be read. The picture
// is made at the device pixels of the screen (its device pixel ratio is set): an SVG is drawn at
// that size, any other picture is scaled once, smoothly, from its source.
// At the picture's own size times the windows' scale:
QPixmap loadPicture(const QString &path, const Look &look);
// At `size` (logical pixels) instead; an invalid size leaves the picture's own size:
QPixmap loadPicture(const QString &path, const QSize &size);
