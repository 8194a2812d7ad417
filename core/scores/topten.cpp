#include "core/scores/topten.h"

#include <cmath>

namespace TopTen {

int enter(TopTable &t, const QString &name, double score, double level) {
    if (!(score > t.topScore[10]))
        return 0;
    // The first entry whose score the whole-number part beats. Scores are whole numbers, so
    // this is the score itself; entry 10 is the fallback should a fraction ever come in.
    int place = 10;
    for (int i = 1; i <= 10; ++i) {
        if (std::floor(score) > t.topScore[i]) {
            place = i;
            break;
        }
    }
    for (int i = 10; i >= place + 1; --i) {
        t.topNaam[i] = t.topNaam[i - 1];
        t.topScore[i] = t.topScore[i - 1];
        t.topNiveau[i] = t.topNiveau[i - 1];
    }
    t.topNaam[place] = name;
    t.topScore[place] = score;
    t.topNiveau[place] = level;
    return place;
}

} // namespace TopTen
