#include "platform/tarvikconf.h"

#include <QSettings>

namespace TarvikConf {
QVariant value(const QString &key, const QVariant &fallback) {
    // Native format on Unix is the INI syntax in a file ending in .conf; the user scope falls
    // back to the system scope for keys the player's file does not set.
    QSettings conf(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tarvik"),
                   QStringLiteral("tarvik"));
    return conf.value(key, fallback);
}
} // namespace TarvikConf
