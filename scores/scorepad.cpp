/*
 * Builds the path of scores1.dat in the Data folder through AppPaths.
 */
#include "scores/scorefile.h"

#include "platform/apppaths.h"

namespace ScoreFile {
QString pad() { return AppPaths::inProgram(QStringLiteral("Data"), QStringLiteral("scores1.dat")); }
} // namespace ScoreFile
