// libFuzzer target for the score file reader: any bytes read as a score file give a table
// that the writer turns into ten records, which read back as the same table (names as the
// writer stores them), and whose display lines can all be built.
#include <QBuffer>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "core/scores/scorefile.h"

namespace {
QString stored(QString name) {
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name;
}
bool same(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QBuffer in;
    in.setData(reinterpret_cast<const char *>(data), qsizetype(size));
    in.open(QIODevice::ReadOnly);
    TopTable t;
    ScoreFile::read(in, t);
    for (int i = 1; i <= 10; ++i)
        (void)ScoreFile::line(i, t);

    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!ScoreFile::write(out, t))
        std::abort();
    const QByteArray written = out.data();
    if (written.count("\r\n") != 10 || !written.endsWith("\r\n"))
        std::abort();

    QBuffer again;
    again.setData(written);
    again.open(QIODevice::ReadOnly);
    TopTable t2;
    ScoreFile::read(again, t2);
    for (int i = 1; i <= 10; ++i)
        if (t2.topNaam[i] != stored(t.topNaam[i]) || !same(t2.topScore[i], t.topScore[i]) ||
            !same(t2.topNiveau[i], t.topNiveau[i]))
            std::abort();
    return 0;
}
