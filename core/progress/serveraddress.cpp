#include "core/progress/serveraddress.h"

#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {
const QStringList kSslModes = {QStringLiteral("disable"),   QStringLiteral("allow"),
                               QStringLiteral("prefer"),    QStringLiteral("require"),
                               QStringLiteral("verify-ca"), QStringLiteral("verify-full")};

std::optional<ServerAddress> refuse(QString *why, const QString &reason) {
    if (why)
        *why = reason;
    return std::nullopt;
}
} // namespace

std::optional<ServerAddress> ServerAddress::parse(const QString &text, QString *why, bool *hasPassword) {
    if (hasPassword)
        *hasPassword = false;
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("postgresql") && url.scheme() != QLatin1String("postgres")))
        return refuse(why,
                      QStringLiteral("not an address of the form postgresql://host[:port]/dbname?user=..."));
    const QUrlQuery query(url);
    if (!url.password().isEmpty() || query.hasQueryItem(QStringLiteral("password"))) {
        if (hasPassword)
            *hasPassword = true;
        return refuse(why,
                      QStringLiteral("it holds a password; put it in ~/.pgpass or pg_service.conf instead"));
    }
    ServerAddress a;
    a.host = url.host();
    if (a.host.isEmpty())
        return refuse(why, QStringLiteral("no host"));
    a.port = url.port(5432);
    if (a.port < 1 || a.port > 65535)
        return refuse(why, QStringLiteral("no port from 1 to 65535"));
    a.database = url.path().mid(1);
    if (a.database.isEmpty() || a.database.contains(QLatin1Char('/')))
        return refuse(why, QStringLiteral("no database name after the host"));
    a.user = url.userName();
    for (const auto &[key, value] : query.queryItems(QUrl::FullyDecoded)) {
        if (key == QLatin1String("user")) {
            a.user = value;
        } else if (key == QLatin1String("sslmode")) {
            if (!kSslModes.contains(value))
                return refuse(why, QStringLiteral("sslmode=%1 is none of %2")
                                       .arg(value, kSslModes.join(QStringLiteral(", "))));
            a.sslMode = value;
        } else if (key == QLatin1String("sslrootcert")) {
            a.sslRootCert = value;
        } else {
            return refuse(why,
                          QStringLiteral("unknown setting %1 (known: user, sslmode, sslrootcert)").arg(key));
        }
    }
    // The options are handed to libpq as "key=value;...": a value with ; or = could add others.
    for (const QString &v : {a.user, a.sslRootCert})
        if (v.contains(QLatin1Char(';')) || v.contains(QLatin1Char('=')))
            return refuse(why, QStringLiteral("a setting holds ; or ="));
    return a;
}

QString ServerAddress::connectOptions() const {
    QString options = QStringLiteral("sslmode=") + sslMode;
    if (!sslRootCert.isEmpty())
        options += QStringLiteral(";sslrootcert=") + sslRootCert;
    return options;
}

QString ServerAddress::display() const {
    return host + QLatin1Char(':') + QString::number(port) + QLatin1Char('/') + database;
}
