#pragma once
#include <QObject>
#include <QString>

#include "core/scores/scorefile.h"
#include "platform/apppaths.h"

// The model of the top 10: owns the table and its file, and the lock over each update. It knows
// no window: views follow changed(), and whoever tells the player of a failed save follows
// saveFailed(). The application makes one and hands it to the board, which records every
// answer; other stores of the game's results sit beside it the same way.
class ScoreBook : public QObject {
    Q_OBJECT
  public:
    // The program folder (the session's) tells, with tarvik.conf, where the file is; it is read
    // at every update and must outlive the book.
    explicit ScoreBook(const AppPaths::ProgramFolder &paths, QObject *parent = nullptr);

    // Enters a result under the file's lock, so that a second program answering on the same
    // file at the same moment loses nothing: reads the file (made from the shipped empty one the
    // first time), enters the result when it beats entry 10, writes the file and reads it again.
    // Tells changed() after each read and saveFailed() when the file cannot be written; the
    // table in memory goes on either way.
    void record(const QString &name, double score, int level);

    // Reads the file into the table, as it stands, without telling anyone: for a view made
    // before any result was recorded. A missing or unreadable file leaves the table as it is.
    const TopTable &load();

  Q_SIGNALS:
    // The table as just read from the file.
    void changed(const TopTable &table);
    // The file could not be written (the reason went out as a warning of tarvik.scores).
    void saveFailed(const QString &file);

  private:
    // The steps of one update on the score file at scoreFile.
    void LeesScores(const QString &scoreFile);
    void SchrijfScores(const QString &scoreFile);

    const AppPaths::ProgramFolder &m_paths;
    TopTable top;
};
