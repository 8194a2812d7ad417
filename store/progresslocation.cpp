/*
 * Turns the text of the [progress] settings into usable values: a path, a time limit, a switch and
 * a server address. The functions keep no state and ask TarvikConf again on each call, so they
 * need no order among themselves. An unset value falls back quietly, while an unusable time limit
 * or address also logs a warning.
 */
#include "store/progresslocation.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include "core/progress/facts.h"
#include "platform/diagnostics.h"
#include "platform/tarvikconf.h"

namespace ProgressLocation {
QString path() {
    const QString named = TarvikConf::value(QStringLiteral("progress/file")).toString().trimmed();
    if (!named.isEmpty()) {
        // Only the account's own "~" is expanded: mid(1) drops the tilde, so "~/a.sqlite" becomes
        // the home path plus "/a.sqlite". A form such as "~other/a.sqlite" does not match and is
        // taken below as a relative name.
        if (named == QLatin1String("~") || named.startsWith(QLatin1String("~/")))
            return QDir::cleanPath(QDir::homePath() + named.mid(1));
        return QDir::cleanPath(QDir(QDir::homePath()).absoluteFilePath(named));
    }
    return defaultPath();
}

QString defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvik/progress.sqlite");
}

qint64 timeLimitMs() {
    const QVariant value = TarvikConf::value(QStringLiteral("progress/seconds"));
    const qint64 fallback = Progress::kDefaultSeconds * 1000;
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const double seconds = value.toString().trimmed().toDouble(&ok);
    if (ok && seconds >= 1 && seconds <= 60)
        return qRound64(seconds * 1000);
    qCWarning(Diagnostics::progress,
              "[progress] seconds=%s in tarvik.conf is not a number from 1 to 60; using %d",
              qPrintable(value.toString()), Progress::kDefaultSeconds);
    return fallback;
}

bool focus() {
    return TarvikConf::value(QStringLiteral("progress/focus")).toString().trimmed().toLower() ==
           QLatin1String("true");
}

bool setFocus(bool on) {
    return TarvikConf::setUserValue(QStringLiteral("progress"), QStringLiteral("focus"),
                                    on ? QStringLiteral("true") : QStringLiteral("false"));
}

std::optional<ServerAddress> server(QString *problem) {
    const QString key = QStringLiteral("progress/database");
    const QString text = TarvikConf::value(key).toString().trimmed();
    // *problem is not touched here or on success, so a caller that reuses its string must clear it
    // first.
    if (text.isEmpty())
        return std::nullopt;
    QString why;
    ServerAddress::Refusal refusal = ServerAddress::Refusal::None;
    if (std::optional<ServerAddress> address = ServerAddress::parse(text, &why, &refusal))
        return address;
    const QString file = QDir::toNativeSeparators(TarvikConf::fileSetting(key));
    qCWarning(Diagnostics::progress, "[progress] database= in %s is not used: %s", qPrintable(file),
              qPrintable(why));
    // The warning is already out by now, so passing null drops only the message for the player.
    if (!problem)
        return std::nullopt;
    switch (refusal) {
    case ServerAddress::Refusal::Password:
        //: %1 is the path of the settings file tarvik.conf.
        *problem =
            QCoreApplication::translate("ProgressLocation",
                                        "In het bestand %1 staat een wachtwoord voor de klasdatabase. TARVIK "
                                        "gebruikt het niet: een wachtwoord hoort in ~/.pgpass. De antwoorden "
                                        "blijven op deze computer.")
                .arg(file);
        break;
    case ServerAddress::Refusal::Unencrypted:
        //: %1 is the path of the settings file tarvik.conf.
        *problem = QCoreApplication::translate(
                       "ProgressLocation", "In het bestand %1 staat een klasdatabase zonder gecontroleerde "
                                           "versleuteling (sslmode). TARVIK stuurt er niets heen: gebruik "
                                           "sslmode=verify-full. De antwoorden blijven op deze computer.")
                       .arg(file);
        break;
    // Takes each refusal without a message of its own, so a newly added kind lands here with the
    // general wording.
    default:
        //: %1 is the path of the settings file tarvik.conf; "[progress] database=" is the setting's
        //: name in that file and stays as it is.
        *problem =
            QCoreApplication::translate(
                "ProgressLocation", "In het bestand %1 staat bij [progress] database= geen adres dat TARVIK "
                                    "kan gebruiken. De antwoorden blijven op deze computer.")
                .arg(file);
    }
    return std::nullopt;
}
} // namespace ProgressLocation
