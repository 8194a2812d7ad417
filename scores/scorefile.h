#pragma once
#include <QString>
#include <array>

class QIODevice;

// The top-10 table: entries 1..10 (index 0 unused), best first.
struct TopTabel {
    std::array<QString, 11> topNaam;
    std::array<double, 11> topScore{};
    std::array<double, 11> topNiveau{};
};

namespace ScoreFile {
// Reads records into entries 1..n of t; entries without a record keep their values.
void lees(QIODevice &in, TopTabel &t);
// Writes the ten records.
bool schrijf(QIODevice &out, const TopTabel &t);
// Reads the file at path; a missing or unreadable file leaves t as it is.
void leesBestand(const QString &path, TopTabel &t);
// Writes the file at path; on failure the old file stays untouched and false is returned.
bool schrijfBestand(const QString &path, const TopTabel &t);
// The display line of entry i (1..10).
QString regel(int i, const TopTabel &t);
// Program folder + "/Data/scores1.dat".
QString pad();
} // namespace ScoreFile
