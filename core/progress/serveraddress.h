#pragma once
#include <QString>
#include <optional>

// The address of a class's database server, as tarvik.conf gives it in [progress] database=:
//   postgresql://host[:port]/dbname?user=NAME&sslmode=MODE&sslrootcert=FILE&channel_binding=MODE
// (also postgres://, and user@host). A password never belongs there: it comes from libpq's own
// files (~/.pgpass, pg_service.conf) or from peer authentication. An address with one is
// refused, and the password itself is never repeated in what parse() says.
struct ServerAddress {
    // Why an address is not used.
    enum class Refusal {
        None,
        Malformed,   // not an address of this form, or a setting that cannot be taken
        Password,    // it holds a password
        Unencrypted, // a server beyond this computer without a checked encryption
    };

    QString host;
    int port = 5432;
    QString database;
    QString user;
    // libpq's sslmode: disable, allow, prefer, require, verify-ca, verify-full (the default: the
    // server's certificate is checked, and names the host). disable, allow and prefer are taken
    // only for this computer itself (a socket folder, localhost, 127.0.0.0/8, ::1).
    QString sslMode = QStringLiteral("verify-full");
    QString sslRootCert;
    // libpq's channel_binding: require, prefer or disable; empty for libpq's default.
    QString channelBinding;

    // The address, or nothing with the reason in *why (English, for stderr; never the password)
    // and its kind in *refusal.
    static std::optional<ServerAddress> parse(const QString &url, QString *why, Refusal *refusal = nullptr);

    // Whether the host is this computer: a socket folder, localhost, 127.0.0.0/8 or ::1.
    bool isLocal() const;
    // The connection options of Qt SQL's QPSQL driver ("sslmode=verify-full;sslrootcert=...").
    QString connectOptions() const;
    // host:port/database, for messages.
    QString display() const;
};
