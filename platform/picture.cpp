/*
 * Both loaders settle a logical size and hand it to one shared reader, which turns it into device
 * pixels, decodes, scales where needed and marks the pixmap with its ratio. An invalid size passes
 * through as no request: the picture keeps its own pixels at ratio 1.
 */
#include "platform/picture.h"
#include <QGuiApplication>
#include <QImageReader>
#include <cmath>

#include "platform/look.h"

namespace {
// The picture of the reader at `logical` pixels (its own size when that is invalid).
QPixmap readAt(QImageReader &reader, const QSize &logical) {
    const double ratio = qApp ? qApp->devicePixelRatio() : 1.0;
    const QSize device = logical.isValid() ? QSize(static_cast<int>(std::lround(logical.width() * ratio)),
                                                   static_cast<int>(std::lround(logical.height() * ratio)))
                                           : QSize();
    const bool vector = reader.format() == "svg" || reader.format() == "svgz";
    // Must come before read(): the SVG is then drawn at the device size instead of being stretched
    // afterwards.
    if (vector && device.isValid() && !device.isEmpty())
        reader.setScaledSize(device);
    QImage img = reader.read();
    if (img.isNull())
        return QPixmap();
    if (device.isValid() && !device.isEmpty() && img.size() != device)
        img = img.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap pm = QPixmap::fromImage(std::move(img));
    // Taken from the rounded width, so the pixmap spans the logical width: 33 at ratio 1.25
    // becomes 41 device pixels, and 41 / 33 is set, not 1.25.
    pm.setDevicePixelRatio(device.isValid() && !device.isEmpty() && logical.width() > 0
                               ? static_cast<double>(device.width()) / logical.width()
                               : 1.0);
    return pm;
}
} // namespace

QPixmap loadPicture(const QString &path, const Look &look) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    const QSize own = reader.size();
    const QSize logical = own.isValid() ? QSize(static_cast<int>(std::lround(own.width() * look.scale())),
                                                static_cast<int>(std::lround(own.height() * look.scale())))
                                        : QSize();
    return readAt(reader, logical);
}

QPixmap loadPicture(const QString &path, const QSize &size) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return readAt(reader, size);
}
