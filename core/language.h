#pragma once
#include <QLocale>
#include <QString>
#include <QStringList>

// The language the program speaks: Dutch, the language its texts are written in, or one of the
// languages it has translations for.
namespace Language {
// "nl", "en", "de", "fr": Dutch first.
QStringList codes();
// The code a setting names ("de", " DE "), or an empty string when it names none of codes().
QString fromSetting(const QString &configured);
// The language to use. A code from codes() in `configured` (tarvik.conf's [general] language;
// case and spaces do not matter) wins. Otherwise the first of the system's languages, in their
// order of preference (QLocale::uiLanguages(): "de-DE", "de", "fr"), that is one of codes();
// "nl-BE" is Dutch. Dutch when none is, when the locale is "C", or when nothing is given.
QString choose(const QString &configured, const QStringList &uiLanguages);
// The locale of a code from codes(), with the country of its own main speakers (a voice is
// chosen by it): nl_NL, en_GB, de_DE, fr_FR. Dutch for anything else.
QLocale locale(const QString &code);
// The code of a locale's language when it is one of codes(); "nl" for any other.
QString codeOf(const QLocale &locale);
// The code of the default locale, QLocale(): the language the program speaks.
QString current();
} // namespace Language
