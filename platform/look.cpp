/*
 * Turns one scale factor into everything the windows draw with: lengths, fonts, style measures and
 * style sheets. startScale() picks the factor, and applyToApplication() carries it to the
 * application's style and font. Colours take another path: setBackColor() and setForeColor() store
 * them as properties on the widget, and applySheet() rebuilds the widget's whole style sheet from
 * both, so either can be set first. Sheet sizes are fixed when the sheet is written, so a widget
 * needs its colours set again to follow another scale.
 */
#include "platform/look.h"
#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPalette>
#include <QProxyStyle>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QVariant>
#include <QWidget>
#include <cmath>

#include "platform/diagnostics.h"
#include "platform/tarvikconf.h"

namespace {
// Upper limit for a configured scale as well as for one fitted to the screen.
constexpr double kMaxScale = 4.0;

// To the nearest step of 0.25.
double toStep(double s) {
    // For example 1.3 gives round(5.2) / 4 = 1.25. Both 1.0 and 4.0 are steps themselves, so a
    // value in that range stays in it.
    return std::round(s * 4) / 4;
}
} // namespace

int Look::tw(int twips) const {
    // Fifteen twips make a pixel at scale 1. Adding 0.5 before floor rounds to the nearest pixel:
    // 100 twips at 1.25 is 8.33, so 8.
    return static_cast<int>(std::floor(twips * m_scale / 15.0 + 0.5));
}

int Look::px(int pixels) const {
    // Never below 1, so that a thin border cannot round away to nothing.
    return std::max(1, static_cast<int>(std::floor(pixels * m_scale + 0.5)));
}

double Look::fitScale(const QSize &available) {
    // The answer is at least 1.0, even on a screen too small for the board at that scale.
    double s = 1.0;
    // Looks one step ahead and moves up only when that step fits in both directions. The frame
    // margin is added unscaled. Steps of 0.25 are exact in a double, so the sum reaches the
    // maximum without drift.
    while (s + 0.25 <= kMaxScale &&
           kBoardSize.width() * (s + 0.25) + kFrameMargin.width() <= available.width() &&
           kBoardSize.height() * (s + 0.25) + kFrameMargin.height() <= available.height())
        s += 0.25;
    return s;
}

// The first source that answers wins: Qt's own scale variable, then tarvik.conf, then the screen.
// When given, why receives the reason for the choice.
double Look::startScale(QString *why) {
    const auto tell = [why](const QString &text) {
        if (why)
            *why = text;
    };
    // Qt already enlarges everything by this factor; a scale of our own on top would multiply with
    // it.
    if (!qEnvironmentVariableIsEmpty("QT_SCALE_FACTOR")) {
        tell(QStringLiteral("QT_SCALE_FACTOR is set"));
        return 1.0;
    }
    const QVariant conf = TarvikConf::value(QStringLiteral("display/scale"));
    if (conf.isValid()) {
        bool ok = false;
        const double s = conf.toString().trimmed().toDouble(&ok);
        // The range is tested before rounding, so 0.9 is refused, not rounded up to 1.0. A refused
        // value is reported and the choice falls through to the screen.
        if (ok && s >= 1.0 && s <= kMaxScale) {
            tell(QStringLiteral("display/scale in tarvik.conf"));
            return toStep(s);
        }
        qCWarning(
            Diagnostics::look,
            "display/scale=%s in tarvik.conf is no number from 1 to %g; the scale is chosen for the screen",
            qPrintable(conf.toString()), kMaxScale);
    }
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) {
        tell(QStringLiteral("no screen"));
        return 1.0;
    }
    tell(QStringLiteral("fits the screen's available area"));
    // The available geometry leaves out space the desktop keeps for itself, such as a taskbar.
    return fitScale(screen->availableGeometry().size());
}

namespace {
// The style's own measures (check and option marks, the spacing beside them, scroll bars, the
// icon and margins of the message and input boxes) at the windows' scale. It keeps the
// application's plain font, from which the scaled one is made.
class ScaledStyle : public QProxyStyle {
  public:
    ScaledStyle(double scale, const QFont &plainFont) : m_scale(scale), m_plainFont(plainFont) {}
    void setScale(double scale) { m_scale = scale; }
    const QFont &plainFont() const { return m_plainFont; }

    int pixelMetric(PixelMetric m, const QStyleOption *o = nullptr,
                    const QWidget *w = nullptr) const override {
        const int base = QProxyStyle::pixelMetric(m, o, w);
        switch (m) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorWidth:
        case PM_ExclusiveIndicatorHeight:
        case PM_CheckBoxLabelSpacing:
        case PM_RadioButtonLabelSpacing:
        case PM_MessageBoxIconSize:
        case PM_ScrollBarExtent:
        case PM_ButtonMargin:
        case PM_LayoutLeftMargin:
        case PM_LayoutTopMargin:
        case PM_LayoutRightMargin:
        case PM_LayoutBottomMargin:
        case PM_LayoutHorizontalSpacing:
        case PM_LayoutVerticalSpacing:
            // Zero and negative measures pass unchanged: a negative spacing is the style's signal
            // that no single value applies, not a length. A mark of 13 at scale 1.5 is 19.5 and
            // becomes 20.
            return base > 0 ? static_cast<int>(std::floor(base * m_scale + 0.5)) : base;
        default:
            return base;
        }
    }
    // The style draws these marks at its own size whatever room they get: drawn at that size
    // in a painter scaled to the room.
    void drawPrimitive(PrimitiveElement e, const QStyleOption *o, QPainter *p,
                       const QWidget *w = nullptr) const override {
        // At plain scale, and for all other elements, the base style draws straight into the room
        // given.
        if (m_scale == 1.0 || (e != PE_IndicatorRadioButton && e != PE_IndicatorCheckBox)) {
            QProxyStyle::drawPrimitive(e, o, p, w);
            return;
        }
        // A copy is needed because the option is const and its rectangle must change. A button
        // option is copied whole; of any other kind only the common part is taken.
        QStyleOptionButton own;
        if (const auto *b = qstyleoption_cast<const QStyleOptionButton *>(o))
            own = *b;
        else
            static_cast<QStyleOption &>(own) = *o;
        // The room divided by the scale gives about the mark's plain size: 20 pixels at 1.5 become
        // 13. It starts at (0, 0) because the painter is moved to the room's corner below.
        own.rect = QRect(0, 0, static_cast<int>(std::lround(o->rect.width() / m_scale)),
                         static_cast<int>(std::lround(o->rect.height() / m_scale)));
        p->save();
        // Move first, then scale: the other way round the corner's offset would be multiplied too.
        p->translate(o->rect.topLeft());
        p->scale(m_scale, m_scale);
        QProxyStyle::drawPrimitive(e, &own, p, w);
        p->restore();
    }

  private:
    double m_scale;
    // The font from before any scaling; const, so that each new scale starts from the same size.
    const QFont m_plainFont;
};
} // namespace

void Look::applyToApplication() const {
    // Styles and widget fonts need a QApplication; under a plainer application object there is
    // nothing to set.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // The application owns its style; a scaled one there was installed by an earlier call.
    auto *style = dynamic_cast<ScaledStyle *>(QApplication::style());
    // At scale 1.0 the desktop's style stays as long as no scaled one was installed. Once there is
    // one, going back to 1.0 passes through it below, which restores the plain font size.
    if (!style && m_scale == 1.0) {
        QApplication::setFont(QApplication::font());
        return;
    }
    if (!style) {
        // The font is read here, before the setFont() below changes it, so the style keeps the
        // unscaled one.
        style = new ScaledStyle(m_scale, QApplication::font());
        QApplication::setStyle(style);
    }
    style->setScale(m_scale);
    const QFont &plain = style->plainFont();
    // Scaled from the plain font, not the current one, so repeated calls do not pile up: 10 points
    // at 2.0 and then at 1.5 gives 15, not 30.
    QFont f = plain;
    // A font sized in pixels reports a point size of -1, so the unit that was set is the one
    // scaled.
    if (plain.pointSizeF() > 0)
        f.setPointSizeF(plain.pointSizeF() * m_scale);
    else if (plain.pixelSize() > 0)
        f.setPixelSize(static_cast<int>(std::lround(plain.pixelSize() * m_scale)));
    QApplication::setFont(f);
}

QFont Look::font(const QString &family, double points, bool bold, bool underline) const {
    QFont f(family);
    f.setPointSizeF(points * m_scale);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void Look::registerFontSubstitutes() {
    // Qt turns to these names, in this order, when the requested family is not installed.
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QColor Look::hoverFace(const QColor &face) {
    // A quarter of the way to white.
    return QColor(face.red() + (255 - face.red()) / 4, face.green() + (255 - face.green()) / 4,
                  face.blue() + (255 - face.blue()) / 4);
}
QColor Look::pressedFace(const QColor &face) {
    // A factor of 140 divides the colour's brightness by 1.4.
    return face.darker(140);
}
int Look::focusFrame() const {
    return px(3);
}

void Look::applySheet(QWidget *w) const {
    QString sheet;
    // A property that was never set reads as an invalid colour, and its part is then left out of
    // the sheet.
    const QColor back = w->property("backColor").value<QColor>();
    const QColor fore = w->property("foreColor").value<QColor>();
    // The exact class name is compared, so a subclass with its own Q_OBJECT takes the general
    // route at the end instead of the button or frame one.
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (back.isValid()) {
        sheet += QStringLiteral("background-color: %1;").arg(back.name());
        if (cls == QLatin1String("QPushButton"))
            sheet += QStringLiteral("border: %1px solid #404040; border-radius: %2px;").arg(px(1)).arg(px(2));
    }
    if (fore.isValid())
        sheet += QStringLiteral("color: %1;").arg(fore.name());
    if (cls == QLatin1String("QPushButton") && back.isValid()) {
        // The resting face keeps its colour; under the mouse it lightens, pressed it darkens,
        // and the keyboard focus draws a thick navy frame.
        const QString forePart = fore.isValid() ? QStringLiteral("color: %1;").arg(fore.name()) : QString();
        // The order of the arg() calls matters: the first fills %1 to %4, and each later one fills
        // the lowest number left, so focusFrame() lands in %5, px(1) in %6 and px(2) in %7.
        w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: %6px solid #404040;"
                                        " border-radius: %7px; %2 }"
                                        "QPushButton:enabled:hover { background-color: %3; }"
                                        "QPushButton:enabled:pressed { background-color: %4;"
                                        " border: %7px inset #202020; }"
                                        "QPushButton:focus { border: %5px solid #000080; }")
                             .arg(back.name(), forePart, hoverFace(back).name(), pressedFace(back).name())
                             .arg(focusFrame())
                             .arg(px(1))
                             .arg(px(2)));
        return;
    }
    if (cls == QLatin1String("QGroupBox") && back.isValid()) {
        // A frame is filled to its edges; its caption sits on the top border line.
        const QString fill = QStringLiteral("background-color: %1;").arg(back.name());
        // Here too the numbers fill from the lowest: fill and caption colour first, then border,
        // caption offset and caption padding.
        w->setStyleSheet(
            QStringLiteral("QGroupBox { %1 border: %3px solid #808080; margin-top: 0px; padding-top: 0px; }"
                           "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
                           " left: %4px; top: 0px; padding: 0px %5px; %1 color: %2; }")
                .arg(fill, fore.isValid() ? fore.name() : QStringLiteral("black"))
                .arg(px(1))
                .arg(px(6))
                .arg(px(2)));
        return;
    }
    QString extra;
    if (m_scale != 1.0 && (cls == QLatin1String("QRadioButton") || cls == QLatin1String("QCheckBox"))) {
        // A style sheet draws the mark at the style's plain size unless it is given one.
        const int mark =
            w->style()->pixelMetric(cls == QLatin1String("QRadioButton") ? QStyle::PM_ExclusiveIndicatorWidth
                                                                         : QStyle::PM_IndicatorWidth,
                                    nullptr, w);
        extra = QStringLiteral(" %1::indicator { width: %2px; height: %2px; }").arg(cls).arg(mark);
    }
    // The class selector keeps the colours off child widgets of other classes. With no colours and
    // no mark size the sheet is empty, which clears an earlier one.
    w->setStyleSheet(sheet.isEmpty() ? extra
                                     : cls + QStringLiteral(" { ") + sheet + QStringLiteral(" }") + extra);
}

void Look::setBackColor(QWidget *w, const QColor &c) const {
    w->setProperty("backColor", c);
    applySheet(w);
}
// Gives an invalid colour for a widget that never had one set.
QColor Look::backColor(const QWidget *w) {
    return w->property("backColor").value<QColor>();
}
void Look::setForeColor(QWidget *w, const QColor &c) const {
    w->setProperty("foreColor", c);
    applySheet(w);
}
QColor Look::foreColor(const QWidget *w) {
    return w->property("foreColor").value<QColor>();
}

namespace {
// Makes Return and the keypad's Enter click the button it is installed on.
class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        // A held key repeats; only its first press may click, or one long press would set off the
        // button many times.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat())
            return false;
        // The cast relies on clickOnEnter() being the one place that installs this filter, and it
        // takes only buttons.
        auto *b = static_cast<QAbstractButton *>(watched);
        if (b->isEnabled() && b->isVisible())
            b->animateClick();
        // The key is used up even when the button could not be clicked, so it does not travel on
        // to the parent window.
        return true;
    }
};
} // namespace

void Look::clickOnEnter(QAbstractButton *b) {
    // The button owns its filter. Each call adds another one, so call this once for a button.
    b->installEventFilter(new EnterClicks(b));
}

void Look::setTransparent(QWidget *w) {
    w->setAttribute(Qt::WA_TranslucentBackground);
    // Undoes any earlier plain fill, which would otherwise be painted behind the content.
    w->setAutoFillBackground(false);
}
