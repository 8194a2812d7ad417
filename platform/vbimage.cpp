/*
 * Paints a picture in a widget and turns mouse, keyboard and assistive input into clicked(). The
 * setters store their value and ask for a repaint; paintEvent does the drawing and keeps a
 * stretched copy that lasts until the picture or the device size changes. Keys and the accessible
 * press action go through click(), while the mouse handler emits the signal itself after the same
 * enabled check.
 */
#include "platform/vbimage.h"
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include "platform/look.h"

namespace {
// What assistive technology finds of a picture: one that is clicked (a button, isButton()) is a
// button with a press action besides Qt's focus action, not a filler it can only focus; any
// other stays what Qt makes of a plain widget. Asked each time: Qt makes the interface when the
// picture is given its name, before it is made a button.
class PictureAccessible : public QAccessibleWidget {
  public:
    explicit PictureAccessible(VbImage *image) : QAccessibleWidget(image, QAccessible::Client) {}
    QAccessible::Role role() const override {
        return image()->isButton() ? QAccessible::Button : QAccessible::Client;
    }
    QStringList actionNames() const override {
        return image()->isButton() ? QStringList{pressAction()} + QAccessibleWidget::actionNames()
                                   : QAccessibleWidget::actionNames();
    }
    void doAction(const QString &name) override {
        if (name == pressAction()) {
            // A press asked of a picture that is no button ends here and is not handed to Qt's
            // base class.
            if (image()->isButton())
                image()->click();
        } else {
            QAccessibleWidget::doAction(name);
        }
    }
    QStringList keyBindingsForAction(const QString &name) const override {
        return name == pressAction() && image()->isButton() ? QStringList{QStringLiteral("Space")}
                                                            : QAccessibleWidget::keyBindingsForAction(name);
    }

  private:
    VbImage *image() const { return static_cast<VbImage *>(widget()); }
};

QAccessibleInterface *pictureAccessible(const QString &className, QObject *object) {
    // Qt asks this for objects of other classes too; null lets it go on to its other factories.
    // The class name check is also what makes the cast valid.
    if (className == QLatin1String("VbImage") && object && object->isWidgetType())
        return new PictureAccessible(static_cast<VbImage *>(object));
    return nullptr;
}
} // namespace

VbImage::VbImage(const Look &look, QWidget *parent)
    : QWidget(parent), m_borderWidth(look.px(1)), m_focusFrame(look.focusFrame()) {
    // A static initialiser runs once, so later pictures do not install the factory again. The
    // comma supplies a value, since installFactory returns none.
    static const bool installed = (QAccessible::installFactory(&pictureAccessible), true);
    Q_UNUSED(installed);
}

void VbImage::click() {
    if (isEnabled())
        Q_EMIT clicked();
}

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

QSize VbImage::pictureArea() const {
    const int b = m_border ? m_borderWidth : 0;
    // With a border of 2, a control of 100 by 80 leaves 96 by 76 for the picture.
    return rect().adjusted(b, b, -b, -b).size();
}

void VbImage::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const int b = m_border ? m_borderWidth : 0;
    const QRect inner(QPoint(b, b), pictureArea());
    if (!m_picture.isNull()) {
        if (m_stretch) {
            // Stretched once per picture and size, at the screen's device pixels.
            const double ratio = devicePixelRatioF();
            // At a ratio of 1.5, an inner area of 101 by 80 becomes 152 by 120 device pixels.
            const QSize device(qRound(inner.width() * ratio), qRound(inner.height() * ratio));
            // The key notices a new picture; the size notices a resized control or a move to a
            // screen with another ratio.
            if (m_scaledKey != m_picture.cacheKey() || m_scaled.size() != device) {
                m_scaled = m_picture.size() == device
                               ? m_picture
                               : m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                // Without the ratio, the copy would be drawn at its device size, 1.5 times too
                // large in the example above.
                m_scaled.setDevicePixelRatio(ratio);
                // This is the key of the source, not of the copy, because the check above compares
                // it with m_picture.
                m_scaledKey = m_picture.cacheKey();
            }
            p.drawPixmap(inner.topLeft(), m_scaled);
        } else {
            p.drawPixmap(inner.topLeft(), m_picture);
        }
    }
    if (m_border) {
        if (b == 1) {
            p.setPen(QColor(0, 0, 0));
            // A pen one pixel wide draws its right and bottom lines at x + width and y + height,
            // so the rectangle is one smaller to keep them inside the widget.
            p.drawRect(rect().adjusted(0, 0, -1, -1));
        } else {
            p.setPen(QPen(QColor(0, 0, 0), b, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            // A wide pen lies half on each side of its path. Moving the path in by half the width,
            // 1.5 for a border of 3, keeps the whole line visible.
            p.drawRect(QRectF(rect()).adjusted(b / 2.0, b / 2.0, -b / 2.0, -b / 2.0));
        }
    }
    // Drawn last, so the frame lies over the picture and the border.
    if (hasFocus()) {
        const int f = m_focusFrame;
        p.setPen(QPen(QColor(0, 0, 128), f, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect()).adjusted(f / 2.0, f / 2.0, -f / 2.0, -f / 2.0));
    }
}

void VbImage::keyPressEvent(QKeyEvent *e) {
    const int k = e->key();
    // Auto-repeat is left out so that a key held down clicks once.
    if ((k == Qt::Key_Space || k == Qt::Key_Return || k == Qt::Key_Enter) && !e->isAutoRepeat() &&
        isEnabled()) {
        click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void VbImage::focusInEvent(QFocusEvent *e) {
    update();
    QWidget::focusInEvent(e);
}

void VbImage::focusOutEvent(QFocusEvent *e) {
    update();
    QWidget::focusOutEvent(e);
}

void VbImage::mouseReleaseEvent(QMouseEvent *e) {
    // The widget that got the press also gets the release, even outside its area; the position
    // check lets the player cancel by dragging off.
    if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && isEnabled())
        Q_EMIT clicked();
}
