#pragma once
#include <QString>
#include <optional>

// The address of a class's database server, as tarvik.conf gives it in [progress] database=:
//   postgresql://host[:port]/dbname?user=NAME&sslmode=MODE
// (also postgres://, and user@host). A password never belongs there: it comes from libpq's own
// files (~/.pgpass, pg_service.conf) or from peer authentication. An address with one is
// refused, and the password itself is never repeated in what parse() says.
struct ServerAddress {
    QString host;
    int port = 5432;
    QString database;
    QString user;
    // libpq's sslmode: disable, allow, prefer (the default), require, verify-ca, verify-full.
    QString sslMode = QStringLiteral("prefer");
    QString sslRootCert;

    // The address, or nothing with the reason in *why (English, for stderr; never the password).
    // *hasPassword tells that the reason is a password in the address.
    static std::optional<ServerAddress> parse(const QString &url, QString *why, bool *hasPassword = nullptr);

    // The connection options of Qt SQL's QPSQL driver ("sslmode=prefer;sslrootcert=...").
    QString connectOptions() const;
    // host:port/database, for messages.
    QString display() const;
};
