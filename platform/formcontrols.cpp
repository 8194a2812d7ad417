/*
 * Builds the forms' controls in one fixed way: create under the parent, name, set font and place,
 * then colour. Colours mostly go through Look, which keeps them as widget properties and writes a
 * style sheet from them; plain fills use the palette instead. The parent owns each control made
 * here.
 */
#include "platform/formcontrols.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "platform/vbimage.h"

namespace Controls {
void fillBackground(QWidget *w, const QColor &c) {
    // A child widget does not paint its palette's Window colour by itself; without this flag the
    // colour set below would not show.
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, c);
    w->setPalette(pal);
}

QLabel *makeLabel(const Look &look, QWidget *parent, const char *name, const QString &text, QRect geo,
                  const QFont &font, const QColor &fore, Qt::Alignment align, bool autoSize) {
    auto *l = new QLabel(parent);
    l->setObjectName(QString::fromLatin1(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(text);
    l->setFont(font);
    l->setAlignment(align);
    l->setGeometry(geo);
    Look::setTransparent(l);
    look.setForeColor(l, fore);
    if (autoSize) {
        // Remembered on the label itself, because setCaption() has only the label to go by.
        l->setProperty("autoSize", true);
        // Comes after text, font and geometry: it measures the first two and replaces only the
        // size of the third, so the label's top left corner stays put.
        l->adjustSize();
    }
    return l;
}

QPushButton *makeButton(const Look &look, QWidget *parent, const char *name, const QString &text, QRect geo,
                        const QFont &font, const QColor &back) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(font);
    b->setGeometry(geo);
    b->setFocusPolicy(Qt::StrongFocus);
    // Enter then clicks the focused button, as Space does in Qt.
    Look::clickOnEnter(b);
    look.setBackColor(b, back);
    look.setForeColor(b, QColor(0, 0, 0));
    return b;
}

QGroupBox *makeFrame(const Look &look, QWidget *parent, const char *name, const QString &caption, QRect geo,
                     const QFont &font, const QColor &back, const QColor &fore) {
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(font);
    g->setGeometry(geo);
    look.setBackColor(g, back);
    look.setForeColor(g, fore);
    g->hide();
    return g;
}

QFrame *makeLine(QWidget *parent, const char *name, QRect geo, const QColor &c) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geo);
    fillBackground(f, c);
    return f;
}

VbImage *makeImage(const Look &look, QWidget *parent, const QString &name, QRect geo, bool stretch) {
    auto *i = new VbImage(look, parent);
    i->setObjectName(name);
    i->setGeometry(geo);
    i->setStretch(stretch);
    return i;
}

void setCaption(QLabel *l, const QString &text) {
    l->setText(text);
    // A label without the property gives an invalid variant, which reads as false, so its size
    // stays fixed.
    if (l->property("autoSize").toBool())
        l->adjustSize();
}
} // namespace Controls
