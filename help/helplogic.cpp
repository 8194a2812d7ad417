#include "help/helplogic.h"
#include "common/textcodec.h"
#include <algorithm>
#include <cmath>

namespace HelpLogic {

int regelY(int fontPunten, int i, int verschuiving) {
    return fontPunten * i + kExtraRegelRuimte * i + verschuiving;
}

double regelX(double binnenBreedte, double tekstBreedte) {
    return binnenBreedte / 2 - tekstBreedte / 2;
}

QColor regelKleur(int y) {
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

bool isPassageEinde(int i, int aantalRegels, int y) {
    return i == aantalRegels && y <= 30 && y < kPassageEindeY;
}

int passageLengte(int start, int n, int fontPunten) {
    if (n <= 0)
        return -1;
    // Tick k (from 0) uses verschuiving = start - k; the pass ends at the first k with
    // regelY(n) < -25.
    const int k = regelY(fontPunten, n, start) - kPassageEindeY + 1;
    return std::max(0, k) + 1;
}

namespace {
int floorDiv(int a, int b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0);
}
} // namespace

Bereik zichtbareRegels(int fontPunten, int verschuiving, int n, int boven, int onder, int hoogte, int marge) {
    const int stap = fontPunten + kExtraRegelRuimte;
    if (stap <= 0 || n <= 0)
        return {1, 0};
    // A line touches the rows when y + hoogte > boven and y - marge < onder.
    const int eerste = std::max(1, floorDiv(boven - hoogte - verschuiving, stap));
    const int laatste = std::min(n, floorDiv(onder + marge - verschuiving, stap) + 1);
    return {eerste, laatste};
}

QString decode(const QByteArray &bytes) {
    return TextCodec::decode(bytes);
}

QStringList splitsRegels(const QString &tekst, int max) {
    QStringList regels;
    const qsizetype n = tekst.size();
    qsizetype begin = 0;
    for (qsizetype k = 0; k < n && regels.size() < max; ++k) {
        const QChar c = tekst[k];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n'))
            continue;
        regels.append(tekst.mid(begin, k - begin));
        if (c == QLatin1Char('\r') && k + 1 < n && tekst[k + 1] == QLatin1Char('\n'))
            ++k;
        begin = k + 1;
    }
    if (begin < n && regels.size() < max)
        regels.append(tekst.mid(begin));
    return regels;
}

} // namespace HelpLogic
