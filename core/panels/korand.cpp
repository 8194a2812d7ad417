/*
 * Builds both links as strictly parsed URLs.
 */
#include "core/panels/korand.h"

namespace Korand {
QUrl mailLink() {
    // The @ is exempt from encoding, so it stays readable between mailbox and domain; other
    // reserved characters in the address are encoded.
    const QByteArray link = QByteArrayLiteral("mailto:") + QUrl::toPercentEncoding(email, "@") +
                            QByteArrayLiteral("?subject=") +
                            QUrl::toPercentEncoding(QCoreApplication::translate("Korand", mailSubject));
    return QUrl::fromEncoded(link, QUrl::StrictMode);
}

QUrl webLink() {
    return QUrl(website, QUrl::StrictMode);
}
} // namespace Korand
