#include "core/board/table.h"
#include "core/algemeen.h"

namespace Table {
void computeSolutions(const std::array<int, 11> &w, int soort, std::array<QString, 30> &opl) {
    if (soort != 1 && soort != 2)
        return;
    for (int k = 0; k < 30; ++k) {
        const int a = w[column(k)];
        const int b = w[5 + row(k)];
        opl[k] = QString::number(soort == 1 ? a + b : a * b);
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
