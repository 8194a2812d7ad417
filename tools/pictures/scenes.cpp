// The fourteen reward pictures and the farewell dog.
#include "art.h"
#include "pictures.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

using namespace art;

namespace {

// Paints complete scenes on an image, from the far background to the nearest object, with puppies
// described by a Pup and drawn by the shared art helpers. drawPupScene prepares the canvas, runs
// the one scene function chosen by number and adds a frame; drawFarewellDog does the same work on
// a canvas of its own size. The scene functions share one painter and leave their last pen and
// brush behind, so a step must set what it needs before drawing. Clips and transforms are wrapped
// in save and restore so they cannot leak into later steps.
constexpr int kW = 377;
constexpr int kH = 409;

// Draws a puppy with its head centre at `at`, scaled by `s`.
void placePup(QPainter &p, const Pup &pup, QPointF at, qreal s) {
    p.save();
    // Shift before scale, so `at` is in canvas pixels and a puppy point (x, y) lands at `at` + s *
    // (x, y). In the garden a hind paw's lower edge at y 172.5 comes to 196 + 0.88 * 172.5, about
    // 348.
    p.translate(at);
    p.scale(s, s);
    drawPup(p, pup);
    p.restore();
}

void placeHead(QPainter &p, const Pup &pup, QPointF at, qreal s, qreal tilt = 0) {
    p.save();
    p.translate(at);
    p.scale(s, s);
    // The head-only route bypasses headTilt, so the tilt is a parameter here.
    p.rotate(tilt);
    drawPupHead(p, pup);
    p.restore();
}

void shadow(QPainter &p, QPointF c, qreal rx, qreal ry) {
    p.save();
    p.setPen(Qt::NoPen);
    // Black at 38 of 255, about 15 percent, lets the ground show through. Call it after the ground
    // and before the object that stands on it.
    p.setBrush(QColor(0, 0, 0, 38));
    p.drawEllipse(c, rx, ry);
    p.restore();
}

// 1: in the garden with a ball.
void garden(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(110, 185, 250), QColor(205, 236, 255));
    sun(p, {62, 62}, 28);
    cloud(p, {250, 60}, 1.0);
    cloud(p, {330, 120}, 0.6);
    fence(p, kW, 175, 85, QColor(250, 244, 228));
    grass(p, kW, kH, 250, QColor(110, 200, 80));
    grassTufts(p, kW, 270, QColor(110, 200, 80), 1);
    const QColor petals[] = {QColor(255, 120, 160), QColor(255, 220, 60), QColor(170, 130, 255),
                             QColor(255, 150, 60)};
    // Odd flowers move 10 right and 8 down to break the row: x runs 22, 100, 158, 236, 294, 372.
    // Six flowers share four colours, so the first two colours return.
    for (int i = 0; i < 6; ++i)
        flower(p, {22.0 + i * 68 + (i % 2) * 10, 232.0 + (i % 2) * 8}, 0.9, petals[i % 4]);
    shadow(p, {172, 352}, 95, 14);
    // Nothing is set, so this puppy shows the default look of Pup; changing those defaults changes
    // this picture.
    Pup pup;
    placePup(p, pup, {168, 196}, 0.88);
    shadow(p, {318, 372}, 30, 7);
    ball(p, {316, 344}, 30, QColor(235, 55, 60), QColor(255, 225, 70));
}

// 2: at the beach with sunglasses.
void beach(QPainter &p) {
    // The sky, sea and sand overlap on purpose: the sky ends at 210 but the sea starts at 190, and
    // the sea ends at 270, below the sand's wavy edge, which stays between 236 and 262. No gap can
    // open between them.
    sky(p, QRectF(0, 0, kW, 210), QColor(70, 165, 245), QColor(190, 228, 255));
    sun(p, {318, 56}, 26);
    cloud(p, {90, 70}, 0.8);
    // Sea with little waves.
    QLinearGradient sea(0, 190, 0, 260);
    sea.setColorAt(0, QColor(40, 140, 220));
    sea.setColorAt(1, QColor(100, 200, 235));
    p.fillRect(QRectF(0, 190, kW, 80), sea);
    p.setPen(QPen(QColor(230, 245, 255), 2.5, Qt::SolidLine, Qt::RoundCap));
    // Seven waves in three staggered rows, at y 205, 219 and 233. A wave is two half circles side
    // by side; Qt counts arc angles in sixteenths of a degree, hence 180 * 16.
    for (int i = 0; i < 7; ++i) {
        const qreal x = 20 + i * 55, y = 205 + (i % 3) * 14;
        p.drawArc(QRectF(x, y, 16, 10), 0, 180 * 16);
        p.drawArc(QRectF(x + 16, y, 16, 10), 0, 180 * 16);
    }
    // Sand.
    QPainterPath sand;
    sand.moveTo(0, 250);
    sand.cubicTo(120, 236, 250, 262, kW, 244);
    sand.lineTo(kW, kH);
    sand.lineTo(0, kH);
    sand.closeSubpath();
    p.setPen(QPen(QColor(220, 180, 110), 2));
    p.setBrush(QColor(246, 220, 160));
    p.drawPath(sand);
    // The seed is a constant of the scene. The grains start at y 265, just below the lowest point
    // the sand's edge can reach.
    Scatter s(7);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 185, 120));
    for (int i = 0; i < 40; ++i)
        p.drawEllipse(QPointF(s.next(0, kW), s.next(265, kH)), 1.5, 1.5);
    // Parasol.
    p.setPen(QPen(kInk, 3));
    p.setBrush(QColor(240, 240, 240));
    // The pole goes in before the shade, which then hides its top.
    p.drawRect(QRectF(58, 100, 6, 190));
    QPainterPath shade;
    shade.moveTo(-24, 130);
    shade.cubicTo(0, 70, 120, 60, 150, 120);
    shade.closeSubpath();
    fillInk(p, shade, QColor(255, 90, 90));
    p.save();
    // The white wedges all start at (61, 80) and run down to y 140, past the shade's lower edge,
    // so the clip gives them their curved ends. The outline is drawn again after the clip is gone.
    p.setClipPath(shade);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    for (int i = 0; i < 4; ++i) {
        QPolygonF st;
        st << QPointF(61, 80) << QPointF(-20 + i * 44, 140) << QPointF(2 + i * 44, 140);
        p.drawPolygon(st);
    }
    p.restore();
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shade);
    // Towel.
    p.save();
    // Moves the origin onto the towel, so that towel and stripes turn together by 4 degrees.
    p.translate(200, 330);
    p.rotate(-4);
    const QPainterPath towel = roundRect(QRectF(-140, -34, 290, 68), 6);
    fillInk(p, towel, QColor(80, 170, 240));
    // Set after the towel is filled, so its outline is not cut. The last stripe runs from x 144 to
    // 160 and is trimmed at the towel's edge, 150.
    p.setClipPath(towel);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255));
    for (int x = -120; x < 150; x += 44)
        p.drawRect(QRectF(x, -34, 16, 68));
    p.restore();
    Pup pup;
    pup.fur = QColor(240, 200, 120);
    pup.ear = QColor(200, 140, 70);
    // A lying body extends to the right of the head, here to about x 112 + 0.85 * 168 = 255, so
    // the head is placed near the left end of the towel.
    pup.pose = Pose::Lie;
    pup.sunglasses = true;
    pup.collar = QColor(60, 150, 240);
    placePup(p, pup, {112, 268}, 0.85);
    beachBall(p, {318, 222}, 26);
    // Bucket and spade.
    QPainterPath bucket;
    bucket.moveTo(290, 360);
    bucket.lineTo(346, 360);
    bucket.lineTo(338, 400);
    bucket.lineTo(298, 400);
    bucket.closeSubpath();
    fillInk(p, bucket, QColor(255, 200, 40));
    p.setPen(QPen(kInk, 2.5));
    p.setBrush(Qt::NoBrush);
    // The rectangle is centred at y 360, the height of the bucket's rim, so the upper half of the
    // oval forms a handle that meets the rim.
    p.drawArc(QRectF(294, 340, 48, 40), 0, 180 * 16);
    fillInk(p, roundRect(QRectF(352, 330, 6, 50), 3), QColor(60, 180, 90), 2);
    fillInk(p, roundRect(QRectF(344, 374, 22, 26), 6), QColor(60, 180, 90), 2);
}

// 3: in the snow with a scarf and a hat.
void snow(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(80, 120, 200), QColor(185, 210, 240));
    hills(p, kW, kH, 200, QColor(225, 235, 250), QColor(245, 249, 255));
    // Snowman.
    fillInk(p, ellipse({306, 300}, 44, 40), Qt::white, 2.5);
    fillInk(p, ellipse({306, 234}, 32, 30), Qt::white, 2.5);
    fillInk(p, ellipse({306, 182}, 24, 22), Qt::white, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(298, 176), 3, 3);
    p.drawEllipse(QPointF(314, 176), 3, 3);
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(306, 222 + i * 14), 3.2, 3.2);
    QPolygonF carrot;
    carrot << QPointF(306, 184) << QPointF(334, 190) << QPointF(306, 191);
    p.setPen(QPen(QColor(200, 90, 20), 1.5));
    p.setBrush(QColor(255, 140, 30));
    p.drawPolygon(carrot);
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Qt measures angles anticlockwise from three o'clock. Starting at 200 and sweeping 140
    // degrees passes the bottom at 270, which makes a smile.
    p.drawArc(QRectF(296, 186, 20, 12), 200 * 16, 140 * 16);
    fillInk(p, roundRect(QRectF(284, 150, 44, 10), 3), QColor(40, 40, 60), 2);
    fillInk(p, roundRect(QRectF(292, 124, 28, 30), 3), QColor(40, 40, 60), 2);
    p.setPen(QPen(QColor(120, 80, 50), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(276, 230), QPointF(246, 208));
    p.drawLine(QPointF(336, 230), QPointF(362, 206));
    Pup pup;
    pup.fur = QColor(206, 210, 222);
    pup.belly = QColor(255, 255, 255);
    pup.ear = QColor(120, 126, 146);
    pup.ears = Ears::Pointy;
    pup.blaze = QColor(255, 255, 255);
    // With a valid scarf colour the puppy needs no collar setting, because the scarf is drawn in
    // its place.
    pup.scarf = QColor(220, 40, 50);
    pup.hat = Pup::Hat::Beanie;
    pup.hatColour = QColor(60, 130, 230);
    pup.tongue = false;
    shadow(p, {150, 372}, 95, 12);
    placePup(p, pup, {146, 222}, 0.86);
    Scatter s(3);
    // A rough oval round the puppy keeps flakes off its face and body. A rejected flake does not
    // ask for a size, so changing this oval also changes the values later flakes receive.
    const QPainterPath pupArea = ellipse({150, 250}, 100, 150);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(s.next(0, kW), s.next(0, kH));
        if (!pupArea.contains(at))
            snowflake(p, at, s.next(3, 8));
    }
}

// 4: flying a kite in the park.
void kiteDay(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(100, 180, 250), QColor(215, 240, 255));
    cloud(p, {80, 70}, 0.9);
    cloud(p, {200, 150}, 0.55);
    hills(p, kW, kH, 250, QColor(150, 215, 110), QColor(100, 190, 80));
    tree(p, {338, 282}, 0.7, QColor(80, 170, 70));
    grassTufts(p, kW, 300, QColor(100, 190, 80), 4);
    Pup pup;
    pup.fur = QColor(250, 250, 250);
    pup.belly = QColor(255, 255, 255);
    pup.ear = QColor(50, 48, 52);
    pup.spots = QColor(50, 48, 52);
    pup.patch = QColor(50, 48, 52);
    pup.pose = Pose::Jump;
    pup.mirror = true;
    pup.collar = QColor(255, 180, 20);
    shadow(p, {210, 385}, 90, 10);
    // Drawn before the puppy, which covers what overlaps it. The last point, (250, 272), falls at
    // the puppy's chin; move it along if the puppy is moved.
    kite(p, {282, 78}, 0.9, {250, 272});
    // placePup cannot turn the whole puppy, and headTilt turns just the head, so the transform is
    // written out. The rotation lies outside the mirroring and is therefore clockwise on the
    // picture; with the body on the left, that raises the rump and lowers the head.
    p.save();
    p.translate(255, 232);
    p.rotate(8);
    p.scale(0.78, 0.78);
    drawPup(p, pup);
    p.restore();
    motionArcs(p, {120, 330}, 40, 160, 60);
}

// 5: a bone in front of the kennel.
void kennel(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(130, 200, 250), QColor(220, 242, 255));
    sun(p, {320, 50}, 22);
    cloud(p, {180, 60}, 0.7);
    grass(p, kW, kH, 230, QColor(120, 200, 90));
    // The kennel.
    fillInk(p, QPainterPath([] {
                QPainterPath w;
                w.addRect(QRectF(30, 130, 150, 130));
                return w;
            }()),
            QColor(240, 190, 110));
    p.setPen(QPen(QColor(200, 150, 80), 2));
    // The plank lines stop 2 short of the wall's sides to leave its outline clear. The door is
    // filled afterwards and hides the lines crossing it.
    for (int y = 150; y < 260; y += 20)
        p.drawLine(QPointF(32, y), QPointF(178, y));
    QPainterPath door;
    door.moveTo(70, 260);
    door.lineTo(70, 200);
    door.cubicTo(70, 160, 140, 160, 140, 200);
    door.lineTo(140, 260);
    door.closeSubpath();
    fillInk(p, door, QColor(70, 45, 35));
    QPolygonF roof;
    // The eaves at y 140 lie 10 below the top of the wall and 16 outside its sides, so the roof
    // hides the wall's upper edge.
    roof << QPointF(14, 140) << QPointF(105, 70) << QPointF(196, 140);
    p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(220, 60, 50));
    p.drawPolygon(roof);
    heart(p, {105, 112}, 1.0, QColor(255, 220, 90));
    // The bowl.
    QPainterPath bowl;
    bowl.moveTo(30, 340);
    bowl.lineTo(100, 340);
    bowl.lineTo(90, 368);
    bowl.lineTo(40, 368);
    bowl.closeSubpath();
    fillInk(p, bowl, QColor(70, 140, 230));
    // The oval is centred on the rim at y 340, so it covers the bowl's straight top edge and makes
    // it look round.
    fillInk(p, ellipse({65, 340}, 35, 8), QColor(170, 110, 60), 2.5);
    for (int i = 0; i < 6; ++i)
        fillInk(p, ellipse({42.0 + i * 9, 336.0 + (i % 2) * 3}, 5, 4), QColor(150, 90, 50), 1.5);
    Pup pup;
    pup.fur = QColor(150, 98, 62);
    pup.belly = QColor(240, 210, 170);
    pup.ear = QColor(100, 62, 40);
    pup.pose = Pose::Lie;
    pup.collar = QColor(60, 190, 90);
    // Mirrored, the body reaches left from the head at x 282 to about 282 - 0.82 * 168 = 144,
    // which keeps it within the picture.
    pup.mirror = true;
    shadow(p, {200, 378}, 150, 14);
    placePup(p, pup, {282, 282}, 0.82);
    // Comes after the puppy because it lies in front of the paws, whose lower edge is at about y
    // 373.
    bone(p, {282, 378}, 74, -6);
}

// 6: asleep on a cushion at night.
void night(QPainter &p) {
    p.fillRect(QRectF(0, 0, kW, kH), QColor(70, 80, 150));
    // Window with the night sky.
    const QRectF win(110, 30, 160, 126);
    sky(p, win, QColor(20, 30, 90), QColor(60, 70, 150));
    p.save();
    // Keeps moon and stars inside the glass. It is lifted before the frame, whose thick lines lie
    // partly outside the window.
    p.setClipRect(win);
    moon(p, {226, 70}, 24, QColor(20, 30, 90));
    star(p, {145, 58}, 7, QColor(255, 240, 140));
    star(p, {168, 128}, 5, QColor(255, 240, 140));
    star(p, {252, 138}, 6, QColor(255, 240, 140));
    sparkle(p, {136, 104}, 5, QColor(255, 255, 220));
    sparkle(p, {214, 128}, 4, QColor(255, 255, 220));
    p.restore();
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawRect(win);
    p.setPen(QPen(QColor(245, 235, 210), 7));
    p.drawRect(win.adjusted(-4, -4, 4, 4));
    // The bars cross at (190, 93), the middle of the 160 by 126 window; a change to `win` must be
    // carried over to them by hand.
    p.drawLine(QPointF(190, 30), QPointF(190, 156));
    p.drawLine(QPointF(110, 93), QPointF(270, 93));
    // Curtains.
    for (int sx : {-1, 1}) {
        QPainterPath c;
        // The sign mirrors one shape for both sides. The left curtain starts at x 100 and reaches
        // in to 130, the right one goes from 280 to 250, so both hide 20 of the window at the top.
        const qreal x = sx < 0 ? 100 : 280;
        c.moveTo(x, 18);
        c.lineTo(x - sx * 30, 18);
        c.cubicTo(x - sx * 20, 90, x - sx * 42, 130, x - sx * 20, 172);
        c.lineTo(x + sx * 4, 172);
        c.closeSubpath();
        fillInk(p, c, QColor(240, 120, 150));
    }
    // Floor and rug.
    p.fillRect(QRectF(0, 250, kW, kH - 250), QColor(150, 105, 75));
    p.setPen(QPen(QColor(120, 80, 55), 2));
    for (int y = 270; y < kH; y += 26)
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    fillInk(p, ellipse({190, 340}, 175, 52), QColor(150, 200, 255));
    fillInk(p, ellipse({190, 336}, 140, 40), QColor(200, 150, 255));
    Pup pup;
    pup.fur = QColor(230, 190, 140);
    pup.ear = QColor(170, 110, 70);
    pup.pose = Pose::Sleep;
    // The Sleep pose shares its body with Lie and does not close the eyes, so this must be set as
    // well.
    pup.eyesClosed = true;
    pup.tongue = false;
    pup.headTilt = -10;
    pup.collar = QColor(255, 200, 40);
    placePup(p, pup, {112, 292}, 0.8);
    zzz(p, {166, 236}, 0.9);
    // A teddy beside the cushion.
    fillInk(p, ellipse({330, 350}, 26, 28), QColor(190, 130, 80));
    fillInk(p, ellipse({316, 322}, 9, 9), QColor(190, 130, 80));
    fillInk(p, ellipse({344, 322}, 9, 9), QColor(190, 130, 80));
    fillInk(p, ellipse({330, 312}, 10, 5), QColor(190, 130, 80));
    fillInk(p, ellipse({330, 334}, 20, 18), QColor(190, 130, 80));
    fillInk(p, ellipse({330, 342}, 8, 6), QColor(240, 210, 170), 2);
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(323, 330), 2.5, 2.5);
    p.drawEllipse(QPointF(337, 330), 2.5, 2.5);
    p.drawEllipse(QPointF(330, 340), 3, 2.2);
}

// 7: a rainy day with a rainbow.
void rain(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(150, 175, 210), QColor(220, 232, 245));
    // Rainbow.
    const QColor bands[] = {QColor(240, 70, 70), QColor(255, 160, 50), QColor(255, 230, 70),
                            QColor(90, 200, 90), QColor(70, 150, 240), QColor(150, 100, 220)};
    p.setBrush(Qt::NoBrush);
    // The radius shrinks by 11, the same as the pen width, so neighbouring bands touch without a
    // gap: 200, 189, and so on down to 145. Change the two numbers together.
    for (int i = 0; i < 6; ++i) {
        p.setPen(QPen(bands[i], 11));
        const qreal r = 200 - i * 11;
        p.drawArc(QRectF(250 - r, 250 - r, 2 * r, 2 * r), 0, 180 * 16);
    }
    cloud(p, {70, 60}, 1.1, QColor(235, 240, 248));
    cloud(p, {300, 40}, 0.9, QColor(235, 240, 248));
    grass(p, kW, kH, 262, QColor(100, 190, 90));
    // Raindrops.
    Scatter s(11);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 230, 200));
    for (int i = 0; i < 28; ++i) {
        const QPointF d(s.next(0, kW), s.next(80, 260));
        QPainterPath drop;
        // A pointed tip 7 above the centre and a round bottom 4 below it, closed by two mirrored
        // curves.
        drop.moveTo(d + QPointF(0, -7));
        drop.cubicTo(d + QPointF(4, 0), d + QPointF(4, 4), d + QPointF(0, 4));
        drop.cubicTo(d + QPointF(-4, 4), d + QPointF(-4, 0), d + QPointF(0, -7));
        p.drawPath(drop);
    }
    // Puddles.
    fillInk(p, ellipse({260, 372}, 90, 20), QColor(130, 190, 245), 2.5);
    p.setPen(QPen(QColor(230, 245, 255), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(200, 362, 60, 14), 20 * 16, 140 * 16);
    fillInk(p, ellipse({60, 360}, 44, 11), QColor(130, 190, 245), 2.5);
    Pup pup;
    pup.fur = QColor(250, 235, 200);
    pup.ear = QColor(220, 150, 80);
    pup.patch = QColor(220, 150, 80);
    pup.hat = Pup::Hat::Rain;
    pup.hatColour = QColor(255, 210, 30);
    pup.collar = QColor(230, 60, 60);
    pup.pose = Pose::Stand;
    placePup(p, pup, {112, 226}, 0.86);
    // Splashes at the paws.
    p.setPen(QPen(QColor(100, 170, 240), 3, Qt::SolidLine, Qt::RoundCap));
    // Subtracting 70 gives 60 and 260, the centres of the two puddles. The lines spread up and to
    // the left from there.
    for (const qreal x : {130.0, 330.0}) {
        p.drawLine(QPointF(x - 70, 360), QPointF(x - 84, 346));
        p.drawLine(QPointF(x - 64, 366), QPointF(x - 86, 362));
    }
}

// 8: a birthday party.
void party(QPainter &p) {
    p.fillRect(QRectF(0, 0, kW, kH), QColor(255, 236, 214));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 222, 196));
    // Stripes of 20 in steps of 40. They end at y 280, where the floor begins.
    for (int x = 0; x < kW; x += 40)
        p.drawRect(QRectF(x, 0, 20, 280));
    // Bunting.
    QPainterPath line;
    line.moveTo(0, 30);
    line.quadTo(kW / 2.0, 80, kW, 30);
    p.setPen(QPen(kInk, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    const QColor flags[] = {QColor(240, 80, 90), QColor(255, 200, 50), QColor(80, 170, 240),
                            QColor(110, 200, 90)};
    for (int i = 0; i < 9; ++i) {
        // The middle of one of nine equal parts of the string. A flag covers 0.035 to either side,
        // so 0.07 of the string out of a step of about 0.111 leaves gaps. The outermost points,
        // near 0.02 and 0.98, stay within the 0 to 1 that pointAtPercent accepts.
        const qreal t = (i + 0.5) / 9.0;
        const QPointF a = line.pointAtPercent(t - 0.035), b = line.pointAtPercent(t + 0.035);
        QPolygonF f;
        // The third corner hangs 30 below the middle of the two points on the string, so flags
        // follow its sag.
        f << a << b << (a + b) / 2 + QPointF(0, 30);
        fillInk(p, QPainterPath([&] {
                    QPainterPath fp;
                    fp.addPolygon(f);
                    fp.closeSubpath();
                    return fp;
                }()),
                flags[i % 4], 2);
    }
    // The last points are at y 300, below the floor's edge at 280. The floor is filled afterwards
    // and covers anything that reaches past it.
    balloon(p, {60, 130}, 1.0, QColor(240, 70, 90), {90, 300});
    balloon(p, {318, 110}, 1.1, QColor(80, 160, 240), {300, 300});
    balloon(p, {350, 190}, 0.8, QColor(255, 200, 50), {310, 300});
    // Floor.
    p.fillRect(QRectF(0, 280, kW, kH - 280), QColor(200, 150, 110));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(0, 280), QPointF(kW, 280));
    Pup pup;
    pup.fur = QColor(236, 146, 62);
    pup.belly = QColor(255, 248, 238);
    pup.ear = QColor(236, 146, 62);
    pup.ears = Ears::Pointy;
    pup.blaze = QColor(255, 248, 238);
    pup.hat = Pup::Hat::Party;
    pup.hatColour = QColor(150, 90, 230);
    pup.collar = QColor(255, 80, 150);
    placePup(p, pup, {130, 200}, 0.82);
    // The cake.
    fillInk(p, roundRect(QRectF(228, 300, 120, 70), 8), QColor(255, 190, 210));
    QPainterPath icing;
    icing.moveTo(228, 312);
    // Six scallops of width 20 end at x 248, 268 and so on to 348, exactly the cake's right side.
    // Their control points at y 334 make them sag to about 323.
    for (int i = 0; i < 6; ++i)
        icing.quadTo(238 + i * 20, 334, 248 + i * 20, 312);
    icing.lineTo(348, 300);
    icing.lineTo(228, 300);
    icing.closeSubpath();
    fillInk(p, icing, Qt::white, 2.5);
    fillInk(p, ellipse({288, 300}, 60, 12), Qt::white, 2.5);
    const QColor candles[] = {QColor(80, 170, 240), QColor(255, 200, 50), QColor(110, 200, 90)};
    for (int i = 0; i < 3; ++i) {
        // The candles stand at 260, 288 and 316, evenly round the cake's middle. They end at y 300
        // on the icing and carry a flame from 262 up to 242.
        const qreal x = 260 + i * 28;
        fillInk(p, roundRect(QRectF(x - 4, 262, 8, 38), 3), candles[i], 2);
        QPainterPath flame;
        flame.moveTo(x, 242);
        flame.cubicTo(x + 8, 252, x + 6, 262, x, 262);
        flame.cubicTo(x - 6, 262, x - 8, 252, x, 242);
        p.setPen(QPen(QColor(230, 120, 20), 1.5));
        p.setBrush(QColor(255, 200, 40));
        p.drawPath(flame);
    }
    // Drawn after the cake, so the plate hides its lower edge at y 370.
    fillInk(p, ellipse({288, 372}, 72, 10), QColor(230, 230, 240), 2.5);
    // Confetti.
    Scatter s(5);
    const QPainterPath pupArea =
        ellipse({130, 250}, 95, 150).united(roundRect(QRectF(222, 236, 132, 146), 8));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        const QPointF at(s.next(0, kW), s.next(80, 400));
        // Keeps confetti off both the puppy and the cake. The colour goes by the loop counter, so
        // skipped pieces also skip their colour.
        if (pupArea.contains(at))
            continue;
        p.setBrush(flags[i % 4]);
        p.save();
        p.translate(at);
        p.rotate(s.next(0, 180));
        p.drawRect(QRectF(-4, -2, 8, 4));
        p.restore();
    }
}

// 9: jumping into autumn leaves.
void autumn(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(255, 210, 150), QColor(255, 240, 215));
    sun(p, {66, 70}, 24);
    hills(p, kW, kH, 240, QColor(200, 180, 100), QColor(170, 150, 80));
    tree(p, {70, 280}, 0.95, QColor(240, 130, 40));
    tree(p, {320, 260}, 0.8, QColor(220, 80, 40));
    const QColor leaves[] = {QColor(240, 130, 40), QColor(220, 70, 40), QColor(250, 190, 50),
                             QColor(190, 110, 50)};
    // The pile.
    Scatter s(9);
    QPainterPath pile;
    pile.moveTo(30, 400);
    // The control points at y 300 are not reached: the top of the pile is at a quarter of 400 plus
    // three quarters of 300, which is 325.
    pile.cubicTo(50, 300, 320, 300, 350, 400);
    pile.closeSubpath();
    fillInk(p, pile, QColor(230, 140, 50));
    for (int i = 0; i < 60; ++i) {
        const QPointF at(s.next(50, 330), s.next(330, 405));
        // Tests the leaf's position and not its whole shape, so leaves near the edge can stick out
        // a little.
        if (pile.contains(at))
            leaf(p, at, 0.8, s.next(0, 360), leaves[i % 4]);
    }
    Pup pup;
    pup.fur = QColor(235, 185, 95);
    pup.ear = QColor(190, 120, 50);
    pup.pose = Pose::Jump;
    pup.collar = QColor(60, 120, 220);
    // The puppy leaps to the left, so the turn is negative: anticlockwise, it lifts the body on
    // the right and brings the head down. The pile is already painted and stays behind the paws.
    p.save();
    p.translate(120, 202);
    p.rotate(-10);
    p.scale(0.8, 0.8);
    drawPup(p, pup);
    p.restore();
    const QPainterPath pupArea = ellipse({190, 210}, 150, 90);
    // Falling leaves come after the puppy and would land on top of it, so positions inside the
    // oval are dropped.
    for (int i = 0; i < 24; ++i) {
        const QPointF at(s.next(10, kW - 10), s.next(20, 300));
        if (!pupArea.contains(at))
            leaf(p, at, 0.9, s.next(0, 360), leaves[i % 4]);
    }
}

// 10: a butterfly in the flower meadow.
void meadow(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(140, 205, 255), QColor(225, 245, 255));
    cloud(p, {300, 60}, 0.8);
    hills(p, kW, kH, 190, QColor(170, 225, 120), QColor(130, 210, 100));
    const QColor petals[] = {QColor(255, 120, 160), QColor(255, 230, 80), QColor(255, 255, 255),
                             QColor(190, 140, 255), QColor(255, 140, 70)};
    Scatter s(21);
    // The rear flowers, at y 230 to 300, go in before the puppy and the front ones, from 350 down,
    // after it, which gives the meadow depth. Counters 0, 3, 6, 9, 12 and 15 become tulips, the
    // other ten plain flowers.
    for (int i = 0; i < 16; ++i) {
        const QPointF at(s.next(10, kW - 10), s.next(230, 300));
        if (i % 3 == 0)
            tulip(p, at, 0.9, petals[i % 5]);
        else
            flower(p, at, 0.7, petals[i % 5]);
    }
    Pup pup;
    pup.fur = QColor(190, 190, 196);
    pup.belly = QColor(250, 250, 250);
    pup.ear = QColor(110, 105, 115);
    pup.patch = QColor(250, 250, 250);
    pup.ears = Ears::Long;
    pup.pose = Pose::Lie;
    // Shifts the highlights in the eyes towards the large butterfly, which hovers above the head.
    pup.lookUp = true;
    pup.collar = QColor(240, 80, 160);
    placePup(p, pup, {118, 270}, 0.86);
    for (int i = 0; i < 8; ++i) {
        const QPointF at(s.next(10, kW - 10), s.next(350, 400));
        flower(p, at, 0.8, petals[(i + 2) % 5]);
    }
    butterfly(p, {132, 150}, 1.4, QColor(255, 150, 40));
    butterfly(p, {300, 170}, 0.9, QColor(120, 150, 255));
    p.setPen(QPen(QColor(90, 80, 70, 140), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    QPainterPath trail;
    trail.moveTo(40, 110);
    // The dashed flight path ends at (118, 150), beside the large butterfly at (132, 150).
    trail.cubicTo(60, 60, 100, 190, 118, 150);
    p.drawPath(trail);
}

// 11: bath time.
void bath(QPainter &p) {
    p.fillRect(QRectF(0, 0, kW, kH), QColor(220, 240, 250));
    p.setPen(QPen(QColor(180, 210, 230), 2));
    for (int x = 0; x <= kW; x += 40)
        p.drawLine(QPointF(x, 0), QPointF(x, 300));
    for (int y = 0; y <= 300; y += 40)
        p.drawLine(QPointF(0, y), QPointF(kW, y));
    p.fillRect(QRectF(0, 300, kW, kH - 300), QColor(120, 190, 220));
    p.setPen(QPen(kInk, 2.5));
    p.drawLine(QPointF(0, 300), QPointF(kW, 300));
    // The tap and the tub's back edge.
    fillInk(p, roundRect(QRectF(300, 150, 14, 50), 5), QColor(200, 205, 215), 2.5);
    fillInk(p, roundRect(QRectF(300, 150, 46, 14), 5), QColor(200, 205, 215), 2.5);
    Pup pup;
    pup.fur = QColor(252, 238, 210);
    pup.belly = QColor(255, 250, 240);
    pup.ear = QColor(215, 170, 110);
    pup.ears = Ears::Long;
    pup.tongue = true;
    // A head is enough, since the tub hides the rest. Its chin at about y 260 falls behind the
    // rim, which spans 252 to 268, so head and tub must move together.
    placeHead(p, pup, {170, 208}, 1.0, -6);
    // Foam over the water line.
    Scatter s(13);
    // The foam is painted over the head's lower part and before the tub, which then cuts it off
    // below the water line.
    for (int i = 0; i < 18; ++i)
        fillInk(p, ellipse({s.next(40, 340), s.next(250, 272)}, s.next(16, 26), s.next(12, 18)), Qt::white,
                2);
    QPainterPath tub;
    tub.moveTo(20, 262);
    tub.lineTo(357, 262);
    tub.cubicTo(357, 340, 320, 360, 280, 360);
    tub.lineTo(97, 360);
    tub.cubicTo(57, 360, 20, 340, 20, 262);
    tub.closeSubpath();
    fillInk(p, tub, Qt::white);
    // Covers the tub's straight upper edge at y 262 and is wider than the tub by 8 on both sides.
    fillInk(p, roundRect(QRectF(12, 252, 353, 16), 8), QColor(240, 244, 250));
    // 188.5 is half the picture's width, so the feet stand at 68.5 and 308.5, evenly about the
    // middle. Their tops overlap the tub's bottom by 2.
    for (int sx : {-1, 1})
        fillInk(p, ellipse({188.5 + sx * 120, 370}, 14, 12), QColor(230, 180, 60), 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 230, 245));
    p.drawRoundedRect(QRectF(40, 280, 296, 10), 5, 5);
    // Paws on the rim.
    for (int sx : {-1, 1})
        fillInk(p, ellipse({170 + sx * 70.0, 258}, 18, 11), pup.fur, 2.8);
    duck(p, {305, 236}, 1.1);
    // Keeps bubbles off the face; a rejected position asks for no radius, as with the snowflakes.
    const QPainterPath head = ellipse({170, 200}, 100, 80);
    for (int i = 0; i < 18; ++i) {
        const QPointF at(s.next(20, 357), s.next(20, 220));
        if (!head.contains(at))
            bubble(p, at, s.next(7, 20));
    }
}

// 12: playing football.
void soccer(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(90, 170, 245), QColor(200, 230, 255));
    cloud(p, {290, 50}, 0.8);
    // Pitch with stripes.
    p.fillRect(QRectF(0, 230, kW, kH - 230), QColor(90, 180, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(100, 195, 90));
    // Stripes 22 high in steps of 44 leave equally high bands of the darker green between them.
    for (int i = 0; i < 4; ++i)
        p.drawRect(QRectF(0, 240 + i * 44, kW, 22));
    p.setPen(QPen(Qt::white, 4));
    p.drawLine(QPointF(0, 244), QPointF(kW, 244));
    // The goal.
    p.setPen(QPen(QColor(255, 255, 255, 170), 1.5));
    // The net goes in first, so that the posts and crossbar cover the ends of its threads.
    for (int x = 18; x <= 138; x += 12)
        p.drawLine(QPointF(x, 140), QPointF(x + 10, 250));
    for (int y = 140; y <= 250; y += 12)
        p.drawLine(QPointF(18, y), QPointF(148, y + 4));
    // The goal is drawn twice along the same lines: 9 wide in ink, then 5 wide in white, which
    // leaves an ink border of 2 on both sides. The two sets of points must stay equal.
    p.setPen(QPen(kInk, 9, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 252), QPointF(14, 132));
    p.drawLine(QPointF(14, 132), QPointF(142, 132));
    p.drawLine(QPointF(142, 132), QPointF(142, 252));
    p.setPen(QPen(Qt::white, 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(14, 252), QPointF(14, 132));
    p.drawLine(QPointF(14, 132), QPointF(142, 132));
    p.drawLine(QPointF(142, 132), QPointF(142, 252));
    Pup pup;
    pup.fur = QColor(60, 55, 60);
    pup.belly = QColor(255, 255, 255);
    pup.ear = QColor(45, 42, 46);
    pup.blaze = QColor(255, 255, 255);
    pup.pose = Pose::Jump;
    pup.mirror = true;
    pup.collar = QColor(240, 60, 60);
    shadow(p, {230, 385}, 90, 10);
    p.save();
    p.translate(278, 226);
    p.rotate(6);
    p.scale(0.76, 0.76);
    drawPup(p, pup);
    p.restore();
    football(p, {108, 320}, 30);
    motionArcs(p, {108, 320}, 40, 300, 80);
    // The ball's lower edge is at y 350 and the shadow starts at 380; the gap of 30 makes the ball
    // look airborne.
    shadow(p, {108, 386}, 28, 6);
}

// 13: a picnic.
void picnic(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(120, 195, 250), QColor(220, 242, 255));
    sun(p, {318, 58}, 24);
    hills(p, kW, kH, 190, QColor(150, 215, 110), QColor(110, 195, 90));
    tree(p, {60, 250}, 0.9, QColor(70, 160, 70));
    // Checked blanket.
    QPolygonF blanket;
    blanket << QPointF(20, 300) << QPointF(357, 290) << QPointF(377, 400) << QPointF(0, 409);
    QPainterPath bp;
    bp.addPolygon(blanket);
    bp.closeSubpath();
    fillInk(p, bp, Qt::white);
    p.save();
    p.setClipPath(bp);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 60, 60, 170));
    // Red bands half as wide as their step, in both directions. The red is translucent, so
    // crossings turn darker and form the checks. The clip gives them the blanket's slanted edges,
    // and the outline is then redrawn.
    for (int x = -10; x < kW + 20; x += 36)
        p.drawRect(QRectF(x, 280, 18, 140));
    for (int y = 296; y < kH; y += 30)
        p.drawRect(QRectF(0, y, kW, 15));
    p.restore();
    p.setPen(QPen(kInk, 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(bp);
    // Basket.
    fillInk(p, roundRect(QRectF(250, 280, 96, 62), 10), QColor(210, 150, 80));
    p.setPen(QPen(QColor(160, 100, 50), 2));
    for (int x = 262; x < 346; x += 14)
        p.drawLine(QPointF(x, 284), QPointF(x, 338));
    p.setPen(QPen(kInk, 5));
    p.setBrush(Qt::NoBrush);
    // The arc runs from 20 to 160 degrees, leaving out the ends. The second, thinner pass in the
    // basket's colour turns the first into its outline.
    p.drawArc(QRectF(262, 236, 72, 90), 20 * 16, 140 * 16);
    p.setPen(QPen(QColor(210, 150, 80), 2.5));
    p.drawArc(QRectF(262, 236, 72, 90), 20 * 16, 140 * 16);
    // Apple, sandwich and lemonade.
    fillInk(p, ellipse({290, 374}, 15, 14), QColor(230, 50, 50), 2.5);
    p.setPen(QPen(QColor(110, 70, 40), 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(290, 360), QPointF(292, 352));
    leaf(p, {298, 355}, 0.45, 60, QColor(90, 180, 70));
    QPolygonF sandwich;
    sandwich << QPointF(320, 390) << QPointF(368, 390) << QPointF(344, 356);
    p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(245, 215, 150));
    p.drawPolygon(sandwich);
    p.setPen(QPen(QColor(110, 200, 80), 3));
    p.drawLine(QPointF(326, 384), QPointF(362, 384));
    fillInk(p, roundRect(QRectF(38, 330, 26, 44), 4), QColor(255, 240, 120), 2.5);
    p.setPen(QPen(QColor(240, 90, 110), 3, Qt::SolidLine, Qt::RoundCap));
    // The straw starts inside the glass, whose top is at y 330, and leans out of it to the right.
    p.drawLine(QPointF(56, 336), QPointF(66, 312));
    Pup pup;
    pup.fur = QColor(215, 120, 65);
    pup.belly = QColor(255, 230, 200);
    pup.ear = QColor(160, 80, 40);
    pup.blaze = QColor(255, 230, 200);
    pup.collar = QColor(60, 170, 240);
    pup.headTilt = -8;
    placePup(p, pup, {160, 200}, 0.8);
    // A sausage in front of the paws.
    p.save();
    // The origin is the middle of the sausage, so its skin, shine and ends are symmetric and turn
    // together. Its top is near y 342, below the front paws, which end at about 334.
    p.translate(160, 352);
    p.rotate(-8);
    fillInk(p, roundRect(QRectF(-36, -10, 72, 20), 10), QColor(205, 95, 60), 2.5);
    p.setPen(QPen(QColor(255, 200, 170), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-24, -4), QPointF(20, -4));
    p.setPen(QPen(kInk, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-36, 0), QPointF(-42, -4));
    p.drawLine(QPointF(36, 0), QPointF(42, 4));
    p.restore();
}

// 14: two friends.
void friends(QPainter &p) {
    sky(p, QRectF(0, 0, kW, kH), QColor(255, 200, 220), QColor(255, 240, 225));
    sun(p, {188, 60}, 26);
    hills(p, kW, kH, 220, QColor(170, 220, 130), QColor(130, 205, 100));
    grassTufts(p, kW, 290, QColor(130, 205, 100), 8);
    heart(p, {188, 128}, 1.6, QColor(255, 90, 120));
    heart(p, {150, 108}, 0.9, QColor(255, 140, 170));
    heart(p, {228, 104}, 1.1, QColor(255, 120, 150));
    Pup big;
    big.fur = QColor(225, 170, 100);
    big.ear = QColor(165, 105, 55);
    big.collar = QColor(60, 130, 230);
    big.headTilt = 8;
    // Mirroring moves the tail to the outer left side, while the small dog's tail is on the right.
    // It also reverses the tilt, so the 8 shows as 8 degrees anticlockwise.
    big.mirror = true;
    Pup small;
    small.fur = QColor(255, 255, 255);
    small.belly = QColor(255, 245, 235);
    small.ear = QColor(90, 70, 60);
    small.spots = QColor(90, 70, 60);
    small.patch = QColor(90, 70, 60);
    small.collar = QColor(240, 80, 150);
    small.headTilt = -10;
    // One wide shadow, from x 18 to 358, serves both puppies.
    shadow(p, {188, 378}, 170, 16);
    placePup(p, big, {108, 212}, 0.76);
    placePup(p, small, {270, 248}, 0.62);
    flower(p, {26, 340}, 0.9, QColor(255, 230, 80));
    flower(p, {354, 330}, 0.9, QColor(190, 140, 255));
}

} // namespace

// Numbers outside 1 to 14 give a null image, which callers can detect with isNull.
QImage drawPupScene(int n) {
    QImage img(kW, kH, QImage::Format_RGB32);
    // A new QImage has undefined pixels, so the canvas is filled before anything is painted.
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    switch (n) {
    case 1:
        garden(p);
        break;
    case 2:
        beach(p);
        break;
    case 3:
        snow(p);
        break;
    case 4:
        kiteDay(p);
        break;
    case 5:
        kennel(p);
        break;
    case 6:
        night(p);
        break;
    case 7:
        rain(p);
        break;
    case 8:
        party(p);
        break;
    case 9:
        autumn(p);
        break;
    case 10:
        meadow(p);
        break;
    case 11:
        bath(p);
        break;
    case 12:
        soccer(p);
        break;
    case 13:
        picnic(p);
        break;
    case 14:
        friends(p);
        break;
    default:
        return {};
    }
    // A thin frame keeps the picture tidy when it is stretched.
    p.setPen(QPen(QColor(255, 255, 255, 120), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(2, 2, kW - 4, kH - 4));
    // Ends painting before the image is handed out, so no painter is still active on it.
    p.end();
    return img;
}

QImage drawFarewellDog() {
    // This picture has its own size, so pass w and h to the helpers here and not the scene
    // constants.
    const int w = 391, h = 382;
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(224, 224, 224));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p, QRectF(0, 0, w, h), QColor(150, 210, 255), QColor(230, 246, 255));
    sun(p, {330, 58}, 26);
    cloud(p, {80, 56}, 0.9);
    grass(p, w, h, 270, QColor(120, 205, 90));
    const QColor petals[] = {QColor(255, 120, 160), QColor(255, 220, 60), QColor(190, 140, 255)};
    // Five flowers, at x 30, 112, 194, 276 and 358, alternate between y 300 and 326.
    for (int i = 0; i < 5; ++i)
        flower(p, {30.0 + i * 82, 300.0 + (i % 2) * 26}, 0.8, petals[i % 3]);
    heart(p, {316, 150}, 1.3, QColor(255, 90, 120));
    heart(p, {350, 196}, 0.8, QColor(255, 140, 170));
    Pup dog;
    dog.fur = QColor(232, 178, 100);
    dog.belly = QColor(255, 238, 210);
    dog.ear = QColor(180, 110, 50);
    dog.ears = Ears::Long;
    // Leaves out the resting right front leg and adds the raised one over the head.
    dog.pose = Pose::Wave;
    dog.collar = QColor(220, 40, 50);
    shadow(p, {180, 352}, 100, 14);
    placePup(p, dog, {176, 172}, 0.98);
    // The centre matches the raised paw: its local position near (87, 9) times 0.98, plus (176,
    // 172), is about (261, 180). Adjust it when the dog is moved or scaled.
    motionArcs(p, {262, 178}, 34, 95, 60);
    motionArcs(p, {262, 178}, 34, 0, 50);
    p.end();
    return img;
}
