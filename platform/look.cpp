#include "platform/look.h"
#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace Look {
QFont font(const QString &family, double points, bool bold, bool underline) {
    QFont f(family);
    f.setPointSizeF(points);
    f.setBold(bold);
    f.setUnderline(underline);
    return f;
}

void registerFontSubstitutes() {
    QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"), {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Sans Serif"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

QColor hoverFace(const QColor &face) {
    // A quarter of the way to white.
    return QColor(face.red() + (255 - face.red()) / 4, face.green() + (255 - face.green()) / 4,
                  face.blue() + (255 - face.blue()) / 4);
}
QColor pressedFace(const QColor &face) {
    return face.darker(140);
}
int focusFrame() {
    return 3;
}

namespace {
void applySheet(QWidget *w) {
    QString sheet;
    const QColor back = w->property("backColor").value<QColor>();
    const QColor fore = w->property("foreColor").value<QColor>();
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    if (back.isValid()) {
        sheet += QStringLiteral("background-color: %1;").arg(back.name());
        if (cls == QLatin1String("QPushButton"))
            sheet += QStringLiteral("border: 1px solid #404040; border-radius: 2px;");
    }
    if (fore.isValid())
        sheet += QStringLiteral("color: %1;").arg(fore.name());
    if (cls == QLatin1String("QPushButton") && back.isValid()) {
        // The resting face keeps its colour; under the mouse it lightens, pressed it darkens,
        // and the keyboard focus draws a thick navy frame.
        const QString forePart = fore.isValid() ? QStringLiteral("color: %1;").arg(fore.name()) : QString();
        w->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #404040;"
                                        " border-radius: 2px; %2 }"
                                        "QPushButton:enabled:hover { background-color: %3; }"
                                        "QPushButton:enabled:pressed { background-color: %4;"
                                        " border: 2px inset #202020; }"
                                        "QPushButton:focus { border: %5px solid #000080; }")
                             .arg(back.name(), forePart, hoverFace(back).name(), pressedFace(back).name())
                             .arg(focusFrame()));
        return;
    }
    if (cls == QLatin1String("QGroupBox") && back.isValid()) {
        // A frame is filled to its edges; its caption sits on the top border line.
        const QString fill = QStringLiteral("background-color: %1;").arg(back.name());
        w->setStyleSheet(QStringLiteral("QGroupBox { %1 border: 1px solid #808080; margin-top: 0px; padding-top: 0px; }"
                                        "QGroupBox::title { subcontrol-origin: border; subcontrol-position: top left;"
                                        " left: 6px; top: 0px; padding: 0px 2px; %1 color: %2; }")
                             .arg(fill, fore.isValid() ? fore.name() : QStringLiteral("black")));
        return;
    }
    w->setStyleSheet(sheet.isEmpty() ? QString() : cls + QStringLiteral(" { ") + sheet + QStringLiteral(" }"));
}
} // namespace

void setBackColor(QWidget *w, const QColor &c) {
    w->setProperty("backColor", c);
    applySheet(w);
}
QColor backColor(const QWidget *w) { return w->property("backColor").value<QColor>(); }
void setForeColor(QWidget *w, const QColor &c) {
    w->setProperty("foreColor", c);
    applySheet(w);
}
QColor foreColor(const QWidget *w) { return w->property("foreColor").value<QColor>(); }
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geo, const QFont &font,
              const QColor &fore, Qt::Alignment align) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(geo);
    setTransparent(l);
    setForeColor(l, fore);
    return l;
}

namespace {
class EnterClicks : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto *k = static_cast<QKeyEvent *>(e);
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->isAutoRepeat())
            return false;
        auto *b = static_cast<QAbstractButton *>(watched);
        if (b->isEnabled() && b->isVisible())
            b->animateClick();
        return true;
    }
};
} // namespace

void clickOnEnter(QAbstractButton *b) {
    b->installEventFilter(new EnterClicks(b));
}

void setTransparent(QWidget *w) { w->setAttribute(Qt::WA_TranslucentBackground); w->setAutoFillBackground(false); }
} // namespace Look
