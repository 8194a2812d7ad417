#include "core/progress/grownupsgate.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>

#include "core/language.h"
#include "core/speech/spokentext.h"

namespace GrownUpsGate {
QString words(int number) {
    if (number < 1 || number > 999)
        return {};
    // One alone is written without the accents that mark it when it is said ("één").
    if (number == 1 && Language::current() == QLatin1String("nl"))
        return QStringLiteral("een");
    return Spoken::number(number, QLocale().language());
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
