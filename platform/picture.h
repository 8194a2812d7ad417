#pragma once
#include <QPixmap>
#include <QString>

// Loads a picture file (JPEG, GIF, PNG); a null pixmap when it cannot be read.
QPixmap loadPicture(const QString &path);
