#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Layout helpers: twips to pixels (15 twips a pixel at scale 1), fonts, and colours.
namespace Look {
// The one scale of every window, chosen at start (1.0, 1.25, 1.5, ...). Positions, sizes, fonts,
// line widths and pictures follow it.
double scale();
void setScale(double s);
// Twips to pixels at the scale: floor(twips x scale / 15 + 0.5).
int tw(int twips);
// A width in pixels at scale 1 (a line, a border) at the scale; never less than 1.
int px(int pixels);
// The scale for a screen whose available area is `available`: the largest step of 0.25, from
// 1.0 up, at which a board of kBoardSize plus kFrameMargin (title bar and frame) fits.
inline constexpr QSize kBoardSize{800, 600};
inline constexpr QSize kFrameMargin{16, 40};
double fitScale(const QSize &available);
// The scale the program starts with: 1 when QT_SCALE_FACTOR is set (Qt scales then); else the
// value of display/scale in tarvik.conf, when it is a number from 1 to 4 (to the nearest 0.25);
// else fitScale of the primary screen. `why` tells which it was.
double startScale(QString *why = nullptr);
// Sets the scale and the application's default font (message boxes, input box, tool tips).
void applyScale(double s);
inline QRect twRect(int left, int top, int width, int height) {
    return QRect(tw(left), tw(top), tw(width), tw(height));
}
// A font by family and point size; "Arial", "Courier New" and "MS Sans Serif" map to
// metric-compatible free fonts (see registerFontSubstitutes).
QFont font(const QString &family, double points, bool bold = false, bool underline = false);
void registerFontSubstitutes();

// Background colour of a button, label, frame or check box; kept in the property "backColor".
void setBackColor(QWidget *w, const QColor &c);
QColor backColor(const QWidget *w);
// The faces of a coloured button under the mouse and while pressed; the focused button gets a
// navy frame focusFrame() pixels wide.
QColor hoverFace(const QColor &face);
QColor pressedFace(const QColor &face);
int focusFrame();
// Text colour; kept in the property "foreColor".
void setForeColor(QWidget *w, const QColor &c);
QColor foreColor(const QWidget *w);
// A label of the forms: plain text (never markup), transparent, with its object name, place,
// font, text colour and alignment.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geo, const QFont &font,
              const QColor &fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop);
// Enter and Return on the focused button press it, as Space does.
void clickOnEnter(QAbstractButton *b);
// A transparent background.
void setTransparent(QWidget *w);
} // namespace Look
