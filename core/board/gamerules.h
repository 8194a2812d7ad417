#pragma once
#include <QString>
#include <array>
#include <functional>

/// The rules of one game, without widgets: the eleven dice, the 30 solutions of the table, the
/// lit cell, the points, the number of answers, the kind of exercise and the length of a game.
/// The board shows what this class holds; the names of the board's own variables are kept.
class GameRules {
  public:
    /// One draw in [0, 1) from the program's random generator, re-seeded just before.
    using Random = std::function<double()>;

    explicit GameRules(Random random);

    /// A whole number 1..n from one draw.
    int draw(int n);

    /// A new game: no answers and no points. Kind and length stay as they were set.
    void newGame();
    /// The kind of exercise: 1 addition, 2 multiplication.
    void setKind(int kind) { m_soortOef = kind; }
    int soortOef() const { return m_soortOef; }
    /// The number of exercises of a game, as text ("10", "20", "30", "50").
    void setGameLength(const QString &length) { m_txtAantalOef = length; }
    const QString &txtAantalOef() const { return m_txtAantalOef; }

    /// Draws a new face 1..6 for die 0..10 (0..4 the column dice, 5..10 the row dice).
    int rollDie(int die);
    /// The face of die 0..10; 0 before its first roll.
    int waardeSteen(int die) const { return m_waardeSteen[die]; }
    const std::array<int, 11> &dice() const { return m_waardeSteen; }

    /// Empties the 30 solutions.
    void clearTable();
    /// The 30 solutions from the dice; kind 1 adds, 2 multiplies, anything else leaves them.
    void computeSolutions(int kind);
    const QString &txtOplossing(int cell) const { return m_txtOplossing[cell]; }

    /// No cell is lit: the value of gekozenVak() before the first exercise.
    static constexpr int kNoCell = -1;
    /// The lit cell for one draw r in [0, 1); the game's own choice is int(r x 30).
    using CellChoice = std::function<int(double r)>;
    /// Draws the lit cell 0..29 and takes its operands and solution; with a choice, that choice
    /// turns the draw into the cell (kept within 0..29).
    int chooseCell(const CellChoice &choice = {});
    /// The lit cell, 0..29; kNoCell before the first exercise.
    int gekozenVak() const { return m_gekozenVak; }
    const QString &txtGetal1() const { return m_txtGetal1; }
    const QString &txtGetal2() const { return m_txtGetal2; }
    const QString &txtOplossing2() const { return m_txtOplossing2; }
    /// Lights the given cell (kept within 0..29) with the given solution: a given exercise instead
    /// of a drawn one.
    void setExercise(int cell, const QString &solution);

    /// Counts one answer and adds the points of a right one (1, or 2 for a multiplication).
    /// True when the answer equals the solution as text.
    bool answer(const QString &typed);
    int punten() const { return m_punten; }
    int aantalGemaakt() const { return m_aantalGemaakt; }
    /// Sets the running score and the count directly (a game taken up where it was).
    void setScore(int punten, int aantalGemaakt);
    /// The last exercise of the game has been answered.
    bool gameOver() const { return m_txtAantalOef.toInt() == m_aantalGemaakt; }

  private:
    Random m_random;
    std::array<int, 11> m_waardeSteen{};
    std::array<QString, 30> m_txtOplossing;
    int m_gekozenVak = kNoCell;
    QString m_txtGetal1;
    QString m_txtGetal2;
    QString m_txtOplossing2;
    QString m_txtAantalOef = QStringLiteral("10");
    int m_soortOef = 1;
    int m_punten = 0;
    int m_aantalGemaakt = 0;
};
