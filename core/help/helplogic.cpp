#include "core/help/helplogic.h"
#include "core/textcodec.h"
#include <algorithm>
#include <cmath>

namespace HelpLogic {

int lineY(int fontPunten, int i, int verschuiving) {
    return fontPunten * i + kExtraLineSpace * i + verschuiving;
}

double lineX(double innerWidth, double textWidth) {
    return innerWidth / 2 - textWidth / 2;
}

QColor lineColour(int y) {
    if (y >= 245)
        return QColor(255, 255, 255);
    if (y > 30) {
        // No y gives an exact half here, so the rounding mode does not matter.
        const int rg = std::min(255L, std::lround(255.0 * y / 235.0));
        const int b = std::min(255L, std::lround(255.0 * y / 25.0));
        return QColor(rg, rg, b);
    }
    return QColor(0, 0, 0);
}

bool isPassEnd(int i, int aantalRegels, int y) {
    return i == aantalRegels && y <= 30 && y < kPassEndY;
}

int passLength(int start, int n, int fontPunten) {
    if (n <= 0)
        return -1;
    // Tick k (from 0) uses verschuiving = start - k; the pass ends at the first k with
    // lineY(n) < -25.
    const int k = lineY(fontPunten, n, start) - kPassEndY + 1;
    return std::max(0, k) + 1;
}

namespace {
int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

LineRange visibleLines(int fontPunten, int verschuiving, int n, int top, int bottom, int height, int margin) {
    const int step = fontPunten + kExtraLineSpace;
    if (step <= 0 || n <= 0)
        return {1, 0};
    // A line touches the rows when y + height > top and y - margin < bottom.
    const int first = std::max(1, floorDiv(top - height - verschuiving, step));
    const int last = std::min(n, floorDiv(bottom + margin - verschuiving, step) + 1);
    return {first, last};
}

QString decode(const QByteArray &bytes) {
    return TextCodec::decode(bytes);
}

QStringList splitLines(const QString &text, int max) {
    QStringList regels;
    const qsizetype n = text.size();
    qsizetype begin = 0;
    for (qsizetype k = 0; k < n && regels.size() < max; ++k) {
        const QChar c = text[k];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        regels.append(text.mid(begin, k - begin));
        if (c == QLatin1Char('\r') && k + 1 < n && text[k + 1] == QLatin1Char('\n'))
            ++k;
        begin = k + 1;
    }
    if (begin < n && regels.size() < max)
        regels.append(text.mid(begin));
    return regels;
}

} // namespace HelpLogic
