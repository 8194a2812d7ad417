/*
 * Fills a store with made-up answers that repeat from run to run, since the fixed seed gives the
 * same facts, verdicts and distances back from the given moment.
 */
#pragma once
// The progress file of the benchmarks: 100,000 answers of 30 players over the last 120 days, a
// tenth of them wrong.
#include <QDateTime>
#include <QRandomGenerator>
#include <QString>

#include "core/progress/facts.h"
#include "store/progressstore.h"

namespace bench {
inline QString playerName(int p) {
    return QStringLiteral("Speler %1").arg(p, 2, 10, QLatin1Char('0'));
}

inline void fillProgress(ProgressStore &store, const QDateTime &now) {
    QRandomGenerator random(21);
    QList<Answer> batch;
    for (int i = 0; i < 100000; ++i) {
        const Progress::Fact fact{random.bounded(2) ? 'x' : '+', 1 + int(random.bounded(6)),
                                  1 + int(random.bounded(6))};
        const bool right = random.bounded(10) != 0;
        batch.append(Answer{playerName(i % 30), now.addSecs(-qint64(random.bounded(120 * 24 * 3600))), fact,
                            right ? QStringLiteral("12") : QStringLiteral("13"), right,
                            500 + qint64(random.bounded(8000))});
        // 100,000 makes ten full batches, so nothing is left after the loop; a total that is no
        // multiple of 10,000 would lose its last answers.
        if (batch.size() == 10000) {
            store.record(batch);
            batch.clear();
        }
    }
}
} // namespace bench
