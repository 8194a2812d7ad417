#include "platform/look.h"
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

void setTransparent(QWidget *w) { w->setAttribute(Qt::WA_TranslucentBackground); w->setAutoFillBackground(false); }
} // namespace Look
