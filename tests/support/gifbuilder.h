#pragma once
// A small GIF writer for tests and benchmarks: header, logical screen, colour tables,
// Graphic Control Extensions, image descriptors and real LZW-compressed image data.
// Each piece is kept apart as well (pieces), so a test can state the frame files it expects.
#include <QByteArray>
#include <QList>
#include <QRgb>
#include <QVector>
#include <cstdint>
#include <vector>

namespace GifBuild {

inline void putWord(QByteArray &b, int v) {
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}

// Bits needed for a colour table of n entries (1..8; a table has 2^bits entries).
inline int tableBits(int n) {
    int bits = 1;
    while ((1 << bits) < n && bits < 8)
        ++bits;
    return bits;
}

inline QByteArray colourTable(const QVector<QRgb> &colours) {
    QByteArray t;
    const int size = 1 << tableBits(int(colours.size()));
    for (int i = 0; i < size; ++i) {
        const QRgb c = i < colours.size() ? colours[i] : 0;
        t.append(char(qRed(c)));
        t.append(char(qGreen(c)));
        t.append(char(qBlue(c)));
    }
    return t;
}

// LZW codes for the indices (variable code size, clear codes when the table is full), packed
// LSB first. No sub-blocks yet.
inline QByteArray lzwCodes(const QByteArray &indices, int minCodeSize) {
    // Code tree child(prefix, byte) with generation stamps, so a reset costs nothing.
    struct Tree {
        std::vector<uint16_t> code = std::vector<uint16_t>(4096 * 256);
        std::vector<uint32_t> gen = std::vector<uint32_t>(4096 * 256);
        uint32_t current = 1;
    };
    static thread_local Tree tree;
    ++tree.current;

    QByteArray out;
    uint32_t acc = 0;
    int nbits = 0;
    const auto put = [&](int code, int size) {
        acc |= uint32_t(code) << nbits;
        nbits += size;
        while (nbits >= 8) {
            out.append(char(acc & 0xFF));
            acc >>= 8;
            nbits -= 8;
        }
    };
    const int clear = 1 << minCodeSize;
    int codeSize = minCodeSize + 1;
    int maxCode = clear + 1;
    put(clear, codeSize);
    int cur = -1;
    for (char ch : indices) {
        const int v = uchar(ch);
        if (cur < 0) {
            cur = v;
            continue;
        }
        const size_t slot = size_t(cur) * 256 + size_t(v);
        if (tree.gen[slot] == tree.current) {
            cur = tree.code[slot];
            continue;
        }
        put(cur, codeSize);
        ++maxCode;
        tree.gen[slot] = tree.current;
        tree.code[slot] = uint16_t(maxCode);
        if (maxCode >= (1 << codeSize))
            ++codeSize;
        if (maxCode == 4095) {
            put(clear, codeSize);
            ++tree.current;
            codeSize = minCodeSize + 1;
            maxCode = clear + 1;
        }
        cur = v;
    }
    if (cur >= 0)
        put(cur, codeSize);
    put(clear, codeSize);
    put(clear + 1, minCodeSize + 1);
    if (nbits > 0)
        out.append(char(acc & 0xFF));
    return out;
}

// Data sub-blocks of at most 255 bytes, then the block terminator.
inline QByteArray subBlocks(const QByteArray &data) {
    QByteArray b;
    for (qsizetype i = 0; i < data.size(); i += 255) {
        const qsizetype len = std::min<qsizetype>(255, data.size() - i);
        b.append(char(len));
        b.append(data.mid(i, len));
    }
    b.append('\0');
    return b;
}

class Gif {
  public:
    QList<QByteArray> pieces; // every block as appended, in order

    // Header and Logical Screen Descriptor, with a Global Color Table when colours are given.
    Gif(int width, int height, const QVector<QRgb> &gct = {}, bool gif89 = true, int aspect = 0) {
        QByteArray b(gif89 ? "GIF89a" : "GIF87a");
        putWord(b, width);
        putWord(b, height);
        if (gct.isEmpty()) {
            b.append('\0');
        } else {
            const int bits = tableBits(int(gct.size()));
            b.append(char(0x80 | ((bits - 1) << 4) | (bits - 1)));
        }
        b.append('\0'); // background colour index
        b.append(char(aspect));
        if (!gct.isEmpty())
            b.append(colourTable(gct));
        pieces << b;
        m_minCode = std::max(2, gct.isEmpty() ? 2 : tableBits(int(gct.size())));
    }

    Gif &loop(int count = 0) {
        QByteArray b("\x21\xFF\x0BNETSCAPE2.0\x03\x01", 16);
        putWord(b, count);
        b.append('\0');
        pieces << b;
        return *this;
    }

    // Graphic Control Extension: delay in hundredths, disposal method, transparent index or -1.
    Gif &gce(int delayCs, int disposal = 1, int transparent = -1) {
        QByteArray b("\x21\xF9\x04", 3);
        b.append(char((disposal & 7) << 2 | (transparent >= 0 ? 1 : 0)));
        putWord(b, delayCs);
        b.append(char(transparent >= 0 ? transparent : 0));
        b.append('\0');
        pieces << b;
        return *this;
    }

    // Image Descriptor, optional Local Color Table, LZW data. `junk` is appended after the
    // end-of-information code inside the same sub-blocks (decoders skip it).
    Gif &image(int left, int top, int width, int height, const QByteArray &indices,
               const QVector<QRgb> &lct = {}, const QByteArray &junk = {}) {
        QByteArray b("\x2C", 1);
        putWord(b, left);
        putWord(b, top);
        putWord(b, width);
        putWord(b, height);
        int minCode = m_minCode;
        if (lct.isEmpty()) {
            b.append('\0');
        } else {
            const int bits = tableBits(int(lct.size()));
            b.append(char(0x80 | (bits - 1)));
            b.append(colourTable(lct));
            minCode = std::max(2, bits);
        }
        b.append(char(minCode));
        b.append(subBlocks(lzwCodes(indices, minCode) + junk));
        pieces << b;
        return *this;
    }

    Gif &solid(int left, int top, int width, int height, int index, const QVector<QRgb> &lct = {},
               const QByteArray &junk = {}) {
        return image(left, top, width, height, QByteArray(qsizetype(width) * height, char(index)), lct, junk);
    }

    Gif &raw(const QByteArray &b) {
        pieces << b;
        return *this;
    }

    Gif &trailer() {
        pieces << QByteArray(1, '\x3B');
        return *this;
    }

    QByteArray bytes() const {
        QByteArray all;
        for (const QByteArray &p : pieces)
            all += p;
        return all;
    }

  private:
    int m_minCode = 2;
};

} // namespace GifBuild
