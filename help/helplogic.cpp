#include "help/helplogic.h"
#include <QStringDecoder>
#include <algorithm>
#include <cmath>

namespace HelpLogic {

int regelY(int fontPunten, int i, int verschuiving) {
    return fontPunten * i + kExtraRegelRuimte * i + verschuiving;
}

double regelX(double binnenBreedte, double tekstBreedte) { return binnenBreedte / 2 - tekstBreedte / 2; }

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
int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }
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

QString decodeer(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    QString tekst = utf8.decode(bytes);
    if (!utf8.hasError())
        return tekst;
    // Windows-1252: Latin-1 except 0x80..0x9F; the five unassigned bytes keep their code.
    static const char16_t k80[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    tekst.resize(bytes.size());
    QChar *out = tekst.data();
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        const auto c = static_cast<unsigned char>(bytes[k]);
        out[k] = (c >= 0x80 && c < 0xA0) ? QChar(k80[c - 0x80]) : QChar(c);
    }
    return tekst;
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
