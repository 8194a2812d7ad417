#pragma once
#include <QCoreApplication>
#include <QString>
#include <QUrl>

// The maker's addresses, kept in this one place; the links of the information screen are built
// from them.
namespace Korand {
inline const QString email = QStringLiteral("info@korand.example");
inline const QString website = QStringLiteral("https://www.korand.example");
// The subject of a mail to the maker, translated when the link is made.
inline constexpr const char *mailSubject =
    QT_TRANSLATE_NOOP("Korand", "Een bedenking, een vraagje, ... voor KORAND.");

// "mailto:" + the address + "?subject=" + the subject in the language in use, percent-encoded.
QUrl mailLink();
QUrl webLink();
} // namespace Korand
