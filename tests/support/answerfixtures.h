#pragma once
// Answers of the progress tests: at noon UTC of 16 December 2026 and the days around it (the
// same local day in every time zone from -11 to +11 hours), and a clock that stands there.
#include <QDateTime>
#include <QString>
#include <time.h>

#include "core/progress/facts.h"
#include "store/progressstore.h"

inline QDateTime noon(int day = 0) {
    return QDateTime(QDate(2026, 12, 16).addDays(day), QTime(12, 0), Qt::UTC);
}

// An answer `ms` after noon of the day: the right sum or product, or one more when wrong,
// unless `given` says what was typed.
inline Answer answer(const QString &player, int day, Progress::Fact fact, bool correct, qint64 ms,
                     const QString &given = {}) {
    const int solution = fact.kind == 'x' ? fact.a * fact.b : fact.a + fact.b;
    const QString typed = given.isEmpty() ? QString::number(correct ? solution : solution + 1) : given;
    return Answer{player, noon(day).addMSecs(ms), fact, typed, correct, ms};
}

inline ProgressStore::Clock fixedClock() {
    return [] { return noon(); };
}

// The local time zone set to `zone` while it lives (an export shows times in local time).
class LocalZone {
  public:
    explicit LocalZone(const char *zone) : m_had(qEnvironmentVariableIsSet("TZ")), m_old(qgetenv("TZ")) {
        qputenv("TZ", zone);
        tzset();
    }
    ~LocalZone() {
        m_had ? qputenv("TZ", m_old) : qunsetenv("TZ");
        tzset();
    }
    LocalZone(const LocalZone &) = delete;
    LocalZone &operator=(const LocalZone &) = delete;

  private:
    bool m_had;
    QByteArray m_old;
};
