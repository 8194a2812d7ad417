#include "platform/picture.h"
#include <QImageReader>

QPixmap loadPicture(const QString &path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QImage img = reader.read();
    return img.isNull() ? QPixmap() : QPixmap::fromImage(img);
}
