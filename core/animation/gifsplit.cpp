#include "core/animation/gifsplit.h"

namespace GifSplit {
namespace {
const QByteArrayView kMarker(frameMarker, 3);

inline qint32 byteAt(QByteArrayView w, qsizetype i) {
    return static_cast<uchar>(w[i]);
}
} // namespace

std::optional<FrameFields> readFields(QByteArrayView chunk, bool withPosition) {
    // The chunk starts with the extension's label: F9, block size, flags, delay (2 bytes),
    // transparent index, terminator; the image descriptor is taken to follow at once:
    // 2C, left (2 bytes), top (2 bytes), ...
    const QByteArrayView w = chunk.first(std::min<qsizetype>(chunk.size(), 16));
    if (w.size() < (withPosition ? 12 : 5))
        return std::nullopt;
    FrameFields f;
    f.delayMs = (byteAt(w, 3) + 256 * byteAt(w, 4)) * 10;
    if (withPosition) {
        f.left = byteAt(w, 8) + 256 * byteAt(w, 9);
        f.top = byteAt(w, 10) + 256 * byteAt(w, 11);
    }
    return f;
}

GifSplitter::GifSplitter(QByteArray contents) : m_contents(std::move(contents)) {
    const qsizetype m = QByteArrayView(m_contents).indexOf(kMarker, 0);
    if (m >= 0) {
        // Everything before the marker's F9 byte, its 00 and 21 included.
        m_header = m_contents.first(m + 2);
        m_animIndex = m + 3;
        m_lastMarker = m;
    } else {
        m_header = m_contents.first(std::min<qsizetype>(m_contents.size(), 1));
        m_animIndex = 2;
        m_lastMarker = -1;
    }
}

bool GifSplitter::searchPass() {
    ++m_frameCount;
    const QByteArrayView all(m_contents);
    if (m_animIndex >= all.size())
        return false;
    const qsizetype m = all.indexOf(kMarker, m_animIndex);
    if (m < 0)
        return false;
    // From the previous marker's F9 up to and including this marker's 21.
    m_chunkStart = m_lastMarker + 2;
    m_chunkSize = m - m_lastMarker;
    m_lastMarker = m;
    m_animIndex = m + 3;
    return true;
}

bool GifSplitter::lastFrame() {
    const qsizetype n = m_contents.size();
    if (m_lastMarker + 4 >= n)
        return false;
    // From the last marker's F9 up to the third byte from the end.
    m_chunkStart = m_lastMarker + 2;
    m_chunkSize = n - m_lastMarker - 4;
    return true;
}

QByteArray GifSplitter::frameFile() const {
    const QByteArrayView c = chunk();
    QByteArray out;
    out.reserve(m_header.size() + c.size());
    out.append(m_header);
    out.append(c);
    return out;
}

Result split(const QByteArray &contents) {
    Result r;
    GifSplitter s(contents);
    const auto make = [&] {
        const std::optional<FrameFields> f = readFields(s.chunk(), s.frameIndex() > 0);
        if (!f) {
            r.ok = false;
            return false;
        }
        r.frames.append({s.frameFile(), *f});
        return true;
    };
    while (s.searchPass()) {
        if (!make())
            return r;
    }
    if (s.lastFrame())
        make();
    return r;
}

} // namespace GifSplit
