#include "forms/sound/musicchoice.h"

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/formcontrols.h"
#include "platform/look.h"

using namespace Controls;

MusicChoice::MusicChoice(QWidget *board, const Look &look) : QObject(board) {
    //: Title of the frame with the choice of background music.
    fraMuziek =
        makeFrame(look, board, "fraMuziek", tr(" Kies de muziek :"), look.twRect(240, 3840, 2295, 3495),
                  look.font(QStringLiteral("Arial"), 12, true), kLightYellow, kNavy);
    const QFont msSans = look.font(QStringLiteral("MS Sans Serif"), 12);
    struct TuneButton {
        int index, top;
        const char *caption, *tag;
    };
    const TuneButton buttons[7] = {
        //: The names of the tunes to choose from, on small buttons: keep them short.
        {0, 360, QT_TR_NOOP("even dansen ?"), "5"},    {1, 720, QT_TR_NOOP("Iers deuntje 1"), "1"},
        {2, 1080, QT_TR_NOOP("kleine symfonie"), "2"}, {3, 1440, QT_TR_NOOP("Iers deuntje 2"), "7"},
        {4, 1800, QT_TR_NOOP("piano-muziek"), "4"},    {6, 2160, QT_TR_NOOP("regendansje"), "6"},
        {5, 2520, QT_TR_NOOP("Iers deuntje 3"), "3"},
    };
    // Each tune's button reaches across the frame, less a margin as wide as the one on its left:
    // its caption has room in every language.
    const int tuneWidth = 2295 - 2 * 120;
    for (const TuneButton &m : buttons) {
        auto *o = makeOption<QRadioButton>(look, fraMuziek, QStringLiteral("optMuziek%1").arg(m.index),
                                           tr(m.caption), look.twRect(120, m.top, tuneWidth, 345), msSans,
                                           QColor(0, 0, 0), kLightYellow);
        o->setProperty("Tag", QString::fromLatin1(m.tag));
        o->setAutoExclusive(true);
        const int idx = m.index;
        connect(o, &QRadioButton::clicked, this, [this, idx] { Q_EMIT tuneClicked(idx); });
        optMuziek[m.index] = o;
    }
    cmdMuziekKeuze = makeButton(look, fraMuziek, "cmdMuziekKeuze",
                                //: The button that plays the chosen tune and closes the choice.
                                tr("O.K."), look.twRect(720, 3000, 855, 375), msSans, QColor(224, 224, 224));
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &MusicChoice::confirmed);
}

void MusicChoice::show() {
    fraMuziek->show();
    fraMuziek->raise();
}

void MusicChoice::hide() {
    fraMuziek->hide();
}

bool MusicChoice::isShown() const {
    return fraMuziek->isVisible();
}

void MusicChoice::raise() {
    fraMuziek->raise();
}

QString MusicChoice::select(int index) {
    if (index < 0 || index >= int(optMuziek.size()))
        return QString();
    optMuziek[index]->setChecked(true);
    return optMuziek[index]->property("Tag").toString();
}
