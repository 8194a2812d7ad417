// The cartoon puppy: a front-facing head on a body in one of a few poses.
#include "art.h"

#include <QtMath>

namespace art {
namespace {

// Draws a puppy from vector shapes in its own coordinates, with the head centre at (0, 0), y
// growing downwards and the body below or to the right. drawPup paints the body for the pose, then
// the tilted head over it, then a raised leg if the puppy waves; drawPupHead can also be used
// alone. Depth comes purely from the order of painting, so moving a call changes what hides what.
// Colours and options come from the Pup, where an invalid colour switches off an optional part
// such as spots, patch, blaze, scarf or collar.
QPainterPath headShape() {
    QPainterPath h;
    h.moveTo(0, -50);
    h.cubicTo(36, -50, 58, -30, 58, 2);
    h.cubicTo(58, 34, 34, 52, 0, 52);
    h.cubicTo(-34, 52, -58, 34, -58, 2);
    h.cubicTo(-58, -30, -36, -50, 0, -50);
    h.closeSubpath();
    return h;
}

// Left floppy ear, drawn over the side of the head; `drop` lengthens it.
QPainterPath floppyEar(qreal drop) {
    QPainterPath e;
    e.moveTo(-18, -48);
    e.cubicTo(-46, -60, -80, -44, -84, -10);
    // The tip takes the full drop and the inner edge 0.6 of it, while the ends at the head stay
    // put: with drop 28 the tip moves from y 52 to 80 and the ear remains attached.
    e.cubicTo(-88, 22, -80, 44 + drop, -62, 52 + drop);
    e.cubicTo(-46, 58 + drop, -38, 40 + drop * 0.6, -42, 18);
    e.cubicTo(-45, -4, -40, -28, -18, -48);
    e.closeSubpath();
    return e;
}

// Left pointed ear, drawn behind the head.
QPainterPath pointyEar(qreal shrink) {
    const qreal k = 1.0 - shrink;
    QPainterPath e;
    // Both ends of the base lie inside the head outline, so the head painted later hides the open
    // seam.
    e.moveTo(-54, -6);
    e.cubicTo(-64 * k, -50 * k, -60 * k, -84 * k, -46 * k, -90 * k);
    e.cubicTo(-34 * k, -92 * k, -14, -60, -8, -44);
    e.closeSubpath();
    return e;
}

// A closed eye is a single arch that peaks 4 above the centre; an open one is a dark oval with two
// highlights.
void eye(QPainter &p, QPointF c, const Pup &pup) {
    if (pup.eyesClosed) {
        QPainterPath a;
        a.moveTo(c + QPointF(-9, 1));
        a.quadTo(c + QPointF(0, -9), c + QPointF(9, 1));
        p.setPen(QPen(kInk, 3.6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(a);
        return;
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(34, 26, 22));
    p.drawEllipse(c, 8.5, 10.5);
    // Looking up shifts just the highlights by 3; the dark oval stays where it is.
    const QPointF look = pup.lookUp ? QPointF(0, -3) : QPointF(0, 0);
    p.setBrush(Qt::white);
    p.drawEllipse(c + QPointF(3, -4) + look, 3.4, 3.4);
    p.drawEllipse(c + QPointF(-2.5, 4) + look, 1.6, 1.6);
}

// The order matters: the smile goes over the top edge of the tongue, and the nose, reaching down
// to y 21, goes over the start of the mouth line at y 18.
void face(QPainter &p, const Pup &pup) {
    // Muzzle.
    p.setPen(Qt::NoPen);
    p.setBrush(pup.belly);
    p.drawPath(ellipse({0, 25}, 31, 22));

    // Cheeks.
    p.setBrush(QColor(255, 110, 130, 90));
    p.drawEllipse(QPointF(-39, 20), 9, 5.5);
    p.drawEllipse(QPointF(39, 20), 9, 5.5);

    eye(p, {-22, -6}, pup);
    eye(p, {22, -6}, pup);

    // Eyebrows give a friendly, raised look.
    p.setPen(QPen(kInk, 2.4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int sx : {-1, 1}) {
        QPainterPath b;
        b.moveTo(sx * 14, -24);
        b.quadTo(sx * 22, -29, sx * 30, -25);
        p.drawPath(b);
    }

    // Tongue under the mouth.
    if (pup.tongue) {
        QPainterPath t;
        t.moveTo(-9, 31);
        t.lineTo(9, 31);
        t.cubicTo(10, 43, 6, 50, 0, 50);
        t.cubicTo(-6, 50, -10, 43, -9, 31);
        t.closeSubpath();
        fillInk(p, t, QColor(255, 118, 136), 2.4);
        p.setPen(QPen(QColor(215, 70, 95), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, 34), QPointF(0, 42));
    }

    // Mouth: a line down from the nose and a wide smile.
    QPainterPath m;
    m.moveTo(0, 18);
    m.lineTo(0, 28);
    // A new moveTo begins the smile as a separate stroke, so no line joins it to the end of the
    // nose line.
    m.moveTo(-17, 26);
    m.quadTo(-8, 37, 0, 28);
    m.quadTo(8, 37, 17, 26);
    p.setPen(QPen(kInk, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(m);

    // Nose with a shine.
    QPainterPath n;
    n.moveTo(-12, 10);
    n.cubicTo(-12, 3, 12, 3, 12, 10);
    n.cubicTo(12, 16, 4, 21, 0, 21);
    n.cubicTo(-4, 21, -12, 16, -12, 10);
    n.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 26));
    p.drawPath(n);
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(-3.5, 8.5), 4, 2.2);
}

// A leg hanging from `top`, turned by `angle` degrees; the paw points along `pawDir` (-1, 0, 1).
void leg(QPainter &p, QPointF top, qreal len, qreal angle, const QColor &fur, int pawDir) {
    p.save();
    p.translate(top);
    // Turns the leg about its upper joint. Positive angles swing the paw to the left, towards the
    // head of a standing puppy, and negative ones to the right.
    p.rotate(angle);
    // Starts 6 above the joint to overlap the body, and still ends exactly at len, where the paw
    // is centred.
    fillInk(p, roundRect(QRectF(-11, -6, 22, len + 6), 10), fur);
    fillInk(p, ellipse({pawDir * 5.0, len}, pawDir == 0 ? 15 : 17, 9.5), fur);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    if (pawDir == 0) {
        p.drawLine(QPointF(-5, len + 3), QPointF(-5, len + 8));
        p.drawLine(QPointF(5, len + 3), QPointF(5, len + 8));
    } else {
        p.drawLine(QPointF(pawDir * 14, len - 1), QPointF(pawDir * 18, len + 3));
    }
    p.restore();
}

void spotsIn(QPainter &p, const QPainterPath &clip, const Pup &pup, QPointF a, QPointF b, QPointF c) {
    if (!pup.spots.isValid())
        return;
    p.save();
    // Intersecting, rather than replacing, respects a clip the caller may have set. It is undone
    // before the outline is redrawn, since a clipped pen would show just its inner half.
    p.setClipPath(clip, Qt::IntersectClip);
    p.setPen(Qt::NoPen);
    p.setBrush(pup.spots);
    p.drawEllipse(a, 14, 11);
    p.drawEllipse(b, 10, 12);
    p.drawEllipse(c, 16, 13);
    p.restore();
    // Redraw the outline the spots may have covered.
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(clip);
}

void scarf(QPainter &p, const Pup &pup, qreal y) {
    // The hanging end first, then the band round the neck.
    p.save();
    // The end hangs from a point right of the middle and leans outwards: turning by -12 degrees
    // moves its bottom, 58 below, about 12 to the right.
    p.translate(24, y + 14);
    p.rotate(-12);
    const QPainterPath end = roundRect(QRectF(-10, 0, 22, 58), 5);
    fillInk(p, end, pup.scarf, 2.6);
    p.setPen(QPen(Qt::white, 5));
    p.drawLine(QPointF(-8, 20), QPointF(10, 20));
    p.drawLine(QPointF(-8, 36), QPointF(10, 36));
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Four fringe threads, at x -6, -1, 4 and 9.
    for (qreal x = -6; x <= 9; x += 5)
        p.drawLine(QPointF(x, 58), QPointF(x, 66));
    p.restore();
    QPainterPath c;
    c.moveTo(-44, y - 2);
    c.quadTo(0, y + 30, 44, y - 2);
    strokeInk(p, c, pup.scarf, 17, 2.6);
    p.setPen(QPen(Qt::white, 3.5, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath s1;
    s1.moveTo(-40, y + 1);
    s1.quadTo(0, y + 31, 40, y + 1);
    p.drawPath(s1);
}

// A scarf takes the place of the collar, so a Pup with both colours set shows the scarf. Here y is
// the height of the band's ends; the middle of the collar sags to y + 12, and the tag hangs
// centred at y + 19.
void collar(QPainter &p, const Pup &pup, qreal y) {
    if (pup.scarf.isValid()) {
        scarf(p, pup, y);
        return;
    }
    if (!pup.collar.isValid())
        return;
    QPainterPath c;
    c.moveTo(-38, y);
    c.quadTo(0, y + 24, 38, y);
    strokeInk(p, c, pup.collar, 9, 2.5);
    fillInk(p, ellipse({0, y + 19}, 7, 7), QColor(255, 204, 51), 2.2);
}

// The bodies call this first, so that the root at `a` disappears behind the shapes painted next.
void tail(QPainter &p, const Pup &pup, QPointF a, QPointF c1, QPointF c2, QPointF b) {
    QPainterPath t;
    t.moveTo(a);
    t.cubicTo(c1, c2, b);
    strokeInk(p, t, pup.fur, 15);
    // A light tip.
    p.setPen(Qt::NoPen);
    p.setBrush(pup.belly);
    p.drawEllipse(b, 5.5, 5.5);
}

// Paints tail, haunches and hind paws, torso, belly, front legs and collar, from back to front.
// The top of the torso at y 36 lies under the head, whose chin is at y 52, so no neck is needed.
void sitBody(QPainter &p, const Pup &pup) {
    tail(p, pup, {34, 132}, {66, 130}, {90, 110}, {86, 76});
    for (int sx : {-1, 1}) {
        fillInk(p, ellipse({sx * 45.0, 128}, 29, 31), pup.fur);
        fillInk(p, ellipse({sx * 55.0, 162}, 21, 10.5), pup.fur);
    }
    QPainterPath torso;
    torso.moveTo(-30, 36);
    torso.cubicTo(-60, 66, -64, 150, -32, 164);
    torso.lineTo(32, 164);
    torso.cubicTo(64, 150, 60, 66, 30, 36);
    torso.closeSubpath();
    fillInk(p, torso, pup.fur);
    spotsIn(p, torso, pup, {-30, 84}, {34, 118}, {-36, 140});
    p.setPen(Qt::NoPen);
    p.setBrush(pup.belly);
    p.drawPath(ellipse({0, 104}, 21, 42));
    // A waving puppy gets one front leg here; drawPup adds the other after the head.
    if (pup.pose == Pose::Wave) {
        leg(p, {-18, 92}, 66, 0, pup.fur, 0);
    } else {
        leg(p, {-18, 92}, 66, 0, pup.fur, 0);
        leg(p, {18, 92}, 66, 0, pup.fur, 0);
    }
    collar(p, pup, 50);
}

// Turned by -145 degrees from (34, 84), a leg of 92 ends near (87, 9), just outside the head,
// which is 58 wide on that side.
void waveLeg(QPainter &p, const Pup &pup) {
    // The right front leg raised beside the head, waving.
    leg(p, {34, 84}, 92, -145, pup.fur, 0);
}

// Serves both Lie and Sleep. The body runs from x -20 to 168, so the head lies at its left end.
// Closed eyes and a tilted head are separate settings that the pose does not change.
void lieBody(QPainter &p, const Pup &pup) {
    tail(p, pup, {150, 58}, {180, 48}, {194, 24}, {186, -2});
    const QPainterPath body = ellipse({74, 68}, 94, 41);
    fillInk(p, body, pup.fur);
    spotsIn(p, body, pup, {70, 46}, {104, 84}, {40, 86});
    fillInk(p, ellipse({130, 76}, 34, 30), pup.fur);
    fillInk(p, ellipse({112, 108}, 28, 9.5), pup.fur);
    collar(p, pup, 48);
    for (int sx : {-1, 1})
        leg(p, {sx * 26.0, 66}, 36, 0, pup.fur, 0);
}

void standBody(QPainter &p, const Pup &pup, bool jump) {
    // When jumping, the front legs swing forward and the back legs backward by the same 42
    // degrees.
    const qreal front = jump ? 42 : 0;
    const qreal back = jump ? -42 : 0;
    tail(p, pup, {164, 56}, {194, 46}, {206, 20}, {198, -10});
    // The two legs on the far side are darker and go behind the body; the near pair follows after
    // it.
    const QColor far = pup.fur.darker(115);
    leg(p, {54, 92}, 58, front, far, -1);
    leg(p, {150, 92}, 58, back, far, -1);
    const QPainterPath body = ellipse({90, 74}, 84, 40);
    fillInk(p, body, pup.fur);
    spotsIn(p, body, pup, {100, 54}, {140, 74}, {66, 96});
    p.save();
    // The belly patch reaches y 124 but the body ends at 114, so the clip cuts off what would hang
    // below.
    p.setClipPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(pup.belly);
    p.drawPath(ellipse({84, 110}, 56, 14));
    p.restore();
    leg(p, {30, 92}, 58, front, pup.fur, -1);
    leg(p, {128, 92}, 58, back, pup.fur, -1);
    fillInk(p, ellipse({140, 80}, 30, 28), pup.fur);
    collar(p, pup, 46);
}

// Works in head coordinates and is called last by drawPupHead, so the hat covers the ears and
// moves with the head's tilt.
void hat(QPainter &p, const Pup &pup) {
    const QColor c = pup.hatColour;
    switch (pup.hat) {
    case Pup::Hat::None:
        break;
    case Pup::Hat::Beanie: {
        QPainterPath dome;
        dome.moveTo(-46, -30);
        dome.cubicTo(-46, -76, 46, -76, 46, -30);
        dome.closeSubpath();
        fillInk(p, dome, c);
        p.setPen(QPen(c.darker(125), 3, Qt::SolidLine, Qt::RoundCap));
        for (int x = -24; x <= 24; x += 16)
            p.drawLine(QPointF(x, -36), QPointF(x * 0.8, -62));
        // The band spans y -40 to -22 and hides the dome's straight edge at -30 and the lower ends
        // of the ribs at -36.
        fillInk(p, roundRect(QRectF(-52, -40, 104, 18), 8), Qt::white);
        fillInk(p, ellipse({0, -78}, 13, 12), Qt::white);
        break;
    }
    case Pup::Hat::Party: {
        p.save();
        p.translate(4, -44);
        p.rotate(12);
        QPainterPath cone;
        cone.moveTo(-26, 0);
        cone.lineTo(0, -72);
        cone.lineTo(26, 0);
        cone.quadTo(0, 8, -26, 0);
        cone.closeSubpath();
        fillInk(p, cone, c);
        // The inner save confines the clip to the stripes while the cone's shift and rotation stay
        // active. The outline is drawn again afterwards because the stripes run over its inner
        // half.
        p.save();
        p.setClipPath(cone);
        p.setPen(QPen(QColor(255, 230, 80), 7));
        for (int y = -52; y < 0; y += 18)
            p.drawLine(QPointF(-30, y + 10), QPointF(30, y - 6));
        p.restore();
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cone);
        fillInk(p, ellipse({0, -74}, 10, 10), QColor(255, 240, 120));
        p.restore();
        break;
    }
    case Pup::Hat::Rain: {
        fillInk(p, ellipse({0, -36}, 74, 16), c);
        QPainterPath dome;
        dome.moveTo(-44, -36);
        dome.cubicTo(-44, -86, 44, -86, 44, -36);
        dome.quadTo(0, -26, -44, -36);
        dome.closeSubpath();
        fillInk(p, dome, c);
        p.setPen(QPen(c.darker(130), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(0, -40), QPointF(0, -72));
        break;
    }
    }
}

} // namespace

// Paints pointed ears behind the head, then fur, patch, blaze, face and sunglasses, and hanging
// ears over the sides. It ignores the pose, the mirror flag and headTilt, which drawPup handles.
void drawPupHead(QPainter &p, const Pup &pup) {
    p.save();
    if (pup.ears == Ears::Pointy) {
        for (int sx : {-1, 1}) {
            p.save();
            // The ear shapes exist for the left side; a scale of -1 mirrors them to the right.
            p.scale(sx, 1);
            fillInk(p, pointyEar(0), pup.ear);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(255, 170, 175));
            p.save();
            // The pink inside is the same shape at 0.72 size: its tip moves from (-46, -90) to
            // about (-41, -57), well within the ear.
            p.translate(-8, 8);
            p.scale(0.72, 0.72);
            p.drawPath(pointyEar(0));
            p.restore();
            p.restore();
        }
    }
    const QPainterPath head = headShape();
    fillInk(p, head, pup.fur);
    if (pup.patch.isValid()) {
        p.save();
        p.setClipPath(head);
        p.setPen(Qt::NoPen);
        p.setBrush(pup.patch);
        p.drawEllipse(QPointF(24, -10), 22, 20);
        p.restore();
    }
    // Painted after the patch, so the blaze wins where they overlap. Its lower edge at y 14 is
    // covered later by the muzzle.
    if (pup.blaze.isValid()) {
        QPainterPath b;
        b.moveTo(-6, -50);
        b.cubicTo(-8, -30, -12, -10, -22, 14);
        b.lineTo(22, 14);
        b.cubicTo(12, -10, 8, -30, 6, -50);
        b.closeSubpath();
        p.save();
        p.setClipPath(head);
        p.setPen(Qt::NoPen);
        p.setBrush(pup.blaze);
        p.drawPath(b);
        p.restore();
    }
    face(p, pup);
    if (pup.sunglasses) {
        // Bridge and side arms come first, so that the lenses cover their inner ends.
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(-10, -8), QPointF(10, -8));
        p.drawLine(QPointF(-36, -10), QPointF(-54, -16));
        p.drawLine(QPointF(36, -10), QPointF(54, -16));
        for (int sx : {-1, 1}) {
            fillInk(p, roundRect(QRectF(sx * 23 - 15, -18, 30, 22), 9), QColor(30, 30, 50), 2.5);
            p.setPen(QPen(QColor(255, 255, 255, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(sx * 23 - 8, -12), QPointF(sx * 23 - 2, -14));
        }
    }
    if (pup.ears != Ears::Pointy) {
        const qreal drop = pup.ears == Ears::Long ? 28 : 0;
        for (int sx : {-1, 1}) {
            p.save();
            p.scale(sx, 1);
            fillInk(p, floppyEar(drop), pup.ear);
            // A soft inner shade.
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 28));
            p.save();
            // Scales the plain ear about the point (-60, 10) and moves it down by half the drop.
            // For drop 28 the shift is 14 and the height factor 0.69, so the shade follows the
            // longer ear.
            p.translate(-60, 10 + drop * 0.5);
            p.scale(0.45, 0.55 + drop * 0.005);
            p.translate(60, -10);
            p.drawPath(floppyEar(0));
            p.restore();
            p.restore();
        }
    }
    hat(p, pup);
    p.restore();
}

void drawPup(QPainter &p, const Pup &pup) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Applied outside everything else, so mirroring also reverses the direction of headTilt and
    // puts the body on the left of the head.
    if (pup.mirror)
        p.scale(-1, 1);
    switch (pup.pose) {
    case Pose::Sit:
    case Pose::Wave:
        sitBody(p, pup);
        break;
    case Pose::Lie:
    case Pose::Sleep:
        lieBody(p, pup);
        break;
    case Pose::Stand:
        standBody(p, pup, false);
        break;
    case Pose::Jump:
        standBody(p, pup, true);
        break;
    }
    // The tilt turns about the head centre and is undone before the waving leg, which belongs to
    // the body.
    p.save();
    p.rotate(pup.headTilt);
    drawPupHead(p, pup);
    p.restore();
    if (pup.pose == Pose::Wave)
        waveLeg(p, pup);
    p.restore();
}

} // namespace art
