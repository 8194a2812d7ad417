#pragma once
#include <QObject>
#include <QString>

#include "scores/scorefile.h"

class Session;

// The top 10 and its file: the table, the file of the read-update-write cycle under way, and
// the one message a session gets when the file cannot be saved. LeesScores tells changed() with
// the table it read. The session gives the player's name, the boxes and the program folder.
class ScoreBook : public QObject {
    Q_OBJECT
  public:
    explicit ScoreBook(Session &session, QObject *parent = nullptr);

    // Starts a cycle: picks the file (made from the shipped empty one the first time) and
    // gives it; the caller holds its lock over the cycle.
    QString beginCycle();
    void endCycle();

    void LeesScores();
    void SchrijfScores();
    // Enters the running score (the text of the score label) at the given level for the player.
    void VerwerkScore(const QString &scoreText, int niveau);

    const TopTable &table() const { return top; }

  Q_SIGNALS:
    // The table as just read from the file.
    void changed(const TopTable &table);

  private:
    // Tells the player once per session that the top 10 cannot be saved (the reason goes to
    // stderr every time); the game goes on.
    void reportFailure(const QString &why, const QString &file);

    Session &m_session;
    TopTable top;
    // Working values of VerwerkScore.
    QString nieuweNaam, nieuweScore, nieuwNiveau;
    qint16 plaats = 0;
    // The score file of the cycle under way; empty outside it.
    QString scoreFile;
    bool failureShown = false;
};
