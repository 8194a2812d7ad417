#pragma once
#include <QObject>
#include <QString>

// How the sending to the class database stands, for the grown-ups: answers that wait, answers the
// server refused, and what is wrong (a server that is away or says no, a setting that is not
// used). The application keeps it from the sender's and the server's signals; the board shows a
// quiet mark on the map's icon while it asks for attention, and the view for grown-ups says what
// it is. Nothing that follows it opens a box in the middle of a game.
class ClassStatus : public QObject {
    Q_OBJECT
  public:
    explicit ClassStatus(QObject *parent = nullptr);

    // The class database named in tarvik.conf (host:port/database), or empty when none is.
    void setAddress(const QString &display);
    QString address() const { return m_address; }
    // What is wrong, in Dutch for a grown-up; empty when nothing is.
    void setProblem(const QString &dutch);
    QString problem() const { return m_problem; }
    // Answers recorded here and not yet at the server.
    void setWaiting(int count);
    int waiting() const { return m_waiting; }
    // Answers the server refused for good, kept apart in this computer's file.
    void setRefused(int count);
    int refused() const { return m_refused; }

    // Whether the map's icon shows the mark: answers wait, or something is wrong.
    bool marked() const { return m_waiting > 0 || !m_problem.isEmpty(); }
    // The mark's words for a screen reader and the tooltip: short, and for the child too.
    QString markText() const;
    // What the view for grown-ups says: what is wrong, how many answers wait and how many were
    // refused; empty when all is well.
    QString report() const;

  Q_SIGNALS:
    void changed();

  private:
    template <class T> void set(T &field, const T &value);

    QString m_address;
    QString m_problem;
    int m_waiting = 0;
    int m_refused = 0;
};
