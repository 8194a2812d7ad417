#include "store/classsender.h"

#include <QTimer>
#include <algorithm>

#include "store/classserver.h"
#include "store/progressstore.h"

// Lives in the sender's thread, with a connection to the file and one to the server of its own.
class ClassSenderWorker : public QObject {
    Q_OBJECT
  public:
    ClassSenderWorker(const ServerAddress &address, const QString &file, int retryMs,
                      std::atomic<bool> &asked)
        : m_address(address), m_file(file), m_retryMs(retryMs), m_asked(asked) {}

    // Made in the thread, so that their connections belong to it.
    void start() {
        m_local = new ProgressStore(m_file, this);
        m_local->setRepairs(false);
        m_local->setSyncEachCommit(false);
        m_server = new ClassServer(m_address, m_local, this);
        m_server->setHoldOffMs(0);
        connect(m_server, &ClassServer::problem, this, &ClassSenderWorker::problem);
        m_retry = new QTimer(this);
        m_retry->setSingleShot(true);
        connect(m_retry, &QTimer::timeout, this, &ClassSenderWorker::round);
        round();
    }

    void round() {
        m_asked = false;
        m_retry->stop();
        int arrived = 0;
        // The answers of a child erased on the server leave this file before anything is sent.
        bool failed = !dropErased();
        while (!failed && !QThread::currentThread()->isInterruptionRequested()) {
            const QList<StoredAnswer> batch = m_local->waiting(kBatch);
            if (batch.isEmpty())
                break;
            QList<ClassServer::Refusal> refused;
            if (!m_server->send(batch, &refused)) {
                failed = true;
                break;
            }
            // The refused ones stay in the file with the server's reason, and no longer wait.
            if (!m_local->putAside(refused)) {
                failed = true;
                break;
            }
            QStringList uids;
            uids.reserve(batch.size());
            for (const StoredAnswer &x : batch)
                if (std::none_of(refused.cbegin(), refused.cend(),
                                 [&](const auto &r) { return r.first == x.uid; }))
                    uids.append(x.uid);
            // Not marked (the file busy too long): sent again in the next round, kept once.
            if (!m_local->markSent(uids)) {
                failed = true;
                break;
            }
            arrived += int(uids.size());
        }
        const int waiting = m_local->waitingCount();
        if (failed && m_server->lastOutcome() == ClassServer::Outcome::Unreachable)
            Q_EMIT away();
        if (failed) {
            m_pauseMs = m_pauseMs ? std::min(m_pauseMs * 2, m_retryMs * 10) : m_retryMs;
            m_retry->start(m_pauseMs);
        } else {
            m_pauseMs = 0;
            if (waiting > 0)
                m_retry->start(0);
        }
        Q_EMIT roundDone(arrived, waiting);
    }

    // Asks the server which of the file's players were erased, and drops their answers played
    // at or before the erasure (sent or not). False when the server could not be asked.
    bool dropErased() {
        const QStringList names = m_local->playerNames();
        QList<std::pair<QString, QDateTime>> erasures;
        if (!m_server->erased(names, &erasures))
            return false;
        for (const auto &[name, at] : erasures)
            m_local->dropErased(name, at);
        return true;
    }

    void readHistory(const QString &player) { Q_EMIT historyRead(player, m_server->lastAnswers(player)); }

  Q_SIGNALS:
    void away();
    void historyRead(const QString &player, const Progress::History &history);
    void problem(const QString &message);
    void roundDone(int arrived, int waiting);

  private:
    static constexpr int kBatch = 500;
    const ServerAddress m_address;
    const QString m_file;
    const int m_retryMs;
    std::atomic<bool> &m_asked;
    ProgressStore *m_local = nullptr;
    ClassServer *m_server = nullptr;
    QTimer *m_retry = nullptr;
    int m_pauseMs = 0;
};

ClassSender::ClassSender(const ServerAddress &address, const QString &progressFile, int retryMs,
                         QObject *parent)
    : QObject(parent) {
    setObjectName(QStringLiteral("classSender"));
    m_thread.setObjectName(QStringLiteral("tarvik-class-sender"));
    m_worker = new ClassSenderWorker(address, progressFile, std::max(1, retryMs), m_asked);
    m_worker->moveToThread(&m_thread);
    connect(&m_thread, &QThread::started, m_worker, &ClassSenderWorker::start);
    connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_worker, &ClassSenderWorker::problem, this, &ClassSender::problem);
    connect(m_worker, &ClassSenderWorker::roundDone, this, &ClassSender::roundDone);
    connect(m_worker, &ClassSenderWorker::away, this, &ClassSender::away);
    connect(m_worker, &ClassSenderWorker::historyRead, this, &ClassSender::historyRead);
    m_asked = true;
    m_thread.start();
}

ClassSender::~ClassSender() {
    m_thread.requestInterruption();
    m_thread.quit();
    m_thread.wait();
}

void ClassSender::readHistory(const QString &player) {
    QMetaObject::invokeMethod(
        m_worker, [worker = m_worker, player] { worker->readHistory(player); }, Qt::QueuedConnection);
}

void ClassSender::sendSoon() {
    if (!m_asked.exchange(true))
        QMetaObject::invokeMethod(m_worker, &ClassSenderWorker::round, Qt::QueuedConnection);
}

#include "classsender.moc"
