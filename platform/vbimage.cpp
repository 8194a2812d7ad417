#include "platform/vbimage.h"
#include <QMouseEvent>
#include <QPainter>

VbImage::VbImage(QWidget *parent) : QWidget(parent) {}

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

void VbImage::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRect inner = m_border ? rect().adjusted(1, 1, -1, -1) : rect();
    if (!m_picture.isNull()) {
        if (m_stretch) {
            if (m_scaledKey != m_picture.cacheKey() || m_scaled.size() != inner.size()) {
                m_scaled = m_picture.scaled(inner.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                m_scaledKey = m_picture.cacheKey();
            }
            p.drawPixmap(inner.topLeft(), m_scaled);
        } else {
            p.drawPixmap(inner.topLeft(), m_picture);
        }
    }
    if (m_border) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void VbImage::mouseReleaseEvent(QMouseEvent *e) {
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        Q_EMIT clicked();
}
