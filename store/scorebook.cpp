#include "store/scorebook.h"
#include "store/scorelocation.h"

#include "core/scores/topten.h"
#include "platform/diagnostics.h"

ScoreBook::ScoreBook(const AppPaths::ProgramFolder &paths, QObject *parent)
    : QObject(parent), m_paths(paths) {
    setObjectName(QStringLiteral("scoreBook"));
}

void ScoreBook::record(const QString &name, double score, int level) {
    const QString scoreFile = ScoreLocation::path(m_paths);
    ScoreFile::prepare(scoreFile, ScoreLocation::shippedPath(m_paths));
    // Without the lock (none can be made beside the file, or another program keeps it past the
    // wait) the update still runs: the table in memory goes on, and the write reports its own
    // failure.
    const ScoreLock lock(scoreFile);
    if (!lock.isLocked())
        qCWarning(Diagnostics::scores, "cannot lock the top 10 in %s", qPrintable(scoreFile));
    LeesScores(scoreFile);
    TopTen::enter(top, name, score, level);
    SchrijfScores(scoreFile);
    LeesScores(scoreFile);
}

const TopTable &ScoreBook::load() {
    ScoreFile::readFile(ScoreLocation::path(m_paths), top);
    return top;
}

void ScoreBook::LeesScores(const QString &scoreFile) {
    // A missing or unreadable file leaves the table as it is.
    ScoreFile::readFile(scoreFile, top);
    Q_EMIT changed(top);
}

void ScoreBook::SchrijfScores(const QString &scoreFile) {
    // Written aside and renamed over the old file; when that fails the old file stays as it was
    // and the game goes on.
    QString why;
    if (ScoreFile::writeFile(scoreFile, top, &why))
        return;
    qCWarning(Diagnostics::scores, "cannot save the top 10 in %s: %s", qPrintable(scoreFile),
              qPrintable(why));
    Q_EMIT saveFailed(scoreFile);
}
