#pragma once
#include <QString>
#include <QVariant>

// The parent's and the school's settings file, tarvik.conf, read with QSettings from the XDG
// config folders: first the player's ($XDG_CONFIG_HOME/tarvik/tarvik.conf, by default
// ~/.config/tarvik/), then the system's (/etc/xdg/tarvik/tarvik.conf). Keys are "group/key",
// for example "scores/file" or "display/scale".
namespace TarvikConf {
QVariant value(const QString &key, const QVariant &fallback = {});
} // namespace TarvikConf
