#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLabel;
class QWidget;

// Layout helpers: twips to pixels (15 twips a pixel), fonts, and colours.
namespace Look {
constexpr int tw(int twips) { return (twips + 7) / 15; }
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
