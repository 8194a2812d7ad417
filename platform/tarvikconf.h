#pragma once
#include <QString>
#include <QVariant>

// The parent's and the school's settings file, tarvik.conf, read with QSettings from the XDG
// config folders: first the player's ($XDG_CONFIG_HOME/tarvik/tarvik.conf, by default
// ~/.config/tarvik/), then the system's (/etc/xdg/tarvik/tarvik.conf). Keys are "group/key",
// for example "scores/file" or "display/scale".
namespace TarvikConf {
QVariant value(const QString &key, const QVariant &fallback = {});
// Sets group/key to value in the player's own file, which is made when it is missing. Every other
// line of the file stays as it was, comments included; the file is replaced in one step. False
// when it cannot be written.
bool setUserValue(const QString &group, const QString &key, const QString &value);
// The player's own file.
QString userFile();
// The file that sets group/key: the player's when it does, else the system's; empty when none.
QString fileSetting(const QString &key);
} // namespace TarvikConf
