/*
 * Fills the board's 30 solutions from the dice and builds and turns the title text.
 */
#include "board/tabel.h"
#include "board/algemeen.h"

namespace Tabel {
void berekenOplossingen(const std::array<int, 11> &w, int soort, std::array<QString, 30> &opl) {
    if (soort != 1 && soort != 2)
        return;
    for (int k = 0; k < 30; ++k) {
        const int a = w[kolom(k)];
        const int b = w[5 + rij(k)];
        opl[k] = QString::number(soort == 1 ? a + b : a * b);
    }
}

QString roteer(const QString &titel) {
    if (titel.isEmpty())
        return titel;
    // The first character moves to the end: "ABC" becomes "BCA".
    return titel.mid(1) + titel.at(0);
}

QString beginTitel() { return QString(30, QLatin1Char(' ')) + Algemeen::appTitle(); }
} // namespace Tabel
