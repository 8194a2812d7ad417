#pragma once
// Drawing helpers shared by the generated pictures: a cartoon puppy and scene props.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace art {

// The ink of every outline.
inline const QColor kInk(58, 40, 32);

// Fills a path with a colour and outlines it in ink.
void fillInk(QPainter &p, const QPainterPath &path, const QColor &fill, qreal width = 3.0);
// A thick stroke with an ink rim (tails, legs, strings).
void strokeInk(QPainter &p, const QPainterPath &path, const QColor &colour, qreal width, qreal rim = 3.0);
QPainterPath ellipse(QPointF c, qreal rx, qreal ry);
QPainterPath roundRect(const QRectF &r, qreal radius);

// ---- the puppy ----
enum class Ears { Floppy, Pointy, Long };
enum class Pose { Sit, Lie, Stand, Jump, Sleep, Wave };

struct Pup {
    QColor fur{214, 160, 100};
    QColor belly{250, 232, 205};
    QColor ear{150, 96, 56};
    QColor patch;               // a patch around the right eye, when valid
    QColor spots;               // spots on the body, when valid
    QColor collar{220, 40, 50}; // no collar when invalid
    Ears ears = Ears::Floppy;
    Pose pose = Pose::Sit;
    bool tongue = true;
    bool eyesClosed = false;
    bool mirror = false; // face and body turned the other way
    qreal headTilt = 0;  // degrees
    bool lookUp = false; // pupils looking up
    enum class Hat { None, Beanie, Party, Rain } hat = Hat::None;
    QColor hatColour{230, 60, 60};
    QColor scarf; // a scarf instead of the collar, when valid
    bool sunglasses = false;
    QColor blaze; // a light stripe down the forehead, when valid
};

// Draws a puppy with its head centred at the origin; the head is about 116 x 100 units,
// a sitting puppy reaches from y = -75 (ears) to y = 170 (paws).
void drawPup(QPainter &p, const Pup &pup);
// Only the head (used for a puppy peeking out of a bath or a basket).
void drawPupHead(QPainter &p, const Pup &pup);

// ---- scene props ----
void sky(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
void sun(QPainter &p, QPointF c, qreal r);
void moon(QPainter &p, QPointF c, qreal r, const QColor &skyColour);
void cloud(QPainter &p, QPointF c, qreal s, const QColor &colour = QColor(255, 255, 255));
void hills(QPainter &p, qreal w, qreal h, qreal y, const QColor &back, const QColor &front);
void grass(QPainter &p, qreal w, qreal h, qreal y, const QColor &colour);
void grassTufts(QPainter &p, qreal w, qreal y, const QColor &colour, int seed);
void flower(QPainter &p, QPointF c, qreal s, const QColor &petals);
void tulip(QPainter &p, QPointF c, qreal s, const QColor &petals);
void ball(QPainter &p, QPointF c, qreal r, const QColor &a, const QColor &b);
void beachBall(QPainter &p, QPointF c, qreal r);
void football(QPainter &p, QPointF c, qreal r);
void bone(QPainter &p, QPointF c, qreal len, qreal angle);
void fence(QPainter &p, qreal w, qreal y, qreal h, const QColor &colour);
void tree(QPainter &p, QPointF foot, qreal s, const QColor &crown);
void heart(QPainter &p, QPointF c, qreal s, const QColor &colour);
void star(QPainter &p, QPointF c, qreal r, const QColor &colour);
void sparkle(QPainter &p, QPointF c, qreal r, const QColor &colour);
void snowflake(QPainter &p, QPointF c, qreal r);
void kite(QPainter &p, QPointF c, qreal s, QPointF stringEnd);
void balloon(QPainter &p, QPointF c, qreal s, const QColor &colour, QPointF stringEnd);
void butterfly(QPainter &p, QPointF c, qreal s, const QColor &wings);
void leaf(QPainter &p, QPointF c, qreal s, qreal angle, const QColor &colour);
void duck(QPainter &p, QPointF c, qreal s);
void bubble(QPainter &p, QPointF c, qreal r);
void zzz(QPainter &p, QPointF c, qreal s);
void motionArcs(QPainter &p, QPointF c, qreal r, qreal fromDeg, qreal spanDeg);

// A simple repeatable pseudo-random sequence for scattering props.
class Scatter {
  public:
    explicit Scatter(unsigned seed) : m_state(seed * 2654435761u + 1u) {}
    qreal next(qreal lo, qreal hi) {
        m_state = m_state * 1664525u + 1013904223u;
        return lo + (hi - lo) * ((m_state >> 8) & 0xFFFF) / 65535.0;
    }

  private:
    unsigned m_state;
};

} // namespace art
