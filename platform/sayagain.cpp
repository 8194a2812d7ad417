#include "platform/sayagain.h"

#include <QPointer>

#include "platform/picture.h"

QString SayAgain::words(bool voiceMissing) {
    if (voiceMissing)
        //: The speaker button's name and tooltip when no voice for reading aloud was found.
        return tr("Geen stem gevonden");
    //: The speaker button's name and tooltip: says the last sentence again.
    return tr("Zeg het nog eens");
}

QString SayAgain::picture(bool voiceMissing) {
    return voiceMissing ? QStringLiteral(":/res/geenstem.svg") : QStringLiteral(":/res/spreek.svg");
}

SayAgainButton::SayAgainButton(SayAgain *source, const QSize &size, QWidget *parent)
    : QToolButton(parent), m_source(source) {
    setObjectName(QStringLiteral("cmdZeg"));
    setFixedSize(size);
    setIconSize(size - QSize(8, 8));
    setAutoRaise(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    connect(source, &SayAgain::changed, this, &SayAgainButton::follow);
    connect(source, &QObject::destroyed, this, [this] {
        m_source = nullptr;
        hide();
    });
    follow();
}

void SayAgainButton::follow() {
    if (!m_source)
        return;
    const bool missing = m_source->voiceMissing();
    setAccessibleName(SayAgain::words(missing));
    setToolTip(accessibleName());
    setIcon(QIcon(loadPicture(SayAgain::picture(missing), iconSize())));
    setVisible(m_source->wanted());
}
