#pragma once
#include <QString>
#include <array>
#include <memory>

class QIODevice;
class QLockFile;

// The top-10 table: entries 1..10 (index 0 unused), best first.
struct TopTable {
    std::array<QString, 11> topNaam;
    std::array<double, 11> topScore{};
    std::array<double, 11> topNiveau{};
};

namespace ScoreFile {
// Reads records into entries 1..n of t; entries without a record keep their values.
void read(QIODevice &in, TopTable &t);
// Writes the ten records.
bool write(QIODevice &out, const TopTable &t);
// Reads the file at path; a missing or unreadable file leaves t as it is.
void readFile(const QString &path, TopTable &t);
// Writes the file at path; on failure the old file stays untouched, false is returned and the
// reason goes to *error. The file is replaced atomically; where nothing new can be made in its
// folder but the file itself is writable, it is rewritten in place.
bool writeFile(const QString &path, const TopTable &t, QString *error = nullptr);
// The display line of entry i (1..10).
QString line(int i, const TopTable &t);
// Makes the folder of path and, when path is missing, copies the shipped file there.
void prepare(const QString &path, const QString &shipped);
} // namespace ScoreFile

// Held over one read-update-write cycle of the score file at path, so that two programs that
// answer at the same moment lose no entry: a lock file "<path>.lock" beside it (a stale one, left
// by a program that died, is taken over), or, where nothing new can be made in that folder, an
// advisory lock on the score file itself. Waits up to timeoutMs for another holder.
class ScoreLock {
  public:
    explicit ScoreLock(const QString &path, int timeoutMs = 10000);
    ~ScoreLock();
    ScoreLock(const ScoreLock &) = delete;
    ScoreLock &operator=(const ScoreLock &) = delete;
    bool isLocked() const { return m_locked; }

  private:
    std::unique_ptr<QLockFile> m_lockFile;
    int m_fd = -1;
    bool m_locked = false;
};
