/*
 * Goes through the two candidate paths in order and returns the first symbol address found; each
 * file that exists but fails adds its reason, handed back only when neither yields the symbol.
 */
#include "platform/modulelibrary.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

namespace ModuleLibrary {
void *resolve(const char *fileName, const QString &installedFromBin, const char *symbol, const char *what,
              QString *why) {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {dir + QLatin1Char('/') + QLatin1String(fileName),
                                  dir + QLatin1Char('/') + installedFromBin};
    QString reasons;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // RTLD_NOW binds the module's functions here, so an unresolved one fails now, with a
        // reason, rather than at its first call later.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons += QString::fromLocal8Bit(dlerror()) + QLatin1Char(' ');
            continue;
        }
        if (void *address = dlsym(handle, symbol))
            return address;
        reasons += path + QStringLiteral(": not a %1 module of this program ").arg(QLatin1String(what));
    }
    if (why)
        *why = reasons.trimmed();
    return nullptr;
}
} // namespace ModuleLibrary
