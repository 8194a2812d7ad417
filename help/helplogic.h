#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

// The help window's arithmetic, without widgets: where a line of the scrolling text lies,
// what colour it has, when a pass of the text has ended, and how the text file is read.
namespace HelpLogic {

/// Most lines the help text holds; the rest of a longer file is not shown.
constexpr int kMaxRegels = 3000;
/// Pixels between two rows beyond the font's size in points.
constexpr int kExtraRegelRuimte = 6;
/// A pass ends when the last line's y is below this.
constexpr int kPassageEindeY = -25;

/// y (top of the text, pixels of the buffer) of line i (1-based):
/// points x i + 6 x i + verschuiving.
int regelY(int fontPunten, int i, int verschuiving);

/// x of a line of the given width, centred in a buffer of the given inner width.
double regelX(double binnenBreedte, double tekstBreedte);

/// Text colour of a line at y: black up to 30, white from 245, and in between
/// red = green = round(255 y / 235), blue = round(255 y / 25), each capped at 255.
QColor regelKleur(int y);

/// Whether line i of aantalRegels, lying at y, ends the pass: it is the last line, it is in
/// the black band and it has risen more than 25 pixels above the top edge.
bool isPassageEinde(int i, int aantalRegels, int y);

/// Number of ticks of a pass that starts with verschuiving = start, for n lines, counting the
/// tick that ends it; -1 when no pass ever ends (no lines).
int passageLengte(int start, int n, int fontPunten = 12);

/// The lines 1..n that may touch the rows [boven, onder) of the buffer, for a text whose lines
/// reach from y - marge to y + hoogte: eerste..laatste, empty when eerste > laatste. A slight
/// superset: drawing only these gives the same picture as drawing all lines.
struct Bereik {
    int eerste;
    int laatste;
};
Bereik zichtbareRegels(int fontPunten, int verschuiving, int n, int boven, int onder, int hoogte, int marge);

/// The text of a help file: UTF-8 when the bytes are valid UTF-8 (an initial byte-order mark
/// is dropped), otherwise Windows-1252.
QString decode(const QByteArray &bytes);

/// The lines of a text; a line ends at CR, LF or CR LF, and a last line without an end counts.
/// At most max lines are returned.
QStringList splitsRegels(const QString &tekst, int max = kMaxRegels);

} // namespace HelpLogic
