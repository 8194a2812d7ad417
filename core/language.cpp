/*
 * Turns loose language names into one of a fixed set of codes, and codes into locales and back.
 * choose settles on a code, locale gives the QLocale for it, and current reads the default QLocale
 * back through codeOf. Nothing is stored here, so current follows whatever default locale is set
 * when it is called.
 */
#include "core/language.h"

#include <QRegularExpression>

QStringList Language::codes() {
    return {QStringLiteral("nl"), QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr")};
}

namespace {
// The language part of "de-DE", "de_DE.UTF-8", "DE": "de".
QString languagePart(const QString &name) {
    QString code = name.trimmed().toLower();
    // The first of - _ . @ ends the language part: "de_de.utf-8" is cut at 2. A name with none of
    // them gives -1 and stays whole.
    const qsizetype cut = code.indexOf(QRegularExpression(QStringLiteral("[-_.@]")));
    if (cut >= 0)
        code.truncate(cut);
    return code;
}
} // namespace

QString Language::fromSetting(const QString &configured) {
    const QString code = configured.trimmed().toLower();
    return codes().contains(code) ? code : QString();
}

QString Language::choose(const QString &configured, const QStringList &uiLanguages) {
    const QStringList known = codes();
    if (const QString code = fromSetting(configured); !code.isEmpty())
        return code;
    // The system's order decides, not that of codes(): "es", "fr-BE", "en" gives "fr", although
    // "en" comes earlier in codes().
    for (const QString &ui : uiLanguages) {
        const QString code = languagePart(ui);
        if (known.contains(code))
            return code;
    }
    // This relies on codes() listing "nl" first.
    return known.first();
}

QLocale Language::locale(const QString &code) {
    if (code == QLatin1String("en"))
        return QLocale(QLocale::English, QLocale::UnitedKingdom);
    if (code == QLatin1String("de"))
        return QLocale(QLocale::German, QLocale::Germany);
    if (code == QLatin1String("fr"))
        return QLocale(QLocale::French, QLocale::France);
    return QLocale(QLocale::Dutch, QLocale::Netherlands);
}

QString Language::codeOf(const QLocale &locale) {
    switch (locale.language()) {
    case QLocale::English:
        return QStringLiteral("en");
    case QLocale::German:
        return QStringLiteral("de");
    case QLocale::French:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("nl");
    }
}

QString Language::current() {
    return codeOf(QLocale());
}
