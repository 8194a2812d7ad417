#pragma once
#include <QByteArray>
#include <QColor>
#include <QString>
#include <QStringList>

// The help window's arithmetic, without widgets: where a line of the scrolling text lies,
// what colour it has, when a pass of the text has ended, and how the text file is read.
namespace HelpLogic {

/// Most lines the help text holds; the rest of a longer file is not shown.
constexpr int kMaxLines = 3000;
/// Pixels between two rows beyond the font's size in points.
constexpr int kExtraLineSpace = 6;
/// A pass ends when the last line's y is below this.
constexpr int kPassEndY = -25;

/// y (top of the text, pixels of the buffer) of line i (1-based):
/// points x i + 6 x i + verschuiving.
int lineY(int fontPunten, int i, int verschuiving);

/// x of a line of the given width, centred in a buffer of the given inner width.
double lineX(double innerWidth, double textWidth);

/// Text colour of a line at y: black up to 30, white from 245, and in between
/// red = green = round(255 y / 235), blue = round(255 y / 25), each capped at 255.
QColor lineColour(int y);

/// Whether line i of aantalRegels, lying at y, ends the pass: it is the last line, it is in
/// the black band and it has risen more than 25 pixels above the top edge.
bool isPassEnd(int i, int aantalRegels, int y);

/// Number of ticks of a pass that starts with verschuiving = start, for n lines, counting the
/// tick that ends it; -1 when no pass ever ends (no lines).
int passLength(int start, int n, int fontPunten = 12);

/// The lines 1..n that may touch the rows [top, bottom) of the buffer, for a text whose lines
/// reach from y - margin to y + height: first..last, empty when first > last. A slight
/// superset: drawing only these gives the same picture as drawing all lines.
struct LineRange {
    int first;
    int last;
};
LineRange visibleLines(int fontPunten, int verschuiving, int n, int top, int bottom, int height, int margin);

/// The text of a help file: UTF-8 when the bytes are valid UTF-8 (an initial byte-order mark
/// is dropped), otherwise Windows-1252.
QString decode(const QByteArray &bytes);

/// The lines of a text; a line ends at CR, LF or CR LF, and a last line without an end counts.
/// At most max lines are returned.
QStringList splitLines(const QString &text, int max = kMaxLines);

} // namespace HelpLogic
