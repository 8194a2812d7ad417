/*
 * Defines the ScoreFile functions without touching a file: reads leave the table unchanged, writes
 * return false and texts are empty.
 */
#include "scores/scorefile.h"
#include <QIODevice>

namespace ScoreFile {
void lees(QIODevice &, TopTabel &) {}
bool schrijf(QIODevice &, const TopTabel &) { return false; }
void leesBestand(const QString &, TopTabel &) {}
bool schrijfBestand(const QString &, const TopTabel &) { return false; }
QString regel(int, const TopTabel &) { return QString(); }
QString pad() { return QString(); }
} // namespace ScoreFile
