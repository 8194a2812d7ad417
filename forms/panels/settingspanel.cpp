#include "forms/panels/settingspanel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/formcontrols.h"
#include "platform/look.h"

using Look::twRect;
using namespace Controls;

SettingsPanel::SettingsPanel(QWidget *board) : QObject(board) {
    const QFont arial144 = Look::font(QStringLiteral("Arial"), 14.4);
    const QFont arial156 = Look::font(QStringLiteral("Arial"), 15.6);
    const QFont optFont = Look::font(QStringLiteral("Arial"), 15.6, true);
    fraInstellen2 = makeFrame(board, "fraInstellen2", QStringLiteral("soort oefeningen ? "),
                              twRect(960, 3720, 3735, 1335), arial144, kLightYellow, kDarkBlue);
    opt1 = makeOption<QRadioButton>(fraInstellen2, QStringLiteral("opt1"), QStringLiteral("+  optellen"),
                                    twRect(120, 360, 2535, 390), optFont, kDarkRed, kLightYellow);
    opt2 =
        makeOption<QRadioButton>(fraInstellen2, QStringLiteral("opt2"), QStringLiteral("x  vermenigvuldigen"),
                                 twRect(120, 840, 3495, 390), optFont, kDarkRed, kLightYellow);
    opt1->setChecked(true);
    fraInstellen3 = makeFrame(board, "fraInstellen3", QStringLiteral("hoeveel oefeningen ? "),
                              twRect(960, 5040, 3735, 855), arial144, kLightYellow, kDarkBlue);
    const int optLeft[4] = {120, 960, 1920, 2880};
    QRadioButton **lengthOptions[4] = {&opt3, &opt4, &opt5, &opt6};
    const char *lengthTexts[4] = {"10", "20", "30", "50"};
    for (int i = 0; i < 4; ++i)
        *lengthOptions[i] = makeOption<QRadioButton>(
            fraInstellen3, QStringLiteral("opt%1").arg(i + 3), QString::fromLatin1(lengthTexts[i]),
            twRect(optLeft[i], 360, 735, 390), optFont, kDarkRed, kLightYellow);
    opt3->setChecked(true);
    fraInstellen = makeFrame(board, "fraInstellen", QStringLiteral("geluiden ?"),
                             twRect(960, 5880, 3735, 1455), arial144, kLightYellow, kDarkBlue);
    chkGeluid = makeOption<QCheckBox>(fraInstellen, QStringLiteral("chkGeluid"), QStringLiteral("aan / uit"),
                                      twRect(120, 480, 1575, 255), optFont, kDarkRed, kLightYellow);
    chkGeluid->setChecked(true);
    cmdInstellen = makeButton(fraInstellen, "cmdInstellen", QStringLiteral("Sluiten"),
                              twRect(1320, 840, 1095, 495), arial156, kGreen);
    connect(cmdInstellen, &QPushButton::clicked, this,
            [this] { Q_EMIT chosen(kind(), gameLength(), soundOn()); });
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

int SettingsPanel::kind() const {
    return opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : 0;
}

QString SettingsPanel::gameLength() const {
    if (opt3->isChecked())
        return QStringLiteral("10");
    if (opt4->isChecked())
        return QStringLiteral("20");
    if (opt5->isChecked())
        return QStringLiteral("30");
    if (opt6->isChecked())
        return QStringLiteral("50");
    return QString();
}

bool SettingsPanel::soundOn() const {
    return chkGeluid->isChecked();
}
