/*
 * Picks the lit cell from a draw that the caller supplies, so the same input gives the same cell.
 * With focus on, chooseCell has cellWeights turn the facts' states into weights and weightedCell
 * lay the draw over them; with focus off it skips both. boardFacts makes the facts from the dice.
 */
#include "core/progress/practice.h"

#include <algorithm>

#include "core/board/table.h"

namespace Practice {

int Weights::of(Progress::FactState state) const {
    switch (state) {
    case Progress::FactState::Practise:
        return practise;
    case Progress::FactState::New:
        return fresh;
    case Progress::FactState::Nearly:
        return nearly;
    case Progress::FactState::Known:
        return known;
    }
    return known;
}

std::array<Progress::Fact, 30> boardFacts(const std::array<int, 11> &dice, char kind) {
    std::array<Progress::Fact, 30> facts;
    for (int k = 0; k < 30; ++k)
        facts[k] = Progress::Fact{kind, dice[Table::column(k)], dice[5 + Table::row(k)]};
    return facts;
}

std::array<int, 30> cellWeights(const std::array<Progress::Fact, 30> &facts,
                                const Progress::FactStates &states,
                                const std::optional<Progress::Fact> &previous, const Weights &weights) {
    std::array<int, 30> w{};
    bool another = false;
    for (int k = 0; k < 30; ++k) {
        w[k] = std::max(0, weights.of(states.state(facts[k])));
        if (!previous || !(facts[k] == *previous))
            another = another || w[k] > 0;
    }
    // The zeroing waits until the whole board has been seen: it happens only if a different fact
    // has a positive weight, so it cannot bring the total to zero. If no other fact has weight,
    // the previous one keeps its own and may light up again.
    if (previous && another)
        for (int k = 0; k < 30; ++k)
            if (facts[k] == *previous)
                w[k] = 0;
    return w;
}

int weightedCell(double r, const std::array<int, 30> &weights) {
    long long total = 0;
    for (int w : weights)
        total += w;
    if (total <= 0)
        return uniformCell(r);
    // The first cell whose running sum passes r * total; the last cell with a weight catches a
    // product that rounding put on the total itself.
    const double target = r * static_cast<double>(total);
    long long sum = 0;
    int last = 0;
    for (int k = 0; k < 30; ++k) {
        if (weights[k] <= 0)
            continue;
        sum += weights[k];
        last = k;
        // The comparison is strict, so a target on a boundary goes to the next cell: with weights
        // 8 and 1, target 7.9 takes the first and 8 the second.
        if (target < static_cast<double>(sum))
            return k;
    }
    return last;
}

int chooseCell(double r, bool focus, const std::array<Progress::Fact, 30> &facts,
               const Progress::FactStates &states, const std::optional<Progress::Fact> &previous,
               const Weights &weights) {
    if (!focus)
        return uniformCell(r);
    return weightedCell(r, cellWeights(facts, states, previous, weights));
}

} // namespace Practice
