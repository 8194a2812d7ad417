#include "core/progress/facts.h"

#include <QCoreApplication>
#include <algorithm>
#include <utility>

namespace Progress {

QString Fact::text() const {
    return QString::number(a) + QLatin1Char(' ') + QLatin1Char(kind) + QLatin1Char(' ') + QString::number(b);
}

QString stateWord(FactState state) {
    switch (state) {
    // The words of the map's colour key, which a screen reader also says for each cell.
    case FactState::New:
        //: State of a sum on the child's map: not answered yet. One short word on a small chip.
        return QCoreApplication::translate("Progress", "nieuw");
    case FactState::Practise:
        //: State of a sum on the child's map: answered wrongly of late. One short word on a small chip.
        return QCoreApplication::translate("Progress", "oefenen");
    case FactState::Nearly:
        //: State of a sum on the child's map: nearly known. One short word on a small chip.
        return QCoreApplication::translate("Progress", "bijna");
    case FactState::Known:
        //: State of a sum on the child's map: known (right and quick three times). One short word on a small
        //: chip.
        return QCoreApplication::translate("Progress", "goed");
    }
    return {};
}

FactState stateOf(const QList<Attempt> &newestFirst, qint64 limitMs) {
    if (newestFirst.isEmpty())
        return FactState::New;
    const auto last = newestFirst.first(std::min<qsizetype>(3, newestFirst.size()));
    if (std::any_of(last.begin(), last.end(), [](const Attempt &x) { return !x.correct; }))
        return FactState::Practise;
    if (last.size() == 3 &&
        std::all_of(last.begin(), last.end(), [limitMs](const Attempt &x) { return x.ms <= limitMs; }))
        return FactState::Known;
    return FactState::Nearly;
}

void FactStates::setHistory(QHash<Fact, QList<Attempt>> newestFirst) {
    m_history = std::move(newestFirst);
}

void FactStates::add(const Fact &fact, const Attempt &attempt) {
    QList<Attempt> &list = m_history[fact];
    list.prepend(attempt);
    if (list.size() > 3)
        list.resize(3);
    if (!attempt.correct)
        m_wrongThisGame.insert(fact);
}

FactState FactStates::state(const Fact &fact) const {
    if (m_wrongThisGame.contains(fact))
        return FactState::Practise;
    return stateOf(m_history.value(fact), m_limitMs);
}

} // namespace Progress
