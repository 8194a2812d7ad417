/*
 * Runs one game on plain values. The dice are rolled first, computeSolutions() turns them into the
 * table, chooseCell() copies one cell's operands and solution, and answer() compares with that
 * copy.
 */
#include "core/board/gamerules.h"

#include <algorithm>
#include <utility>

#include "core/board/table.h"

GameRules::GameRules(Random random) : m_random(std::move(random)) {}

int GameRules::draw(int n) {
    return Table::draw(m_random(), n);
}

void GameRules::newGame() {
    m_aantalGemaakt = 0;
    m_punten = 0;
}

int GameRules::rollDie(int die) {
    m_waardeSteen[die] = draw(6);
    return m_waardeSteen[die];
}

void GameRules::clearTable() {
    for (QString &s : m_txtOplossing)
        s.clear();
}

void GameRules::computeSolutions(int kind) {
    Table::computeSolutions(m_waardeSteen, kind, m_txtOplossing);
}

int GameRules::chooseCell(const CellChoice &choice) {
    const double r = m_random();
    // Without a choice the draw is scaled and cut: 0.58 gives 17.4, so cell 17, which takes column
    // die 2 and row die 5 + 3 = 8.
    m_gekozenVak = choice ? std::clamp(choice(r), 0, 29) : static_cast<int>(r * 30);
    m_txtGetal1 = QString::number(m_waardeSteen[Table::column(m_gekozenVak)]);
    m_txtGetal2 = QString::number(m_waardeSteen[5 + Table::row(m_gekozenVak)]);
    m_txtOplossing2 = m_txtOplossing[m_gekozenVak];
    return m_gekozenVak;
}

void GameRules::setExercise(int cell, const QString &solution) {
    m_gekozenVak = std::clamp(cell, 0, 29);
    // Only the solution is replaced; the operand texts keep what the last chooseCell() gave them.
    m_txtOplossing2 = solution;
}

bool GameRules::answer(const QString &typed) {
    m_aantalGemaakt = m_aantalGemaakt + 1;
    const bool right = typed == m_txtOplossing2;
    if (right) {
        m_punten = m_punten + 1;
        if (m_soortOef == 2)
            m_punten = m_punten + 1;
    }
    return right;
}

void GameRules::setScore(int punten, int aantalGemaakt) {
    m_punten = punten;
    m_aantalGemaakt = aantalGemaakt;
}
