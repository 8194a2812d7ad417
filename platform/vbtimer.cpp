/*
 * Keeps an interval and a flag, and after each change update() starts or stops one QTimer to match
 * them.
 */
#include "platform/vbtimer.h"
#include <algorithm>

VbTimer::VbTimer(QObject *parent, int interval, bool enabled)
    : QObject(parent), m_interval(std::clamp(interval, 0, 65535)), m_enabled(enabled) {
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, [this] { Q_EMIT timer(); });
    update();
}

void VbTimer::setInterval(int ms) {
    m_interval = std::clamp(ms, 0, 65535);
    update();
}

void VbTimer::setEnabled(bool on) {
    m_enabled = on;
    update();
}

void VbTimer::update() {
    // A QTimer with interval 0 would fire on every pass of the event loop, so 0 stops it.
    if (m_enabled && m_interval > 0)
        m_timer.start(m_interval);
    else
        m_timer.stop();
}
