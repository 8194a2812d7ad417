#pragma once
#include <QLocale>
#include <QString>

// What the program says aloud, built from words: a speech engine reads "3 x 4 =" as "drie iks vier
// gelijkteken", so the sums are never read off the screen. For a child of five to nine, in the
// chosen language (QLocale().language()): English, German or French, and Dutch for any other.
// The sentences are translated texts; the numbers and operators are words of the language itself.
namespace Spoken {
// A whole number as it is said: "nul", "één", "twaalf", "vierendertig", "honderdtwintig",
// "tweeduizend vijfhonderd"; "one hundred and twenty-one" (as in Britain), "hunderteinundzwanzig",
// "cent vingt et un". Up to 999 999; larger ones, and negative ones, as digits.
QString number(int n, QLocale::Language language);
QString number(int n);
// The operator: '+' is "plus", 'x' is "keer" (times, mal, fois).
QString operatorWord(char kind, QLocale::Language language);
QString operatorWord(char kind);
// A fact in words: "drie plus vier", "drie keer vier".
QString sum(char kind, int a, int b);
// The exercise of the lit cell as a question: "Hoeveel is drie plus vier?"
QString question(char kind, int a, int b);
// The verdict on an answer, with the right answer in words when the child was wrong.
QString right();
QString wrong(char kind, int a, int b, int solution);
// The end of a game: how many exercises were made and the points.
QString gameOver(int exercises, int points);
// The name question at the start, the closing question and the farewell.
QString nameQuestion();
QString closingQuestion();
QString farewell(const QString &name);
// A cell of the child's map: "drie plus vier: goed".
QString mapCell(char kind, int a, int b, const QString &stateWord);
// The help text's lines as sentences to read aloud: the lines of a paragraph (up to an empty line)
// run on, a paragraph ends as a sentence ("TARVIK" becomes "TARVIK."), and what only the eye
// reads goes: lines of signs alone ("-----") and a sign in brackets ("optellen (+)").
QString helpText(const QStringList &lines);
} // namespace Spoken
