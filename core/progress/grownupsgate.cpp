#include "core/progress/grownupsgate.h"

#include <QCoreApplication>
#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "core/language.h"
#include "core/speech/spokentext.h"

namespace GrownUpsGate {
namespace {
const QStringList kUnits = {QString(),
                            QStringLiteral("een"),
                            QStringLiteral("twee"),
                            QStringLiteral("drie"),
                            QStringLiteral("vier"),
                            QStringLiteral("vijf"),
                            QStringLiteral("zes"),
                            QStringLiteral("zeven"),
                            QStringLiteral("acht"),
                            QStringLiteral("negen")};
const QStringList kTeens = {QStringLiteral("tien"),     QStringLiteral("elf"),
                            QStringLiteral("twaalf"),   QStringLiteral("dertien"),
                            QStringLiteral("veertien"), QStringLiteral("vijftien"),
                            QStringLiteral("zestien"),  QStringLiteral("zeventien"),
                            QStringLiteral("achttien"), QStringLiteral("negentien")};
const QStringList kTens = {QString(),
                           QString(),
                           QStringLiteral("twintig"),
                           QStringLiteral("dertig"),
                           QStringLiteral("veertig"),
                           QStringLiteral("vijftig"),
                           QStringLiteral("zestig"),
                           QStringLiteral("zeventig"),
                           QStringLiteral("tachtig"),
                           QStringLiteral("negentig")};

// 1 to 99.
QString belowHundred(int n) {
    if (n < 10)
        return kUnits[n];
    if (n < 20)
        return kTeens[n - 10];
    const int unit = n % 10;
    if (unit == 0)
        return kTens[n / 10];
    // "en" joins the unit to the tens; after a unit that ends in e it is written "ën".
    const QString unitWord = kUnits[unit];
    const QString joint = unitWord.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en");
    return unitWord + joint + kTens[n / 10];
}
} // namespace

QString words(int number) {
    if (number < 1 || number > 999)
        return {};
    if (Language::current() != QLatin1String("nl"))
        return Spoken::number(number, QLocale().language());
    const int hundreds = number / 100, rest = number % 100;
    QString text;
    if (hundreds > 0)
        text = (hundreds == 1 ? QString() : kUnits[hundreds]) + QStringLiteral("honderd");
    if (rest > 0)
        text += belowHundred(rest);
    return text;
}

int numberOf(double r) {
    const int span = kHighest - kLowest + 1;
    return kLowest + std::clamp(int(r * span), 0, span - 1);
}

QString question(int number) {
    //: The question before the view for grown-ups. %1 is a number from 101 to 999 written in words,
    //: to be typed in digits.
    return QCoreApplication::translate("GrownUpsGate",
                                       "Dit deel van TARVIK is voor ouders en leerkrachten.\r\n\r\n"
                                       "Typ dit getal in cijfers: %1")
        .arg(words(number));
}

bool accepts(const QString &typed, int number) {
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 3)
        return false;
    for (const QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return t.toInt() == number;
}
} // namespace GrownUpsGate
