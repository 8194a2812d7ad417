#pragma once
// Small helpers for the benchmark programs: median timing and the table line.
#include <QElapsedTimer>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace bench {
// Runs f `runs` times and returns the median in microseconds.
inline double medianMicros(int runs, const std::function<void()> &f) {
    std::vector<double> t;
    t.reserve(runs);
    QElapsedTimer clock;
    for (int i = 0; i < runs; ++i) {
        clock.start();
        f();
        t.push_back(clock.nsecsElapsed() / 1000.0);
    }
    std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
    return t[t.size() / 2];
}

// One line of the report table: name | median | goal
inline void row(const QString &name, const QString &value, const QString &goal) {
    std::printf("%-44s | %14s | %s\n", qPrintable(name), qPrintable(value), qPrintable(goal));
    std::fflush(stdout);
}
inline QString us(double v) {
    return QString::number(v, 'f', v < 10 ? 2 : 1) + QStringLiteral(" us");
}
inline QString ms(double v) {
    return QString::number(v, 'f', 2) + QStringLiteral(" ms");
}
} // namespace bench
