/*
 * Turns the text of a PostgreSQL address into checked parts, and those parts into driver options
 * or a short label. parse goes from the URL's form through password, host, port, database and
 * query settings to checks that need the complete result. The first failure leaves through refuse,
 * so no half-filled address comes out. connectOptions joins values without escaping them and so
 * depends on the checks in parse.
 */
#include "core/progress/serveraddress.h"

#include <QSet>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QStringList kSslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                               QStringLiteral("prefer"),    QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
// The modes that send the password where nobody checked the server.
const QStringList kUncheckedModes = {QStringLiteral("disable"), QStringLiteral("allow"),
                                     QStringLiteral("prefer")};
const QStringList kChannelBindings = {QStringLiteral("require"), QStringLiteral("prefer"),
                                      QStringLiteral("disable")};

// Fills whichever outputs the caller gave, either may be null, and returns the empty result, so
// that parse can report and leave in one statement. A refusal is Malformed unless the call names
// another kind.
std::optional<ServerAddress> refuse(QString *why, ServerAddress::Refusal *refusal, const QString &reason,
                                    ServerAddress::Refusal kind = ServerAddress::Refusal::Malformed) {
    if (why)
        *why = reason;
    if (refusal)
        *refusal = kind;
    return std::nullopt;
}

// Whether a value could change the options libpq is given: QPSQL joins them as key=value with
// spaces between, where a backslash escapes, a quote opens a quoted value, white space ends one,
// and ; and = start another option.
bool unsafe(const QString &value) {
    for (const QChar c : value)
        if (c.isSpace() || c == QLatin1Char('\\') || c == QLatin1Char('\'') || c == QLatin1Char('"') ||
            c == QLatin1Char(';') || c == QLatin1Char('='))
            return true;
    return false;
}

bool isLoopbackV4(const QString &host) {
    const QStringList parts = host.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &p : parts) {
        bool ok = false;
        const int n = p.toInt(&ok);
        if (!ok || n < 0 || n > 255 || p.isEmpty() || !p.at(0).isDigit())
            return false;
    }
    return parts.first().toInt() == 127;
}
} // namespace

// Judged from the text of the host alone, without a name lookup. A leading slash is how libpq
// marks the directory of a Unix socket. Another name that happens to resolve to this computer
// counts as remote.
bool ServerAddress::isLocal() const {
    return host.startsWith(QLatin1Char('/')) ||
           host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0 ||
           host == QLatin1String("::1") || isLoopbackV4(host);
}

std::optional<ServerAddress> ServerAddress::parse(const QString &text, QString *why, Refusal *refusal) {
    // Reset first, so that after a success the caller does not see the kind of an earlier refusal.
    // The reason text is written only on a refusal.
    if (refusal)
        *refusal = Refusal::None;
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(why, refusal,
                      QStringLiteral("not an address of the form postgresql://host[:port]/dbname?user=..."));
    const QUrlQuery query(url);
    // This comes before the loop over the settings, which would refuse the password key as merely
    // unknown, with the kind Malformed.
    if (!url.password().isEmpty() || query.hasQueryItem(QStringLiteral("password")))
        return refuse(why, refusal,
                      QStringLiteral("it holds a password; put it in ~/.pgpass or pg_service.conf instead"),
                      Refusal::Password);
    ServerAddress a;
    a.host = url.host();
    if (a.host.isEmpty())
        return refuse(why, refusal, QStringLiteral("no host"));
    a.port = url.port(5432);
    if (a.port < 1 || a.port > 65535)
        return refuse(why, refusal, QStringLiteral("no port from 1 to 65535"));
    // mid(1) drops the slash that starts the path: "/school" gives "school". A missing path and a
    // lone slash both end up empty and are refused, as is a second slash.
    a.database = url.path().mid(1);
    if (a.database.isEmpty() || a.database.contains(QLatin1Char('/')))
        return refuse(why, refusal, QStringLiteral("no database name after the host"));
    a.user = url.userName();
    QSet<QString> seen;
    // A user name before the host counts as the user setting, so a user= in the query is then
    // refused as a duplicate, even with the same name.
    if (!a.user.isEmpty())
        seen.insert(QStringLiteral("user"));
    // The values are decoded here, so the later checks see what the driver would get: %20 is
    // already a space when unsafe looks at it.
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (seen.contains(key))
            return refuse(why, refusal, QStringLiteral("%1 is given twice").arg(key));
        seen.insert(key);
        if (key == QLatin1String("user")) {
            a.user = value;
        } else if (key == QLatin1String("sslmode")) {
            if (!kSslModes.contains(value))
                return refuse(why, refusal,
                              QStringLiteral("sslmode=%1 is none of %2")
                                  .arg(value, kSslModes.join(QStringLiteral(", "))));
            a.sslMode = value;
        } else if (key == QLatin1String("sslrootcert")) {
            a.sslRootCert = value;
        } else if (key == QLatin1String("channel_binding")) {
            if (!kChannelBindings.contains(value))
                return refuse(why, refusal,
                              QStringLiteral("channel_binding=%1 is none of %2")
                                  .arg(value, kChannelBindings.join(QStringLiteral(", "))));
            a.channelBinding = value;
        } else {
            return refuse(why, refusal,
                          QStringLiteral("unknown setting %1 (known: user, sslmode, sslrootcert, "
                                         "channel_binding)")
                              .arg(key));
        }
    }
    // This follows the loop because the query can still set the user and the certificate path. An
    // sslmode or channel_binding from the query has already matched a fixed list, and the port is
    // a number.
    for (const QString &v : {a.host, a.database, a.user, a.sslRootCert})
        if (unsafe(v))
            return refuse(why, refusal,
                          QStringLiteral("a setting holds white space, a backslash, a quote, ; or ="));
    // The sslmode can stand anywhere in the query, or be left out and keep its default, so it is
    // weighed against the host only now. "prefer" passes for localhost and is refused for a remote
    // host; "require" passes for both.
    if (kUncheckedModes.contains(a.sslMode) && !a.isLocal())
        return refuse(why, refusal,
                      QStringLiteral("sslmode=%1 would send the password to %2 unchecked and perhaps "
                                     "unencrypted; use verify-full (or require) for a server beyond "
                                     "this computer")
                          .arg(a.sslMode, a.host),
                      Refusal::Unencrypted);
    return a;
}

// Empty settings are left out, so the driver's own defaults apply to them. With verify-full, no
// certificate path and channel binding required, the result is
// "sslmode=verify-full;channel_binding=require". Host, port, database and user are not part of it.
QString ServerAddress::connectOptions() const {
    QString options = QStringLiteral("sslmode=") + sslMode;
    if (!sslRootCert.isEmpty())
        options += QStringLiteral(";sslrootcert=") + sslRootCert;
    if (!channelBinding.isEmpty())
        options += QStringLiteral(";channel_binding=") + channelBinding;
    return options;
}

// The user and the SSL settings are left out, so two addresses that differ only in those look the
// same here.
QString ServerAddress::display() const {
    return host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + database;
}
