#include "forms/panels/settingspanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/formcontrols.h"
#include "platform/look.h"

using namespace Controls;

SettingsPanel::SettingsPanel(QWidget *board, const Look &look) : QObject(board) {
    const QFont arial144 = look.font(QStringLiteral("Arial"), 14.4);
    const QFont arial156 = look.font(QStringLiteral("Arial"), 15.6);
    const QFont optFont = look.font(QStringLiteral("Arial"), 15.6, true);
    //: Title of the settings frame that chooses adding or multiplying.
    fraInstellen2 = makeFrame(look, board, "fraInstellen2", tr("soort oefeningen ? "),
                              look.twRect(960, 3720, 3735, 1335), arial144, kLightYellow, kDarkBlue);
    //: The choice of sums; keep the sign in front.
    opt1 = makeOption<QRadioButton>(look, fraInstellen2, QStringLiteral("opt1"), tr("+  optellen"),
                                    look.twRect(120, 360, 2535, 390), optFont, kDarkRed, kLightYellow);
    opt2 = makeOption<QRadioButton>(look, fraInstellen2, QStringLiteral("opt2"),
                                    //: The choice of products; keep the sign in front.
                                    tr("x  vermenigvuldigen"), look.twRect(120, 840, 3495, 390), optFont,
                                    kDarkRed, kLightYellow);
    keepChoice(opt1, m_kind, 1);
    keepChoice(opt2, m_kind, 2);
    opt1->setChecked(true);
    //: Title of the settings frame that chooses how many exercises a game has (10 to 50).
    fraInstellen3 = makeFrame(look, board, "fraInstellen3", tr("hoeveel oefeningen ? "),
                              look.twRect(960, 5040, 3735, 855), arial144, kLightYellow, kDarkBlue);
    const int optLeft[4] = {120, 960, 1920, 2880};
    QRadioButton **lengthOptions[4] = {&opt3, &opt4, &opt5, &opt6};
    const int lengths[4] = {10, 20, 30, 50};
    for (int i = 0; i < 4; ++i) {
        *lengthOptions[i] = makeOption<QRadioButton>(
            look, fraInstellen3, QStringLiteral("opt%1").arg(i + 3), QString::number(lengths[i]),
            look.twRect(optLeft[i], 360, 735, 390), optFont, kDarkRed, kLightYellow);
        keepChoice(*lengthOptions[i], m_gameLength, lengths[i]);
    }
    opt3->setChecked(true);
    //: Title of the settings frame that switches the sounds of right and wrong answers.
    fraInstellen = makeFrame(look, board, "fraInstellen", tr("geluiden ?"),
                             look.twRect(960, 5880, 3735, 1455), arial144, kLightYellow, kDarkBlue);
    //: The check box that switches the sounds on (checked) or off.
    chkGeluid = makeOption<QCheckBox>(look, fraInstellen, QStringLiteral("chkGeluid"), tr("aan / uit"),
                                      look.twRect(120, 480, 1575, 255), optFont, kDarkRed, kLightYellow);
    connect(chkGeluid, &QCheckBox::toggled, this, [this](bool on) { m_soundOn = on; });
    chkGeluid->setChecked(true);
    cmdInstellen = makeButton(look, fraInstellen, "cmdInstellen",
                              //: The button that closes the settings and applies them; a small button.
                              tr("Sluiten"), look.twRect(1320, 840, 1095, 495), arial156, kGreen);
    connect(cmdInstellen, &QPushButton::clicked, this,
            [this] { Q_EMIT chosen(kind(), gameLength(), soundOn()); });
}

void SettingsPanel::keepChoice(QRadioButton *option, int &choice, int value) {
    // A radio button of a group is switched off before the next one is switched on: the choice is
    // none in between, as the buttons show.
    connect(option, &QRadioButton::toggled, this, [&choice, value](bool on) {
        if (on)
            choice = value;
        else if (choice == value)
            choice = 0;
    });
}

void SettingsPanel::show() {
    fraInstellen->show();
    fraInstellen2->show();
    fraInstellen3->show();
}

void SettingsPanel::hide() {
    fraInstellen->hide();
    fraInstellen2->hide();
    fraInstellen3->hide();
}

bool SettingsPanel::isShown() const {
    return fraInstellen->isVisible();
}

void SettingsPanel::raise() {
    fraInstellen2->raise();
    fraInstellen3->raise();
    fraInstellen->raise();
}

QString SettingsPanel::gameLength() const {
    return m_gameLength == 0 ? QString() : QString::number(m_gameLength);
}
