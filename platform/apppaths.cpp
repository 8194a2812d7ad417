#include "platform/apppaths.h"
#include <QCoreApplication>
#include <QDir>

namespace {
QString g_override;
}

namespace AppPaths {
QString programFolder() {
    if (!g_override.isEmpty())
        return g_override;
    return QCoreApplication::applicationDirPath();
}
void setProgramFolder(const QString &folder) { g_override = folder; }
QString inProgram(const QString &sub, const QString &name) {
    return programFolder() + QLatin1Char('/') + sub + QLatin1Char('/') + name;
}
QString currentDir() { return QDir::currentPath(); }
} // namespace AppPaths
