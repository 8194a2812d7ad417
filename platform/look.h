#pragma once
#include <QColor>
#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>

class QAbstractButton;
class QWidget;

// The windows' scale and the layout that follows it: twips to pixels (15 twips a pixel at scale
// 1), fonts, line widths and the colours of the controls. main() chooses one at start and every
// window gets it with the session (the parts of a window from their window); tests make their
// own at the scale they need. A plain value: copies are equal and cheap, and nothing of it is
// kept anywhere else.
class Look {
  public:
    // 1.0, 1.25, 1.5, ...: positions, sizes, fonts, line widths and pictures follow it.
    explicit Look(double scale = 1.0) : m_scale(scale) {}
    double scale() const { return m_scale; }

    // Twips to pixels at the scale: floor(twips x scale / 15 + 0.5).
    int tw(int twips) const;
    // A width in pixels at scale 1 (a line, a border) at the scale; never less than 1.
    int px(int pixels) const;
    QRect twRect(int left, int top, int width, int height) const {
        return QRect(tw(left), tw(top), tw(width), tw(height));
    }
    // A font by family and point size at the scale; "Arial", "Courier New" and "MS Sans Serif"
    // map to metric-compatible free fonts (see registerFontSubstitutes).
    QFont font(const QString &family, double points, bool bold = false, bool underline = false) const;
    // The navy frame of the focused button or icon: 3 pixels at scale 1.
    int focusFrame() const;

    // Background colour of a button, label, frame or check box; kept in the property
    // "backColor", and drawn with the borders, frames and marks at the scale.
    void setBackColor(QWidget *w, const QColor &c) const;
    // Text colour; kept in the property "foreColor".
    void setForeColor(QWidget *w, const QColor &c) const;

    // The application's default font (message boxes, the input box, tool tips) and the style's
    // own measures (check and option marks, scroll bars, the margins of the boxes) at this
    // scale. At 1 the plain style stays; the first other scale installs a style that keeps the
    // application's plain font, and a later call sets that style's scale anew.
    void applyToApplication() const;

    // What does not depend on the scale.
    // The scale for a screen whose available area is `available`: the largest step of 0.25,
    // from 1.0 up, at which a board of kBoardSize plus kFrameMargin (title bar and frame) fits.
    static constexpr QSize kBoardSize{800, 600};
    static constexpr QSize kFrameMargin{16, 40};
    static double fitScale(const QSize &available);
    // The scale the program starts with: 1 when QT_SCALE_FACTOR is set (Qt scales then); else
    // the value of display/scale in tarvik.conf, when it is a number from 1 to 4 (to the nearest
    // 0.25); else fitScale of the primary screen. `why` tells which it was. Another value in
    // tarvik.conf is reported as a warning of the category tarvik.look.
    static double startScale(QString *why = nullptr);
    static void registerFontSubstitutes();
    static QColor backColor(const QWidget *w);
    static QColor foreColor(const QWidget *w);
    // The faces of a coloured button under the mouse and while pressed.
    static QColor hoverFace(const QColor &face);
    static QColor pressedFace(const QColor &face);
    // Enter and Return on the focused button press it, as Space does.
    static void clickOnEnter(QAbstractButton *b);
    // A transparent background.
    static void setTransparent(QWidget *w);

  private:
    // Sets the style sheet that draws the widget's colours.
    void applySheet(QWidget *w) const;

    double m_scale;
};
