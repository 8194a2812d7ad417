#pragma once
// The child's map and the grown-ups' view as the benchmarks open them: made on the offscreen
// platform, filled from a source of answers, shown, and waited for until their first paint.
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <memory>

#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "platform/session.h"
#include "store/answersource.h"
#include "store/playersettings.h"

namespace bench {
// Counts the paints of a widget.
class PaintCount : public QObject {
  public:
    int paints = 0;
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

// Gives up (the run is no good) when nothing was painted in 10 s.
inline void waitForPaint(const PaintCount &count, const char *what) {
    QElapsedTimer waited;
    waited.start();
    while (count.paints == 0 && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    if (count.paints == 0)
        qFatal("the %s was never painted", what);
}

// Makes the view, fills it from the source, shows it and waits for the chart's first paint.
inline void openView(Session &session, AnswerSource &source) {
    auto view = std::make_unique<GrownUpsView>(session, source);
    PaintCount count;
    auto *chart = view->findChild<QAbstractScrollArea *>(QStringLiteral("chtProgress"));
    chart->viewport()->installEventFilter(&count);
    view->load();
    view->show();
    waitForPaint(count, "chart");
    chart->viewport()->removeEventFilter(&count);
}

// Makes the map of the session's player, shows it and waits for its first paint.
inline void openMap(Session &session, PlayerSettings &settings, AnswerSource &source) {
    auto map = std::make_unique<ProgressMap>(session, settings, source);
    PaintCount count;
    map->installEventFilter(&count);
    map->openOrRaise();
    waitForPaint(count, "map");
    map->removeEventFilter(&count);
}

} // namespace bench
