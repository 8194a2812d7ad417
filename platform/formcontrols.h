#pragma once
// Makes the controls of the forms: each with its object name, place, font and colours, drawn at
// the scale of the look it is given (borders, focus frames, option marks).
#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class Look;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;
class VbImage;

namespace Controls {
// The colours the forms share.
inline const QColor kGrey(192, 192, 192);
inline const QColor kLightYellow(255, 255, 192);
inline const QColor kNavy(0, 0, 128);
inline const QColor kDarkRed(192, 0, 0);
inline const QColor kDarkBlue(0, 0, 192);
inline const QColor kBlue(0, 0, 255);
inline const QColor kGreen(0, 255, 0);
// The background of the windows.
inline const QColor kFormGrey(224, 224, 224);

// Fills the widget's background with a plain colour.
void fillBackground(QWidget *w, const QColor &c);

// A label: plain text (never markup), transparent, with its text colour and alignment; with
// autoSize it keeps the size of its text (see setCaption).
QLabel *makeLabel(const Look &look, QWidget *parent, const char *name, const QString &text, QRect geo,
                  const QFont &font, const QColor &fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop,
                  bool autoSize = false);
QPushButton *makeButton(const Look &look, QWidget *parent, const char *name, const QString &text, QRect geo,
                        const QFont &font, const QColor &back);
// A frame with a caption, hidden until shown.
QGroupBox *makeFrame(const Look &look, QWidget *parent, const char *name, const QString &caption, QRect geo,
                     const QFont &font, const QColor &back, const QColor &fore);
// An option button or check box.
template <class B>
B *makeOption(const Look &look, QWidget *parent, const QString &name, const QString &text, QRect geo,
              const QFont &font, const QColor &fore, const QColor &back);
QFrame *makeLine(QWidget *parent, const char *name, QRect geo, const QColor &c);
VbImage *makeImage(const Look &look, QWidget *parent, const QString &name, QRect geo, bool stretch);
// Sets a label's text; an autoSize label takes the text's size.
void setCaption(QLabel *l, const QString &text);
} // namespace Controls

#include "platform/look.h"

template <class B>
B *Controls::makeOption(const Look &look, QWidget *parent, const QString &name, const QString &text,
                        QRect geo, const QFont &font, const QColor &fore, const QColor &back) {
    auto *o = new B(text, parent);
    o->setObjectName(name);
    o->setFont(font);
    o->setGeometry(geo);
    look.setBackColor(o, back);
    look.setForeColor(o, fore);
    return o;
}
