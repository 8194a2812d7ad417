#pragma once
#include <QString>
#include <array>

// Pure rules of the board: the table of solutions and the scrolling title.
namespace Table {
// Cell k lies in column k mod 5 and row k div 5.
constexpr int column(int k) {
    return k % 5;
}
constexpr int row(int k) {
    return k / 5;
}
// Solutions of the 30 cells as decimal text. dice[0..4] are the column dice,
// dice[5..10] the row dice; kind 1 adds, 2 multiplies (anything else leaves them unchanged).
void computeSolutions(const std::array<int, 11> &dice, int kind, std::array<QString, 30> &solutions);
// The title rotated one character to the left.
QString rotate(const QString &titel);
// The title at the start of a game: 30 spaces and the application title.
QString startTitle();
// Integer part of r * n + 1 (r in [0, 1)): a whole number 1..n.
inline int draw(double r, int n) {
    return static_cast<int>(r * n + 1);
}
} // namespace Table
