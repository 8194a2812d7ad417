/*
 * Decodes bytes as UTF-8, or the whole input as Windows-1252 when any part is not valid UTF-8.
 */
#include "core/textcodec.h"

#include <QStringDecoder>

namespace {
// Windows-1252 code points for the bytes 0x80..0x9F.
constexpr char16_t kWindows1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

namespace TextCodec {
QString fromWindows1252(const QByteArray &bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar *out = text.data();
    for (qsizetype k = 0; k < bytes.size(); ++k) {
        // Plain char may be signed: without the cast 0x85 could turn negative and miss table entry
        // 5.
        const auto c = static_cast<unsigned char>(bytes[k]);
        out[k] = (c >= 0x80 && c < 0xA0) ? QChar(kWindows1252High[c - 0x80]) : QChar(c);
    }
    return text;
}

QString decode(const QByteArray &bytes) {
    // Stateless makes a sequence cut off at the end count as an error too.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        return fromWindows1252(bytes);
    // Left in, the mark would stand before the first quote and parseRecord would refuse that
    // record.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}
} // namespace TextCodec
