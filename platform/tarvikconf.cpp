#include "platform/tarvikconf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace TarvikConf {
QVariant value(const QString &key, const QVariant &fallback) {
    // Native format on Unix is the INI syntax in a file ending in .conf; the user scope falls
    // back to the system scope for keys the player's file does not set.
    QSettings conf(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("tarvik"),
                   QStringLiteral("tarvik"));
    return conf.value(key, fallback);
}

QString fileSetting(const QString &key) {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
        QSettings conf(QSettings::NativeFormat, scope, QStringLiteral("tarvik"), QStringLiteral("tarvik"));
        conf.setFallbacksEnabled(false);
        if (conf.contains(key))
            return conf.fileName();
    }
    return QString();
}

QString userFile() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tarvik/tarvik.conf");
}

bool setUserValue(const QString &group, const QString &key, const QString &value) {
    // QSettings would write the whole file anew and drop a parent's comments; this changes the
    // one line, or adds it at the end of its group, or adds the group at the end.
    const QString file = userFile();
    QStringList lines;
    QFile in(file);
    if (in.exists()) {
        if (!in.open(QIODevice::ReadOnly))
            return false;
        lines = QString::fromUtf8(in.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
    }
    const QString entry = key + QLatin1Char('=') + value;
    const QRegularExpression groupLine(QStringLiteral("^\\s*\\[([^\\]]*)\\]\\s*$"));
    const QRegularExpression keyLine(QStringLiteral("^\\s*") + QRegularExpression::escape(key) +
                                     QStringLiteral("\\s*="));
    int groupStart = -1, groupEnd = lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const QRegularExpressionMatch m = groupLine.match(lines[i]);
        if (!m.hasMatch())
            continue;
        if (groupStart >= 0) {
            groupEnd = i;
            break;
        }
        if (m.captured(1).trimmed() == group)
            groupStart = i;
    }
    if (groupStart < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines << QString();
        lines << QLatin1Char('[') + group + QLatin1Char(']') << entry;
    } else {
        int at = -1;
        for (int i = groupStart + 1; i < groupEnd; ++i)
            if (keyLine.match(lines[i]).hasMatch())
                at = i;
        if (at >= 0) {
            lines[at] = entry;
        } else {
            int after = groupEnd; // after the group's last line that is not empty
            while (after > groupStart + 1 && lines[after - 1].trimmed().isEmpty())
                --after;
            lines.insert(after, entry);
        }
    }
    if (!QDir().mkpath(QFileInfo(file).absolutePath()))
        return false;
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return out.commit();
}
} // namespace TarvikConf
