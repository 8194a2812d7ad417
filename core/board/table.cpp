/*
 * Computes the 30 solutions as text and makes the title that scrolls by rotation.
 */
#include "core/board/table.h"
#include "core/algemeen.h"

namespace Table {
void computeSolutions(const std::array<int, 11> &dice, int kind, std::array<QString, 30> &solutions) {
    if (kind != 1 && kind != 2)
        return;
    for (int k = 0; k < 30; ++k) {
        // Cell 17 pairs dice[2] with dice[8]: faces 4 and 6 give "10" for kind 1, "24" for kind 2.
        const int a = dice[column(k)];
        const int b = dice[5 + row(k)];
        solutions[k] = QString::number(kind == 1 ? a + b : a * b);
    }
}

QString rotate(const QString &titel) {
    if (titel.isEmpty())
        return titel;
    return titel.mid(1) + titel.at(0);
}

QString startTitle() {
    return QString(30, QLatin1Char(' ')) + Algemeen::appTitle();
}
} // namespace Table
