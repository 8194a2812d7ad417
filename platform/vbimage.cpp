#include "platform/vbimage.h"
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/look.h"

VbImage::VbImage(const Look &look, QWidget *parent)
    : QWidget(parent), m_borderWidth(look.px(1)), m_focusFrame(look.focusFrame()) {}

void VbImage::setPicture(const QPixmap &pm) {
    m_picture = pm;
    m_scaled = QPixmap();
    m_scaledKey = 0;
    update();
}

void VbImage::setStretch(bool on) {
    m_stretch = on;
    update();
}

void VbImage::setBorder(bool on) {
    m_border = on;
    update();
}

QSize VbImage::pictureArea() const {
    const int b = m_border ? m_borderWidth : 0;
    return rect().adjusted(b, b, -b, -b).size();
}

void VbImage::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const int b = m_border ? m_borderWidth : 0;
    const QRect inner(QPoint(b, b), pictureArea());
    if (!m_picture.isNull()) {
        if (m_stretch) {
            // Stretched once per picture and size, at the screen's device pixels.
            const double ratio = devicePixelRatioF();
            const QSize device(qRound(inner.width() * ratio), qRound(inner.height() * ratio));
            if (m_scaledKey != m_picture.cacheKey() || m_scaled.size() != device) {
                m_scaled = m_picture.size() == device
                               ? m_picture
                               : m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                m_scaled.setDevicePixelRatio(ratio);
                m_scaledKey = m_picture.cacheKey();
            }
            p.drawPixmap(inner.topLeft(), m_scaled);
        } else {
            p.drawPixmap(inner.topLeft(), m_picture);
        }
    }
    if (m_border) {
        if (b == 1) {
            p.setPen(QColor(0, 0, 0));
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            p.setPen(QPen(QColor(0, 0, 0), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            p.drawRect(QRectF(rect()).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0));
        }
    }
    if (hasFocus()) {
        const int f = m_focusFrame;
        p.setPen(QPen(QColor(0, 0, 128), f, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(f / 2.0, f / 2.0, -f / 2.0, -f / 2.0));
    }
}

void VbImage::keyPressEvent(QKeyEvent *e) {
    const int k = e->key();
    if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && !e->isAutoRepeat() &&
        isEnabled()) {
        Q_EMIT clicked();
        return;
    }
    QWidget::keyPressEvent(e);
}

void VbImage::focusInEvent(QFocusEvent *e) {
    update();
    QWidget::focusInEvent(e);
}

void VbImage::focusOutEvent(QFocusEvent *e) {
    update();
    QWidget::focusOutEvent(e);
}

void VbImage::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        Q_EMIT clicked();
}
