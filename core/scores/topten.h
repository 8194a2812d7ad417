#pragma once
#include <QString>

#include "core/scores/scorefile.h"

namespace TopTen {
// Enters a result into the table when its score is strictly greater than entry 10's: it goes
// directly below every entry with an equal or higher score, the entries below move down one
// place and the old entry 10 drops out. Returns the place (1..10), or 0 when the table is unchanged.
int enter(TopTable &t, const QString &name, double score, double level);
} // namespace TopTen
