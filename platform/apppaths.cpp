#include "platform/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

namespace {
QString g_override;
AppPaths::Layout g_overrideLayout = AppPaths::Layout::Portable;

// From <prefix>/games to <prefix>/share/games/tarvik (set by the build from the install layout).
#ifndef TARVIK_DATA_FROM_BIN
#define TARVIK_DATA_FROM_BIN "../share/games/tarvik"
#endif
constexpr char kInstalledData[] = "/" TARVIK_DATA_FROM_BIN;

struct Found {
    QString folder;
    AppPaths::Layout layout;
};

Found find() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir + QStringLiteral("/Beeld")).isDir())
        return {exeDir, AppPaths::Layout::Portable};
    const QString data = QDir::cleanPath(exeDir + QLatin1String(kInstalledData));
    if (QFileInfo(data).isDir())
        return {data, AppPaths::Layout::Installed};
    // Neither: keep the executable's folder, as a portable folder whose files are missing.
    return {exeDir, AppPaths::Layout::Portable};
}

const Found &found() {
    static const Found f = find();
    return f;
}
} // namespace

namespace AppPaths {
QString programFolder() {
    return g_override.isEmpty() ? found().folder : g_override;
}
Layout layout() {
    return g_override.isEmpty() ? found().layout : g_overrideLayout;
}
void setProgramFolder(const QString &folder, Layout layout) {
    g_override = folder;
    g_overrideLayout = layout;
}
QString inProgram(const QString &sub, const QString &name) {
    return programFolder() + QLatin1Char('/') + sub + QLatin1Char('/') + name;
}
bool mayWriteInProgram(const QString &sub) {
    if (layout() != Layout::Portable)
        return false;
    const QString dir = programFolder() + QLatin1Char('/') + sub;
    const QString probe = QFileInfo(dir).isDir() ? dir : programFolder();
    return ::access(QFile::encodeName(probe).constData(), W_OK | X_OK) == 0;
}
QString currentDir() {
    return QDir::currentPath();
}
QString privateTempDir() {
    // QTemporaryDir makes its folder with mode 0700; it is removed when the process ends.
    static std::unique_ptr<QTemporaryDir> dir;
    if (!dir) {
        dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvik-XXXXXX"));
        if (!dir->isValid())
            dir.reset();
    }
    return dir ? dir->path() : QString();
}
} // namespace AppPaths
