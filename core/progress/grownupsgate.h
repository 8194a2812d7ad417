#pragma once
#include <QString>

// The gate in front of the view for grown-ups: a number written out in words, to be typed
// in digits. A grown-up passes it at once; a child who is still learning to read and to count
// to a hundred does not. Each opening asks another number.
namespace GrownUpsGate {
// The numbers asked: three digits, so that the words are long.
constexpr int kLowest = 101;
constexpr int kHighest = 999;

// The number in words, as Spoken::number says it in the program's language (QLocale()): 347
// "driehonderdzevenenveertig", 22 "tweeëntwintig", 100 "honderd"; one alone is written "een".
// 1 to 999; empty outside.
QString words(int number);

// The number of a draw r in [0, 1): kLowest to kHighest, evenly.
int numberOf(double r);

// The question, with the number in words.
QString question(int number);

// Whether the typed text is the number in digits (spaces around it are allowed, nothing else).
bool accepts(const QString &typed, int number);
} // namespace GrownUpsGate
