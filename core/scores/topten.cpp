#include "core/scores/topten.h"

#include <cmath>

namespace TopTen {

int enter(TopTable &t, const QString &naam, double score, double niveau) {
    if (!(score > t.topScore[10]))
        return 0;
    // The first entry whose score the whole-number part beats. Scores are whole numbers, so
    // this is the score itself; entry 10 is the fallback should a fraction ever come in.
    int plaats = 10;
    for (int i = 1; i <= 10; ++i) {
        if (std::floor(score) > t.topScore[i]) {
            plaats = i;
            break;
        }
    }
    for (int i = 10; i >= plaats + 1; --i) {
        t.topNaam[i] = t.topNaam[i - 1];
        t.topScore[i] = t.topScore[i - 1];
        t.topNiveau[i] = t.topNiveau[i - 1];
    }
    t.topNaam[plaats] = naam;
    t.topScore[plaats] = score;
    t.topNiveau[plaats] = niveau;
    return plaats;
}

} // namespace TopTen
