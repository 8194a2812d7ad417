// Scene props for the generated pictures.
#include "art.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

namespace art {

// Sets the pen and brush without saving them, so they stay changed after the call. Callers here
// wrap it in save() and restore(), or set their own pen before drawing more. The outline straddles
// the path: at width 3, 1.5 units fall outside the shape.
void fillInk(QPainter &p, const QPainterPath &path, const QColor &fill, qreal width) {
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

// Strokes the same path twice: first in ink, wider by a rim on both sides, then in the colour on
// top. With width 10 and rim 3 the ink is 16 wide and 3 units of it show on each side. Round caps
// carry the rim around the ends too. The order matters, as the ink would otherwise hide the
// colour. Pen and brush stay changed afterwards.
void strokeInk(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width, qreal rim) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kInk, width + 2 * rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(path);
}

QPainterPath ellipse(QPointF c, qreal rx, qreal ry) {
    QPainterPath e;
    e.addEllipse(c, rx, ry);
    return e;
}

QPainterPath roundRect(const QRectF &r, qreal radius) {
    QPainterPath e;
    e.addRoundedRect(r, radius, radius);
    return e;
}

// The gradient runs down the left edge, so the colour changes with height only. fillRect takes its
// own brush, so the painter's state needs no saving.
void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void sun(QPainter &p, QPointF c, qreal r) {
    p.save();
    // The glow reaches 2r, and its first stop at 0.45 lies at 0.9r, just under the edge of the
    // disc painted later. The fade therefore seems to start at the disc itself.
    QRadialGradient glow(c, r * 2.0);
    glow.setColorAt(0.45, QColor(255, 240, 150, 150));
    glow.setColorAt(1, QColor(255, 240, 150, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 2.0, r * 2.0);
    p.setPen(QPen(QColor(255, 190, 40), r * 0.16, Qt::SolidLine, Qt::RoundCap));
    // Twelve rays 30 degrees apart, at 15, 45 and so on up to 345. They run from 1.25r to 1.6r,
    // which leaves a gap around the disc.
    for (int i = 0; i < 12; ++i) {
        const qreal a = qDegreesToRadians(i * 30.0 + 15);
        p.drawLine(c + QPointF(qCos(a), qSin(a)) * r * 1.25, c + QPointF(qCos(a), qSin(a)) * r * 1.6);
    }
    // The centre of this gradient sits up and to the left, so the disc looks lit from there. Parts
    // of the disc more than 1.2r from that point keep the last colour.
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 250, 170));
    g.setColorAt(1, QColor(255, 206, 40));
    p.setPen(QPen(QColor(240, 160, 20), 2.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.restore();
}

// The crescent is a circle of radius r with a smaller one, shifted right and up, cut out of its
// path. Nothing is painted in the bite, so the glow and whatever was drawn before show through it.
void moon(QPainter &p, QPointF c, qreal r, const QColor &skyColour) {
    p.save();
    QRadialGradient glow(c, r * 1.8);
    glow.setColorAt(0.5, QColor(255, 250, 200, 70));
    glow.setColorAt(1, QColor(255, 250, 200, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(c, r * 1.8, r * 1.8);
    QPainterPath m =
        ellipse(c, r, r).subtracted(ellipse(c + QPointF(r * 0.55, -r * 0.3), r * 0.85, r * 0.85));
    p.setPen(QPen(QColor(230, 190, 60), 2.5));
    p.setBrush(QColor(255, 236, 130));
    p.drawPath(m);
    Q_UNUSED(skyColour);
    p.restore();
}

// All offsets and radii scale with s, while the outline stays 2.2 wide. At s = 1 the cloud reaches
// from 48 left to 49 right of c and from 30 above to 20 below, where the rounded bar gives it a
// flat base.
void cloud(QPainter &p, QPointF c, qreal s, const QColor &colour) {
    QPainterPath cl;
    cl.addEllipse(c + QPointF(-28, 4) * s, 20 * s, 16 * s);
    cl.addEllipse(c + QPointF(-8, -8) * s, 24 * s, 22 * s);
    cl.addEllipse(c + QPointF(18, -2) * s, 20 * s, 18 * s);
    cl.addEllipse(c + QPointF(34, 8) * s, 15 * s, 12 * s);
    cl.addRoundedRect(QRectF(c + QPointF(-44, 2) * s, c + QPointF(48, 20) * s), 9 * s, 9 * s);
    // The winding rule must be set before simplified(): under the default odd-even rule the
    // overlaps of the puffs would become holes. Simplifying then merges the puffs into one
    // outline, so no inner edges are stroked.
    cl.setFillRule(Qt::WindingFill);
    cl = cl.simplified();
    p.save();
    p.setPen(QPen(QColor(160, 180, 210), 2.2));
    p.setBrush(colour);
    p.drawPath(cl);
    p.restore();
}

// Both layers are closed through the bottom corners of a w by h picture, and the front one is
// painted second to cover the foot of the back one. With y = 200 the back ridge starts at 210,
// dips to 200 at 60% of the width and ends at 195; the front one runs from 230 to 220.
void hills(QPainter &p, qreal w, qreal h, qreal y, const QColor &back, const QColor &front) {
    p.save();
    QPainterPath a;
    a.moveTo(0, y + 10);
    a.cubicTo(w * 0.2, y - 40, w * 0.45, y - 30, w * 0.6, y);
    a.cubicTo(w * 0.75, y - 35, w * 0.95, y - 30, w, y - 5);
    a.lineTo(w, h);
    a.lineTo(0, h);
    a.closeSubpath();
    p.setPen(QPen(back.darker(120), 2));
    p.setBrush(back);
    p.drawPath(a);
    QPainterPath b;
    b.moveTo(0, y + 30);
    b.cubicTo(w * 0.3, y + 5, w * 0.6, y + 40, w, y + 20);
    b.lineTo(w, h);
    b.lineTo(0, h);
    b.closeSubpath();
    p.setPen(QPen(front.darker(125), 2));
    p.setBrush(front);
    p.drawPath(b);
    p.restore();
}

// The shape overshoots the picture by 5 units left, right and below, which keeps the outline on
// those sides out of view; only the bumpy top edge shows.
void grass(QPainter &p, qreal w, qreal h, qreal y, const QColor &colour) {
    p.save();
    QPainterPath g;
    g.moveTo(-5, y);
    const int bumps = 9;
    for (int i = 0; i < bumps; ++i) {
        const qreal x0 = -5 + (w + 10) * i / bumps;
        const qreal x1 = -5 + (w + 10) * (i + 1) / bumps;
        // A quadratic curve rises half way to its control point, so a bump peaks 4.5 above y, not
        // 9. With w = 890 each of the nine bumps is 100 wide, the first from -5 to 95.
        g.quadTo((x0 + x1) / 2, y - 9, x1, y);
    }
    g.lineTo(w + 5, h + 5);
    g.lineTo(-5, h + 5);
    g.closeSubpath();
    QLinearGradient lg(0, y, 0, h);
    lg.setColorAt(0, colour.lighter(112));
    lg.setColorAt(1, colour.darker(115));
    p.setPen(QPen(colour.darker(140), 2.5));
    p.setBrush(lg);
    p.drawPath(g);
    p.restore();
}

// The seed fixes the sequence of positions, so a picture can be drawn again with the same tufts.
// Roots lie 5 to 60 units below y and at least 5 from either side; the blades are of fixed size.
void grassTufts(QPainter &p, qreal w, qreal y, const QColor &colour, int seed) {
    Scatter s(seed);
    p.save();
    p.setPen(QPen(colour.darker(135), 2, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 14; ++i) {
        const QPointF base(s.next(5, w - 5), y + s.next(5, 60));
        p.drawLine(base, base + QPointF(-5, -9));
        p.drawLine(base, base + QPointF(0, -12));
        p.drawLine(base, base + QPointF(5, -9));
    }
    p.restore();
}

// Here c is the middle of the bloom, not the foot: the stem ends 34 * s below it. Stem and leaf
// come first so that the petals cover the top of the stem.
void flower(QPainter &p, QPointF c, qreal s, const QColor &petals) {
    p.save();
    p.setPen(QPen(QColor(60, 140, 50), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, 34 * s));
    QPainterPath lf;
    lf.moveTo(c + QPointF(0, 24 * s));
    lf.quadTo(c + QPointF(12 * s, 12 * s), c + QPointF(18 * s, 16 * s));
    lf.quadTo(c + QPointF(10 * s, 26 * s), c + QPointF(0, 24 * s));
    p.setPen(QPen(QColor(40, 110, 40), 1.5));
    p.setBrush(QColor(90, 180, 70));
    p.drawPath(lf);
    p.setPen(QPen(petals.darker(140), 1.6));
    p.setBrush(petals);
    // Each petal is an ellipse centred 8 * s from c with the same radius lengthwise, so it reaches
    // from c to 16 * s out. The inner save() and restore() make each turn start from zero; without
    // them the angles would add up.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 72);
        p.drawEllipse(QPointF(0, -8 * s), 5.5 * s, 8 * s);
        p.restore();
    }
    // Painted after the petals to hide the point where they all meet.
    p.setBrush(QColor(255, 214, 50));
    p.setPen(QPen(QColor(210, 150, 20), 1.5));
    p.drawEllipse(c, 5 * s, 5 * s);
    p.restore();
}

// As with the flower, c lies in the bloom and the stem hangs 40 * s below it. The petal edge
// zigzags between tips at -12 and -13 and notches at -4, then two curves form the cup down to +8,
// which covers the top of the stem.
void tulip(QPainter &p, QPointF c, qreal s, const QColor &petals) {
    p.save();
    p.setPen(QPen(QColor(60, 140, 50), 3 * s, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(0, 40 * s));
    QPainterPath t;
    t.moveTo(c + QPointF(-10, -12) * s);
    t.lineTo(c + QPointF(-5, -4) * s);
    t.lineTo(c + QPointF(0, -13) * s);
    t.lineTo(c + QPointF(5, -4) * s);
    t.lineTo(c + QPointF(10, -12) * s);
    t.cubicTo(c + QPointF(12, 0) * s, c + QPointF(8, 8) * s, c + QPointF(0, 8) * s);
    t.cubicTo(c + QPointF(-8, 8) * s, c + QPointF(-12, 0) * s, c + QPointF(-10, -12) * s);
    t.closeSubpath();
    p.setPen(QPen(petals.darker(150), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(petals);
    p.drawPath(t);
    p.restore();
}

void ball(QPainter &p, QPointF c, qreal r, const QColor &a, const QColor &b) {
    p.save();
    const QPainterPath circle = ellipse(c, r, r);
    fillInk(p, circle, a);
    // The band is a thick stroke whose ends stick out past the ball, so it is clipped to the
    // circle. For r = 40 it is 14 wide, starts 8 above the centre at both sides and sags to 7
    // below it in the middle.
    p.setClipPath(circle);
    QPainterPath band;
    band.moveTo(c + QPointF(-r, -r * 0.2));
    band.cubicTo(c + QPointF(-r * 0.3, r * 0.3), c + QPointF(r * 0.3, r * 0.3), c + QPointF(r, -r * 0.2));
    p.setPen(QPen(b, r * 0.35));
    p.setBrush(Qt::NoBrush);
    p.drawPath(band);
    // The clip has to go before the outline is drawn again, or its outer half would be cut off.
    // The second outline is needed because the band has painted over the inner half of the first.
    p.setClipping(false);
    p.setPen(QPen(kInk, 3));
    p.drawPath(circle);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.45), r * 0.22, r * 0.14);
    p.restore();
}

void beachBall(QPainter &p, QPointF c, qreal r) {
    p.save();
    const QColor cols[] = {QColor(235, 60, 60),   QColor(255, 255, 255), QColor(255, 210, 40),
                           QColor(255, 255, 255), QColor(60, 130, 235),  QColor(255, 255, 255)};
    p.setPen(Qt::NoPen);
    const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
    for (int i = 0; i < 6; ++i) {
        p.setBrush(cols[i]);
        // Qt counts pie angles in sixteenths of a degree, counterclockwise from three o'clock.
        // Slice 0 starts at 20 degrees, passed as 320, and spans 960; six slices of 60 degrees
        // close the circle.
        p.drawPie(box, (i * 60 + 20) * 16, 60 * 16);
    }
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(c, r * 0.18, r * 0.18);
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    // The outline comes after the slices, which would otherwise cover its inner half.
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-r * 0.45, -r * 0.45), r * 0.2, r * 0.12);
    p.restore();
}

void football(QPainter &p, QPointF c, qreal r) {
    p.save();
    const QPainterPath circle = ellipse(c, r, r);
    fillInk(p, circle, Qt::white);
    p.setClipPath(circle);
    auto pentagon = [&](QPointF pc, qreal pr, qreal rot) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            // The -90 puts the first corner straight up when rot is 0, since y grows downward; rot
            // then turns the pentagon clockwise in degrees.
            const qreal a = qDegreesToRadians(rot + i * 72.0 - 90);
            poly << pc + QPointF(qCos(a), qSin(a)) * pr;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 40, 45));
        p.drawPolygon(poly);
    };
    pentagon(c, r * 0.36, 0);
    p.setPen(QPen(QColor(40, 40, 45), 2));
    for (int i = 0; i < 5; ++i) {
        const qreal a = qDegreesToRadians(i * 72.0 - 90);
        const QPointF dir(qCos(a), qSin(a));
        p.drawLine(c + dir * r * 0.36, c + dir * r * 0.7);
        // These patches are centred just outside the rim, and the clip trims them to the ball. The
        // 36 degree turn points one corner of each back at the middle, reaching in to 0.69r.
        pentagon(c + dir * r * 1.05, r * 0.36, 36);
    }
    p.setClipping(false);
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(circle);
    p.restore();
}

// Built lying flat around the origin, then moved and turned by angle in degrees. For len = 100, k
// is 16: the bar runs from -34 to 34 and is 19.2 thick, and the four knobs of radius 13.6 sit at x
// = ±37.2, y = ±10.4. They end at 50.8, so len is very nearly the full length.
void bone(QPainter &p, QPointF c, qreal len, qreal angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    const qreal h = len / 2;
    const qreal k = len * 0.16;
    QPainterPath b;
    b.addRoundedRect(QRectF(-h + k, -k * 0.6, len - 2 * k, k * 1.2), k * 0.3, k * 0.3);
    for (int sx : {-1, 1})
        for (int sy : {-1, 1})
            b.addEllipse(QPointF(sx * (h - k * 0.8), sy * k * 0.65), k * 0.85, k * 0.85);
    // Merges bar and knobs into one outline, as in cloud(); otherwise ink lines would cross the
    // bone.
    b.setFillRule(Qt::WindingFill);
    b = b.simplified();
    fillInk(p, b, QColor(255, 248, 228));
    p.restore();
}

// The rails go first so that the pickets stand in front, and they overshoot both sides to hide
// their ends. Pickets are 20 wide with gaps of 10, and the last may run past w: for w = 100 they
// start at 4, 34, 64 and 94. Their points take up the top 10 units of h.
void fence(QPainter &p, qreal w, qreal y, qreal h, const QColor &colour) {
    p.save();
    p.setPen(QPen(colour.darker(150), 2));
    p.setBrush(colour.darker(108));
    p.drawRect(QRectF(-2, y + h * 0.25, w + 4, h * 0.14));
    p.drawRect(QRectF(-2, y + h * 0.65, w + 4, h * 0.14));
    p.setBrush(colour);
    for (qreal x = 4; x < w; x += 30) {
        QPainterPath pk;
        pk.moveTo(x, y + h);
        pk.lineTo(x, y + 10);
        pk.lineTo(x + 10, y);
        pk.lineTo(x + 20, y + 10);
        pk.lineTo(x + 20, y + h);
        pk.closeSubpath();
        p.drawPath(pk);
    }
    p.restore();
}

// The trunk stands on foot and is 80 * s high. The crown reaches from 64 * s to 162 * s above
// foot, so it must be painted after the trunk to hide its top.
void tree(QPainter &p, QPointF foot, qreal s, const QColor &crown) {
    p.save();
    fillInk(p, roundRect(QRectF(foot.x() - 10 * s, foot.y() - 80 * s, 20 * s, 80 * s), 4 * s),
            QColor(140, 90, 50), 2.5);
    QPainterPath c;
    const QPointF top = foot - QPointF(0, 110 * s);
    c.addEllipse(top + QPointF(-30, 10) * s, 32 * s, 30 * s);
    c.addEllipse(top + QPointF(28, 12) * s, 30 * s, 28 * s);
    c.addEllipse(top + QPointF(0, -20) * s, 36 * s, 32 * s);
    c.addEllipse(top + QPointF(0, 22) * s, 34 * s, 24 * s);
    c.setFillRule(Qt::WindingFill);
    c = c.simplified();
    fillInk(p, c, crown, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 45));
    p.drawEllipse(top + QPointF(-14, -24) * s, 16 * s, 12 * s);
    p.restore();
}

void heart(QPainter &p, QPointF c, qreal s, const QColor &colour) {
    QPainterPath h;
    h.moveTo(c + QPointF(0, 10) * s);
    h.cubicTo(c + QPointF(-18, -2) * s, c + QPointF(-12, -18) * s, c + QPointF(0, -8) * s);
    h.cubicTo(c + QPointF(12, -18) * s, c + QPointF(18, -2) * s, c + QPointF(0, 10) * s);
    h.closeSubpath();
    p.save();
    p.setPen(QPen(colour.darker(150), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPath(h);
    p.restore();
}

void star(QPainter &p, QPointF c, qreal r, const QColor &colour) {
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal a = qDegreesToRadians(i * 36.0 - 90);
        const qreal rr = (i % 2) ? r * 0.45 : r;
        poly << c + QPointF(qCos(a), qSin(a)) * rr;
    }
    p.save();
    p.setPen(QPen(colour.darker(140), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(colour);
    p.drawPolygon(poly);
    p.restore();
}

void sparkle(QPainter &p, QPointF c, qreal r, const QColor &colour) {
    QPainterPath s;
    s.moveTo(c + QPointF(0, -r));
    // Using the centre as control point for all four sides pulls them inward into thin points. For
    // r = 20 the middle of this side lies 5 right of and 5 above c, where a straight side would
    // have 10 and 10.
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
    p.restore();
}

void snowflake(QPainter &p, QPointF c, qreal r) {
    p.save();
    p.translate(c);
    // The lower limit keeps small flakes visible: r = 5 would give a pen of 0.9 and gets 1.5,
    // while r = 20 gives 3.6.
    p.setPen(QPen(QColor(255, 255, 255, 235), qMax(1.5, r * 0.18), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        p.drawLine(QPointF(0, 0), QPointF(0, -r));
        p.drawLine(QPointF(0, -r * 0.6), QPointF(-r * 0.3, -r * 0.85));
        p.drawLine(QPointF(0, -r * 0.6), QPointF(r * 0.3, -r * 0.85));
        // The turns are meant to add up: each arm is drawn pointing up in axes turned 60 degrees
        // further. The final restore() undoes them.
        p.rotate(60);
    }
    p.restore();
}

// The kite, its tail and its bows scale with s around c, but stringEnd is a point in the painter's
// own coordinates and is not scaled, so the string ends exactly there.
void kite(QPainter &p, QPointF c, qreal s, QPointF stringEnd) {
    p.save();
    const QPointF top = c + QPointF(0, -40) * s, right = c + QPointF(28, -6) * s,
                  bottom = c + QPointF(0, 50) * s, left = c + QPointF(-28, -6) * s,
                  mid = c + QPointF(0, -6) * s;
    // String and tail first.
    QPainterPath str;
    str.moveTo(bottom);
    str.cubicTo(bottom + QPointF(-10, 60) * s, stringEnd + QPointF(40, -80), stringEnd);
    p.setPen(QPen(QColor(90, 80, 70), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(str);
    QPainterPath tail;
    tail.moveTo(bottom);
    tail.cubicTo(bottom + QPointF(20, 20) * s, bottom + QPointF(-20, 40) * s, bottom + QPointF(10, 70) * s);
    p.setPen(QPen(kInk, 2));
    p.drawPath(tail);
    const QColor bows[] = {QColor(255, 80, 80), QColor(255, 200, 40), QColor(80, 160, 255)};
    for (int i = 0; i < 3; ++i) {
        // The bows sit at 30, 60 and 90 percent of the tail's length. Each is two triangles that
        // touch at that point.
        const QPointF bp = tail.pointAtPercent(0.3 + i * 0.3);
        QPainterPath bw;
        bw.moveTo(bp);
        bw.lineTo(bp + QPointF(-9, -5) * s);
        bw.lineTo(bp + QPointF(-9, 5) * s);
        bw.closeSubpath();
        bw.moveTo(bp);
        bw.lineTo(bp + QPointF(9, -5) * s);
        bw.lineTo(bp + QPointF(9, 5) * s);
        bw.closeSubpath();
        fillInk(p, bw, bows[i], 1.5);
    }
    const QColor cols[] = {QColor(255, 90, 90), QColor(255, 214, 60), QColor(80, 170, 255),
                           QColor(120, 210, 90)};
    // Outer edges of the four panels, clockwise from the top; entry i goes with cols[i]. All
    // panels share mid, which lies on both the top-bottom and the left-right line, so the spars
    // drawn at the end cover the seams.
    const QPointF tris[4][2] = {{top, right}, {right, bottom}, {bottom, left}, {left, top}};
    for (int i = 0; i < 4; ++i) {
        QPolygonF t;
        t << mid << tris[i][0] << tris[i][1];
        p.setPen(Qt::NoPen);
        p.setBrush(cols[i]);
        p.drawPolygon(t);
    }
    QPolygonF outline;
    outline << top << right << bottom << left;
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(outline);
    p.setPen(QPen(kInk, 1.8));
    p.drawLine(top, bottom);
    p.drawLine(left, right);
    p.restore();
}

// String, then knot, then body, so that each covers the end of the one before. The knot's own size
// does not scale with s: at s = 1 it spans 31 to 38 below c and tucks under the body, which ends
// at 32. The string ends at stringEnd, unscaled.
void balloon(QPainter &p, QPointF c, qreal s, const QColor &colour, QPointF stringEnd) {
    p.save();
    QPainterPath str;
    const QPointF knot = c + QPointF(0, 34) * s;
    str.moveTo(knot);
    str.cubicTo(knot + QPointF(12, 25), stringEnd + QPointF(-12, -25), stringEnd);
    p.setPen(QPen(QColor(110, 100, 90), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(str);
    QPolygonF k;
    k << knot + QPointF(0, -3) << knot + QPointF(-5, 4) << knot + QPointF(5, 4);
    p.setPen(QPen(kInk, 1.5));
    p.setBrush(colour.darker(110));
    p.drawPolygon(k);
    QPainterPath b;
    b.moveTo(c + QPointF(0, 32) * s);
    // The curves get only three quarters of the way to their control points sideways, so the body
    // is 45 * s wide, not 60, and 64 * s high.
    b.cubicTo(c + QPointF(-30, 20) * s, c + QPointF(-30, -32) * s, c + QPointF(0, -32) * s);
    b.cubicTo(c + QPointF(30, -32) * s, c + QPointF(30, 20) * s, c + QPointF(0, 32) * s);
    fillInk(p, b, colour, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    p.drawEllipse(c + QPointF(-10, -14) * s, 5 * s, 9 * s);
    p.restore();
}

void butterfly(QPainter &p, QPointF c, qreal s, const QColor &wings) {
    p.save();
    p.translate(c);
    // Scaling the painter rather than the points makes the outlines grow with s too, unlike in
    // most props that multiply each offset.
    p.scale(s, s);
    for (int sx : {-1, 1}) {
        p.save();
        // A factor of -1 mirrors the right wings to the left, so one set of numbers serves both
        // sides. The inner save() and restore() keep the mirroring off the second pass and the
        // body.
        p.scale(sx, 1);
        fillInk(p, ellipse({11, -8}, 12, 10), wings, 2);
        fillInk(p, ellipse({9, 8}, 8, 7), wings.lighter(125), 2);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(QPointF(13, -9), 4, 3.5);
        p.restore();
    }
    // Drawn after the wings because their roots cross the middle: the upper ellipse reaches 1 unit
    // past it.
    fillInk(p, ellipse({0, 0}, 3, 13), QColor(70, 50, 40), 1.5);
    p.setPen(QPen(kInk, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-1, -12), QPointF(-6, -20));
    p.drawLine(QPointF(1, -12), QPointF(6, -20));
    p.restore();
}

// The leaf is drawn upright around the origin and turned about its middle, c. Outline and vein
// scale with s.
void leaf(QPainter &p, QPointF c, qreal s, qreal angle, const QColor &colour) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    p.scale(s, s);
    QPainterPath l;
    l.moveTo(0, -14);
    l.cubicTo(10, -8, 10, 8, 0, 14);
    l.cubicTo(-10, 8, -10, -8, 0, -14);
    l.closeSubpath();
    fillInk(p, l, colour, 1.8);
    p.setPen(QPen(colour.darker(150), 1.4));
    // The blade ends at 14, so the last 4 units of this line stand out as the stalk.
    p.drawLine(QPointF(0, -12), QPointF(0, 18));
    p.restore();
}

// The duck faces right. Head follows body and beak follows head, each hiding the outline of the
// part beneath where they overlap.
void duck(QPainter &p, QPointF c, qreal s) {
    p.save();
    p.translate(c);
    p.scale(s, s);
    QPainterPath body;
    body.moveTo(-24, 0);
    body.cubicTo(-26, 18, 20, 22, 26, 4);
    body.cubicTo(28, -6, 18, -6, 8, -2);
    body.lineTo(-18, -6);
    body.cubicTo(-24, -8, -28, -10, -24, 0);
    body.closeSubpath();
    fillInk(p, body, QColor(255, 214, 40), 2.5);
    fillInk(p, ellipse({10, -16}, 13, 12), QColor(255, 214, 40), 2.5);
    QPainterPath beak;
    beak.moveTo(21, -18);
    beak.quadTo(34, -18, 33, -12);
    beak.quadTo(28, -9, 21, -12);
    beak.closeSubpath();
    fillInk(p, beak, QColor(255, 130, 30), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(13, -19), 2.5, 2.5);
    p.setPen(QPen(QColor(220, 160, 20), 2, Qt::SolidLine, Qt::RoundCap));
    // From 200 degrees counterclockwise over 140 to 340, which passes the lowest point at 270: the
    // lower curve of a folded wing.
    p.drawArc(QRectF(-14, -6, 18, 12), 200 * 16, 140 * 16);
    p.restore();
}

// The fill is translucent, so the scene shows through. Its opacity falls from 200 near the upper
// left to 110 and rises again to 170 toward the far rim.
void bubble(QPainter &p, QPointF c, qreal r) {
    p.save();
    QRadialGradient g(c + QPointF(-r * 0.3, -r * 0.3), r * 1.2);
    g.setColorAt(0, QColor(255, 255, 255, 200));
    g.setColorAt(0.7, QColor(220, 240, 255, 110));
    g.setColorAt(1, QColor(170, 210, 255, 170));
    p.setPen(QPen(QColor(140, 180, 230, 200), 1.5));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.4, -r * 0.4), r * 0.2, r * 0.14);
    p.restore();
}

void zzz(QPainter &p, QPointF c, qreal s) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QPointF at = c;
    qreal size = 9 * s;
    for (int i = 0; i < 3; ++i) {
        QPainterPath z;
        z.moveTo(at + QPointF(-size, -size));
        z.lineTo(at + QPointF(size, -size));
        z.lineTo(at + QPointF(-size, size));
        z.lineTo(at + QPointF(size, size));
        p.setPen(QPen(QColor(40, 60, 140), size * 0.55, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(z);
        // The same path again in a lighter, thinner pen, which leaves the dark one as a rim.
        p.setPen(QPen(QColor(220, 230, 255), size * 0.28, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(z);
        // The step uses the current size, so it must come before the growth below. At s = 1 the
        // sizes are 9, 12.15 and about 16.4, and the second letter sits 19.8 right of and 23.4
        // above the first.
        at += QPointF(size * 2.2, -size * 2.6);
        size *= 1.35;
    }
    p.restore();
}

// Two arcs around c, 10 units apart: r = 50 gives radii 50 and 60. Angles are in degrees from
// three o'clock, and a positive span runs counterclockwise. Fractions below a sixteenth of a
// degree are dropped.
void motionArcs(QPainter &p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg) {
    p.save();
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 2; ++i) {
        const qreal rr = r + i * 10;
        p.drawArc(QRectF(c.x() - rr, c.y() - rr, 2 * rr, 2 * rr), int(fromDeg * 16), int(spanDeg * 16));
    }
    p.restore();
}

} // namespace art
