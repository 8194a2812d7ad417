#include "core/speech/spokentext.h"
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {
const char *const kUnits[] = {"nul",      "één",     "twee",      "drie",     "vier",
                              "vijf",     "zes",     "zeven",     "acht",     "negen",
                              "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                              "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const char *const kTens[] = {"",        "",       "twintig",  "dertig",  "veertig",
                             "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

QString word(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// 1 to 99 inside a longer number: "een" without its accents, as in "eenentwintig".
QString below100(int n) {
    if (n < 20)
        return n == 1 ? QStringLiteral("een") : word(kUnits[n]);
    const int unit = n % 10;
    if (unit == 0)
        return word(kTens[n / 10]);
    const QString first = unit == 1 ? QStringLiteral("een") : word(kUnits[unit]);
    // "tweeëntwintig", "drieëndertig": a trema where two e's would meet.
    const QString joint = first.endsWith(QLatin1Char('e')) ? QStringLiteral("ën") : QStringLiteral("en");
    return first + joint + word(kTens[n / 10]);
}

QString below1000(int n) {
    const int hundreds = n / 100, rest = n % 100;
    QString out;
    if (hundreds > 0)
        out = (hundreds == 1 ? QString() : below100(hundreds)) + QStringLiteral("honderd");
    if (rest > 0)
        out += below100(rest);
    return out;
}
} // namespace

QString Spoken::number(int n) {
    if (n < 0 || n > 999999)
        return QString::number(n);
    if (n < 20)
        return word(kUnits[n]);
    if (n < 1000)
        return below1000(n);
    const int thousands = n / 1000, rest = n % 1000;
    QString out = (thousands == 1 ? QString() : below1000(thousands)) + QStringLiteral("duizend");
    if (rest > 0)
        out += QLatin1Char(' ') + below1000(rest);
    return out;
}

QString Spoken::operatorWord(char kind) {
    return kind == 'x' ? QStringLiteral("keer") : QStringLiteral("plus");
}

QString Spoken::sum(char kind, int a, int b) {
    return number(a) + QLatin1Char(' ') + operatorWord(kind) + QLatin1Char(' ') + number(b);
}

QString Spoken::question(char kind, int a, int b) {
    return QStringLiteral("Hoeveel is ") + sum(kind, a, b) + QLatin1Char('?');
}

QString Spoken::right() {
    return QStringLiteral("Goed zo! Je antwoord is juist. Probeer de volgende oefening eens.");
}

QString Spoken::wrong(char kind, int a, int b, int solution) {
    QString s = sum(kind, a, b);
    s[0] = s[0].toUpper();
    return QStringLiteral("Oei, dat is niet juist. ") + s + QStringLiteral(" is ") + number(solution) +
           QStringLiteral(". Probeer de volgende oefening eens.");
}

QString Spoken::gameOver(int exercises, int points) {
    return QStringLiteral("Einde van de oefening! Je hebt ") + number(exercises) +
           (exercises == 1 ? QStringLiteral(" oefening gemaakt") : QStringLiteral(" oefeningen gemaakt")) +
           QStringLiteral(", en je hebt ") + number(points) +
           (points == 1 ? QStringLiteral(" punt.") : QStringLiteral(" punten."));
}

QString Spoken::mapCell(char kind, int a, int b, const QString &stateWord) {
    return sum(kind, a, b) + QStringLiteral(": ") + stateWord;
}

QString Spoken::nameQuestion() {
    return QStringLiteral("Hallo! Hoe heet je? Tik je naam in, en druk dan op Enter.");
}

QString Spoken::closingQuestion() {
    return QStringLiteral("Wil je de tien hoogste scores zien? Ja of nee?");
}

QString Spoken::farewell(const QString &name) {
    return QStringLiteral("Bedankt, ") + name + QStringLiteral("! Tot een volgende keer!");
}

QString Spoken::helpText(const QStringList &lines) {
    static const QRegularExpression sign(QStringLiteral("\\s*\\(\\S\\)"));
    QStringList sentences;
    QString paragraph;
    const auto endParagraph = [&] {
        paragraph = paragraph.simplified();
        if (paragraph.isEmpty())
            return;
        if (paragraph.back() == QLatin1Char(',') || paragraph.back() == QLatin1Char(';'))
            paragraph.chop(1);
        if (!QStringLiteral(".!?:").contains(paragraph.back()))
            paragraph += QLatin1Char('.');
        sentences << paragraph;
        paragraph.clear();
    };
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            endParagraph();
            continue;
        }
        if (std::none_of(line.begin(), line.end(), [](QChar c) { return c.isLetterOrNumber(); }))
            continue;
        paragraph += QString(line).remove(sign) + QLatin1Char(' ');
    }
    endParagraph();
    return sentences.join(QLatin1Char(' '));
}
