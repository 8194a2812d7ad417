#pragma once
#include <QObject>
#include <QString>
#include <QThread>
#include <atomic>

#include "core/progress/facts.h"
#include "core/progress/serveraddress.h"

class ClassSenderWorker;

// Sends the answers of the account's progress file to the class's database server, in a thread
// of its own: the game records each answer in the file first and never waits for the network.
// A round takes the waiting answers oldest first, in batches, sends each batch in one
// transaction and then marks it sent in the file; an answer sent but not marked (the program
// stopped in between) is sent again, and the server keeps it once. A round runs when the sender
// starts, soon after each sendSoon(), and while answers wait and the server fails, again after a
// pause that grows from retryMs to ten times it.
class ClassSender : public QObject {
    Q_OBJECT
  public:
    // Starts the thread and a first round (the answers left from an earlier run).
    ClassSender(const ServerAddress &address, const QString &progressFile, int retryMs = 15000,
                QObject *parent = nullptr);
    // Stops after the batch in flight, if any.
    ~ClassSender() override;

    // A round soon: new answers were recorded. Safe from any thread; rounds asked for while one
    // is waiting to run are one.
    void sendSoon();

    // Reads the player's last answers per fact in the sender's thread: from the server, with
    // the answers still waiting in the file (or from the file alone while the server cannot be
    // read). historyRead() brings them.
    void readHistory(const QString &player);

  Q_SIGNALS:
    // The last answers of the player, from every computer of the class, as readHistory() asked.
    void historyRead(const QString &player, const Progress::History &history);
    // A Dutch message for the grown-ups when the server stops being reachable or starts to
    // refuse; once per change, not per round.
    void problem(const QString &message);
    // A round could not reach the server (it did not answer, or not in time).
    void away();
    // A round ended: `arrived` answers reached the server, `waiting` still wait in the file.
    void roundDone(int arrived, int waiting);

  private:
    QThread m_thread;
    ClassSenderWorker *m_worker = nullptr;
    std::atomic<bool> m_asked{false};
};
