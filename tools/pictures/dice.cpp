// Die faces: white with navy pips for the column dice (B), red with white pips for the row dice (C).
#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

namespace {
constexpr int kW = 50;
constexpr int kH = 46;
constexpr int kSuper = 4; // drawn four times larger, then scaled down smoothly
} // namespace

QImage drawDieFace(int value, bool rowDie) {
    QImage big(kW * kSuper, kH * kSuper, QImage::Format_RGB32);
    big.fill(QColor(224, 224, 224)); // the board's background around the rounded corners
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kSuper, kSuper);

    const QRectF body(1.5, 1.0, 45.0, 41.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 120, 120, 110));
    p.drawRoundedRect(body.translated(2.0, 2.2), 9, 9);

    QLinearGradient g(body.topLeft(), body.bottomRight());
    QColor pip;
    if (rowDie) {
        g.setColorAt(0, QColor(240, 74, 60));
        g.setColorAt(1, QColor(196, 34, 28));
        p.setPen(QPen(QColor(120, 20, 16), 1.6));
        pip = QColor(255, 255, 255);
    } else {
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(1, QColor(222, 226, 236));
        p.setPen(QPen(QColor(96, 100, 116), 1.6));
        pip = QColor(22, 34, 86);
    }
    p.setBrush(g);
    p.drawRoundedRect(body, 9, 9);

    const QPointF c = body.center();
    const qreal dx = 12.5, dy = 11.5, r = 4.7;
    QList<QPointF> pips;
    auto at = [&](int ix, int iy) { pips << c + QPointF(ix * dx, iy * dy); };
    if (value % 2 == 1)
        at(0, 0);
    if (value >= 2) {
        at(-1, -1);
        at(1, 1);
    }
    if (value >= 4) {
        at(1, -1);
        at(-1, 1);
    }
    if (value == 6) {
        at(-1, 0);
        at(1, 0);
    }
    p.setPen(Qt::NoPen);
    for (const QPointF &q : pips) {
        p.setBrush(pip);
        p.drawEllipse(q, r, r);
    }
    p.end();
    return big.scaled(kW, kH, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
