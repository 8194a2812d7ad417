#include "platform/apppaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

namespace {
// From <prefix>/games to <prefix>/share/games/tarvik (set by the build from the install layout).
#ifndef TARVIK_DATA_FROM_BIN
#define TARVIK_DATA_FROM_BIN "../share/games/tarvik"
#endif
constexpr char kInstalledData[] = "/" TARVIK_DATA_FROM_BIN;

} // namespace

namespace AppPaths {
ProgramFolder::ProgramFolder(QString path, Layout layout) : m_path(std::move(path)), m_layout(layout) {}

ProgramFolder ProgramFolder::ofExecutable() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    if (QFileInfo(exeDir + QStringLiteral("/Beeld")).isDir())
        return ProgramFolder(exeDir, Layout::Portable);
    const QString data = QDir::cleanPath(exeDir + QLatin1String(kInstalledData));
    if (QFileInfo(data).isDir())
        return ProgramFolder(data, Layout::Installed);
    // Neither: keep the executable's folder, as a portable folder whose files are missing.
    return ProgramFolder(exeDir, Layout::Portable);
}

QString ProgramFolder::inProgram(const QString &sub, const QString &name) const {
    return m_path + QLatin1Char('/') + sub + QLatin1Char('/') + name;
}

bool ProgramFolder::mayWriteInProgram(const QString &sub) const {
    if (m_layout != Layout::Portable)
        return false;
    const QString dir = m_path + QLatin1Char('/') + sub;
    const QString probe = QFileInfo(dir).isDir() ? dir : m_path;
    return ::access(QFile::encodeName(probe).constData(), W_OK | X_OK) == 0;
}
QString currentDir() {
    return QDir::currentPath();
}

PrivateTempDir::PrivateTempDir() = default;
PrivateTempDir::~PrivateTempDir() = default;

QString PrivateTempDir::path() {
    // QTemporaryDir makes its folder with mode 0700 and removes it when it goes.
    if (!m_dir) {
        m_dir = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/tarvik-XXXXXX"));
        if (!m_dir->isValid())
            m_dir.reset();
    }
    return m_dir ? m_dir->path() : QString();
}
} // namespace AppPaths
