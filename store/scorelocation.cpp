#include "store/scorelocation.h"

#include <QDir>
#include <QStandardPaths>

#include "platform/apppaths.h"
#include "platform/tarvikconf.h"

namespace ScoreLocation {
QString path(const AppPaths::ProgramFolder &folder) {
    // A top 10 shared by a class or a family: one file for every account.
    const QString shared = TarvikConf::value(QStringLiteral("scores/file")).toString().trimmed();
    if (!shared.isEmpty()) {
        if (shared == QLatin1String("~") || shared.startsWith(QLatin1String("~/")))
            return QDir::homePath() + shared.mid(1);
        return QDir(QDir::homePath()).absoluteFilePath(shared);
    }
    if (folder.mayWriteInProgram(QStringLiteral("Data")))
        return folder.inProgram(QStringLiteral("Data"), QStringLiteral("scores1.dat"));
    // The player's own top 10; XDG_DATA_HOME, or ~/.local/share when it is not set.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/tarvik/scores1.dat");
}
QString shippedPath(const AppPaths::ProgramFolder &folder) {
    return folder.inProgram(QStringLiteral("Data"), QStringLiteral("scores1.dat"));
}
} // namespace ScoreLocation
