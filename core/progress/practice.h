#pragma once
#include <array>
#include <optional>

#include "core/progress/facts.h"

// The choice of the lit cell among the board's 30 when practice goes where it is needed: each
// cell is the fact of its column die and row die, and a cell is drawn with the weight of its
// fact's state. Off, the draw is the game's own uniform one.
namespace Practice {

// The weight of a cell by the state of its fact. A fact that needs practice comes up eight times
// as often as a known one, so the known facts still come by between the hard ones, and a fact
// that was never answered soon gets its first turn.
struct Weights {
    int practise = 8;
    int fresh = 4;
    int nearly = 2;
    int known = 1;

    int of(Progress::FactState state) const;
};

// The facts of the 30 cells for the dice (0..4 the column dice, 5..10 the row dice): cell k is
// column die k mod 5 against row die k div 5, as the solution table has it.
std::array<Progress::Fact, 30> boardFacts(const std::array<int, 11> &dice, char kind);

// The weight of each cell. Cells of the fact that was lit last weigh nothing while another fact
// is on the table, so the same fact does not light up twice in a row.
std::array<int, 30> cellWeights(const std::array<Progress::Fact, 30> &facts,
                                const Progress::FactStates &states,
                                const std::optional<Progress::Fact> &previous, const Weights &weights = {});

// The cell 0..29 that the uniform draw r in [0, 1) falls on when each cell takes its weight's
// share of [0, 1). All weights zero: the uniform draw.
int weightedCell(double r, const std::array<int, 30> &weights);

// The game's own draw of the lit cell: int(r * 30).
inline int uniformCell(double r) {
    return static_cast<int>(r * 30);
}

// The lit cell for the draw r in [0, 1): weighted when focus is on, else the game's own draw.
int chooseCell(double r, bool focus, const std::array<Progress::Fact, 30> &facts,
               const Progress::FactStates &states, const std::optional<Progress::Fact> &previous,
               const Weights &weights = {});

} // namespace Practice
