#include "core/speech/spokentext.h"
#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>

namespace {
QString word(const char *utf8) {
    return QString::fromUtf8(utf8);
}

// The languages with words of their own; any other speaks Dutch.
enum class Words { Dutch, English, German, French };

Words wordsOf(QLocale::Language language) {
    switch (language) {
    case QLocale::English:
        return Words::English;
    case QLocale::German:
        return Words::German;
    case QLocale::French:
        return Words::French;
    default:
        return Words::Dutch;
    }
}

namespace Dutch {
const char *const kUnits[] = {"nul",      "één",     "twee",      "drie",     "vier",
                              "vijf",     "zes",     "zeven",     "acht",     "negen",
                              "tien",     "elf",     "twaalf",    "dertien",  "veertien",
                              "vijftien", "zestien", "zeventien", "achttien", "negentien"};
const char *const kTens[] = {"",        "",       "twintig",  "dertig",  "veertig",
                             "vijftig", "zestig", "zeventig", "tachtig", "negentig"};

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

QString number(int n) {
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
} // namespace Dutch

// As a teacher in Britain says them: "and" before the tens and units of a hundred or thousand.
namespace English {
const char *const kUnits[] = {"zero",    "one",     "two",       "three",    "four",
                              "five",    "six",     "seven",     "eight",    "nine",
                              "ten",     "eleven",  "twelve",    "thirteen", "fourteen",
                              "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char *const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

QString below100(int n) {
    if (n < 20)
        return word(kUnits[n]);
    const int unit = n % 10;
    return word(kTens[n / 10]) + (unit ? QLatin1Char('-') + word(kUnits[unit]) : QString());
}

QString below1000(int n) {
    const int hundreds = n / 100, rest = n % 100;
    if (hundreds == 0)
        return below100(rest);
    QString out = word(kUnits[hundreds]) + QStringLiteral(" hundred");
    if (rest > 0)
        out += QStringLiteral(" and ") + below100(rest);
    return out;
}

QString number(int n) {
    if (n < 1000)
        return below1000(n);
    const int rest = n % 1000;
    QString out = below1000(n / 1000) + QStringLiteral(" thousand");
    if (rest > 0)
        out += (rest < 100 ? QStringLiteral(" and ") : QStringLiteral(" ")) + below1000(rest);
    return out;
}
} // namespace English

// One word to the end: "zweitausendfünfhundert". A one at the end of a number is "eins"
// ("hunderteins"), before "und", "hundert" or "tausend" it is "ein".
namespace German {
const char *const kUnits[] = {"null",     "eins",     "zwei",     "drei",     "vier",
                              "fünf",     "sechs",    "sieben",   "acht",     "neun",
                              "zehn",     "elf",      "zwölf",    "dreizehn", "vierzehn",
                              "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn"};
const char *const kTens[] = {"",        "",        "zwanzig", "dreißig", "vierzig",
                             "fünfzig", "sechzig", "siebzig", "achtzig", "neunzig"};

// 1 to 99; `last`: nothing follows in the number.
QString below100(int n, bool last) {
    if (n == 1)
        return last ? QStringLiteral("eins") : QStringLiteral("ein");
    if (n < 20)
        return word(kUnits[n]);
    const int unit = n % 10;
    if (unit == 0)
        return word(kTens[n / 10]);
    return (unit == 1 ? QStringLiteral("ein") : word(kUnits[unit])) + QStringLiteral("und") +
           word(kTens[n / 10]);
}

QString below1000(int n, bool last) {
    const int hundreds = n / 100, rest = n % 100;
    QString out;
    if (hundreds > 0)
        out = (hundreds == 1 ? QString() : below100(hundreds, false)) + QStringLiteral("hundert");
    if (rest > 0)
        out += below100(rest, last);
    return out;
}

QString number(int n) {
    if (n == 0)
        return word(kUnits[0]);
    if (n < 1000)
        return below1000(n, true);
    const int thousands = n / 1000, rest = n % 1000;
    QString out = (thousands == 1 ? QString() : below1000(thousands, false)) + QStringLiteral("tausend");
    if (rest > 0)
        out += below1000(rest, true);
    return out;
}
} // namespace German

// The traditional spelling: hyphens between tens and units, "et un" from 21 to 71, "soixante-dix"
// and "quatre-vingts". "cents" and "quatre-vingts" keep their s only at the end of a number
// ("deux cents", "deux cent un", "deux cent mille"); "mille" takes none.
namespace French {
const char *const kUnits[] = {"zéro",     "un",     "deux",  "trois",    "quatre",   "cinq",    "six",
                              "sept",     "huit",   "neuf",  "dix",      "onze",     "douze",   "treize",
                              "quatorze", "quinze", "seize", "dix-sept", "dix-huit", "dix-neuf"};
const char *const kTens[] = {"", "", "vingt", "trente", "quarante", "cinquante", "soixante"};

// 1 to 99; `last`: nothing follows in the number.
QString below100(int n, bool last) {
    if (n < 20)
        return word(kUnits[n]);
    const int tens = n / 10, unit = n % 10;
    if (tens < 7) {
        if (unit == 0)
            return word(kTens[tens]);
        return word(kTens[tens]) + (unit == 1 ? QStringLiteral(" et ") : QStringLiteral("-")) +
               word(kUnits[unit]);
    }
    if (tens == 7) // soixante-dix to soixante-dix-neuf, on the teens
        return word(kTens[6]) + (unit == 1 ? QStringLiteral(" et ") : QStringLiteral("-")) +
               word(kUnits[10 + unit]);
    // quatre-vingts, quatre-vingt-un ... quatre-vingt-dix-neuf
    const int rest = n - 80;
    if (rest == 0)
        return last ? QStringLiteral("quatre-vingts") : QStringLiteral("quatre-vingt");
    return QStringLiteral("quatre-vingt-") + word(kUnits[rest]);
}

QString below1000(int n, bool last) {
    const int hundreds = n / 100, rest = n % 100;
    QString out;
    if (hundreds == 1)
        out = QStringLiteral("cent");
    else if (hundreds > 1)
        out =
            word(kUnits[hundreds]) + (rest == 0 && last ? QStringLiteral(" cents") : QStringLiteral(" cent"));
    if (rest > 0)
        out += (out.isEmpty() ? QString() : QStringLiteral(" ")) + below100(rest, last);
    return out;
}

QString number(int n) {
    if (n == 0)
        return word(kUnits[0]);
    if (n < 1000)
        return below1000(n, true);
    const int thousands = n / 1000, rest = n % 1000;
    QString out = (thousands == 1 ? QString() : below1000(thousands, false) + QLatin1Char(' ')) +
                  QStringLiteral("mille");
    if (rest > 0)
        out += QLatin1Char(' ') + below1000(rest, true);
    return out;
}
} // namespace French
} // namespace

QString Spoken::number(int n, QLocale::Language language) {
    if (n < 0 || n > 999999)
        return QString::number(n);
    switch (wordsOf(language)) {
    case Words::English:
        return English::number(n);
    case Words::German:
        return German::number(n);
    case Words::French:
        return French::number(n);
    case Words::Dutch:
        break;
    }
    return Dutch::number(n);
}

QString Spoken::number(int n) {
    return number(n, QLocale().language());
}

QString Spoken::operatorWord(char kind, QLocale::Language language) {
    if (kind != 'x')
        return QStringLiteral("plus"); // the same word in all four
    switch (wordsOf(language)) {
    case Words::English:
        return QStringLiteral("times");
    case Words::German:
        return QStringLiteral("mal");
    case Words::French:
        return QStringLiteral("fois");
    case Words::Dutch:
        break;
    }
    return QStringLiteral("keer");
}

QString Spoken::operatorWord(char kind) {
    return operatorWord(kind, QLocale().language());
}

QString Spoken::sum(char kind, int a, int b) {
    const QLocale::Language language = QLocale().language();
    return number(a, language) + QLatin1Char(' ') + operatorWord(kind, language) + QLatin1Char(' ') +
           number(b, language);
}

QString Spoken::question(char kind, int a, int b) {
    //: Said aloud: the exercise as a question. %1 is the sum in words ("drie plus vier").
    return QCoreApplication::translate("Spoken", "Hoeveel is %1?").arg(sum(kind, a, b));
}

QString Spoken::right() {
    //: Said aloud after a right answer.
    return QCoreApplication::translate("Spoken",
                                       "Goed zo! Je antwoord is juist. Probeer de volgende oefening eens.");
}

QString Spoken::wrong(char kind, int a, int b, int solution) {
    QString s = sum(kind, a, b);
    s[0] = s[0].toUpper();
    //: Said aloud after a wrong answer. %1 is the sum in words with a capital ("Drie plus vier"),
    //: %2 the right answer in words ("zeven").
    return QCoreApplication::translate("Spoken",
                                       "Oei, dat is niet juist. %1 is %2. Probeer de volgende oefening eens.")
        .arg(s, number(solution));
}
QString Spoken::gameOver(int exercises, int points) {
    const QString made = number(exercises), scored = number(points);
    //: Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the
    //: number of points (one) in words.
    if (exercises == 1 && points == 1)
        return QCoreApplication::translate(
                   "Spoken", "Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punt.")
            .arg(made, scored);
    //: Said aloud at the end of a game. %1 is the number of exercises (one) in words, %2 the
    //: number of points (not one) in words.
    if (exercises == 1)
        return QCoreApplication::translate(
                   "Spoken", "Einde van de oefening! Je hebt %1 oefening gemaakt, en je hebt %2 punten.")
            .arg(made, scored);
    //: Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the
    //: number of points (one) in words.
    if (points == 1)
        return QCoreApplication::translate(
                   "Spoken", "Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punt.")
            .arg(made, scored);
    //: Said aloud at the end of a game. %1 is the number of exercises (not one) in words, %2 the
    //: number of points (not one) in words.
    return QCoreApplication::translate(
               "Spoken", "Einde van de oefening! Je hebt %1 oefeningen gemaakt, en je hebt %2 punten.")
        .arg(made, scored);
}

QString Spoken::mapCell(char kind, int a, int b, const QString &stateWord) {
    //: Said aloud for a cell of the child's map: %1 the sum in words ("drie plus vier"), %2 the
    //: state of that sum ("goed").
    return QCoreApplication::translate("Spoken", "%1: %2").arg(sum(kind, a, b), stateWord);
}

QString Spoken::nameQuestion() {
    //: Said aloud at the start: the child types a name in the box below.
    return QCoreApplication::translate("Spoken", "Hallo! Hoe heet je? Tik je naam in, en druk dan op Enter.");
}

QString Spoken::closingQuestion() {
    //: Said aloud at the end: the box below has the buttons Yes and No.
    return QCoreApplication::translate("Spoken", "Wil je de tien hoogste scores zien? Ja of nee?");
}

QString Spoken::farewell(const QString &name) {
    //: Said aloud when the program closes; %1 is the player's name.
    return QCoreApplication::translate("Spoken", "Bedankt, %1! Tot een volgende keer!").arg(name);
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
