#pragma once
#include <QObject>
#include <QTimer>

// A timer with the classic form-timer semantics: interval 0..65535 ms, an enabled flag,
// interval 0 never ticks, and switching on (or changing the interval) restarts the count.
// Tests run one tick without waiting by emitting timer() themselves.
class VbTimer : public QObject {
    Q_OBJECT
  public:
    explicit VbTimer(QObject *parent = nullptr, int interval = 0, bool enabled = false);

    int interval() const { return m_interval; }
    void setInterval(int ms);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool on);
    bool isTicking() const { return m_timer.isActive(); }

  Q_SIGNALS:
    void timer();

  private:
    void update();
    QTimer m_timer;
    int m_interval;
    bool m_enabled;
};
