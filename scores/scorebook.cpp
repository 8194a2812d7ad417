/*
 * Keeps the top-10 table in memory and carries it between the score file and the game. beginCycle
 * fixes the path that reads and writes use until endCycle clears it; outside a cycle, each call
 * works the path out again. VerwerkScore changes only the table in memory, so it belongs after
 * LeesScores, which would read over the new entry, and before SchrijfScores, which saves it.
 */
#include "scores/scorebook.h"
#include "scores/scorelocation.h"

#include <QDir>
#include <cstdio>

#include "common/algemeen.h"
#include "platform/dialogs.h"
#include "platform/session.h"
#include "scores/verwerkscore.h"

ScoreBook::ScoreBook(Session &session, QObject *parent) : QObject(parent), m_session(session) {
    setObjectName(QStringLiteral("scoreBook"));
}

QString ScoreBook::beginCycle() {
    scoreFile = ScoreLocation::path(m_session.paths);
    ScoreFile::prepare(scoreFile, ScoreLocation::shippedPath(m_session.paths));
    return scoreFile;
}

void ScoreBook::endCycle() {
    scoreFile.clear();
}

void ScoreBook::LeesScores() {
    // A missing or unreadable file leaves the table as it is.
    ScoreFile::readFile(scoreFile.isEmpty() ? ScoreLocation::path(m_session.paths) : scoreFile, top);
    // Sent after a failed read as well; listeners then get the table as it was.
    Q_EMIT changed(top);
}

void ScoreBook::SchrijfScores() {
    // Written aside and renamed over the old file; when that fails the old file stays as it was
    // and the game goes on.
    const QString file = scoreFile.isEmpty() ? ScoreLocation::path(m_session.paths) : scoreFile;
    QString why;
    if (!ScoreFile::writeFile(file, top, &why))
        reportFailure(why, file);
}

void ScoreBook::reportFailure(const QString &why, const QString &file) {
    const QString path = file.isEmpty() ? scoreFile : file;
    std::fprintf(stderr, "tarvik: cannot save the top 10 in %s: %s\n", qPrintable(path), qPrintable(why));
    if (failureShown)
        return;
    // Set before the box opens, so another failure while it is up does not open a second one.
    failureShown = true;
    m_session.dialogs.msgBox(
        QStringLiteral("De 10 hoogste scores kunnen niet bewaard worden in het bestand") +
            QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path) +
            QStringLiteral("\r\n\r\nHet spel gaat gewoon verder."),
        Dialogs::Exclamation, Algemeen::appTitle());
}

void ScoreBook::VerwerkScore(const QString &scoreText, int niveau) {
    // The stand-by name is stored in the session itself, so it remains the player's name
    // afterwards.
    if (m_session.spelerNaam.isEmpty())
        m_session.spelerNaam = QStringLiteral("vriendje");
    nieuweNaam = m_session.spelerNaam;
    bool ok = false;
    const double score = scoreText.trimmed().toDouble(&ok);
    // Text that is not a number counts as 0: " 85 " gives 85, an empty label gives 0.
    nieuweScore = QString::number(ok ? score : 0.0);
    nieuwNiveau = QString::number(niveau);
    const int p = TopTen::enter(top, nieuweNaam, nieuweScore.toDouble(), nieuwNiveau.toDouble());
    if (p > 0)
        plaats = static_cast<qint16>(p);
}
