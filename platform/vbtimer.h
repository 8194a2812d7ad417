#pragma once
#include <QObject>
#include <QTimer>

// A timer with the classic form-timer semantics: interval 0..65535 ms, an enabled flag,
// interval 0 never ticks, and switching on (or changing the interval) restarts the count.
// Tests call fire() to run one tick without waiting.
class VbTimer : public QObject {
    Q_OBJECT
  public:
    explicit VbTimer(QObject *parent = nullptr, int interval = 0, bool enabled = false);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isTicking() const { return m_timer.isActive(); }

    // Runs one tick now, as if the interval had passed.
    void fire() { Q_EMIT timer(); }

  Q_SIGNALS:
    void timer();

  private:
    void update();
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};
