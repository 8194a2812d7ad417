#pragma once
#include <QString>
#include <QUrl>

// The maker's addresses, kept in this one place; the links of the information screen are built
// from them.
namespace Korand {
inline const QString email = QStringLiteral("info@korand.example");
inline const QString website = QStringLiteral("https://www.korand.example");
inline const QString mailSubject = QStringLiteral("Een bedenking, een vraagje, ... voor KORAND.");

// "mailto:" + the address + "?subject=" + the subject, percent-encoded.
QUrl mailLink();
QUrl webLink();
} // namespace Korand
