// libFuzzer target for the GIF frame cutter: any bytes, no read outside the buffer, and the
// same frames as a plain reference cut written with indices.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "core/animation/gifsplit.h"

namespace {

// Cuts each fuzz input twice, with GifSplit::split() and with reference(), and aborts on the first
// difference. Ref is the expected outcome: frames and fields run in step, and ok turns false at
// the first chunk that is too short, while the frames before it are kept and still compared.
struct Ref {
    bool ok = true;
    std::vector<QByteArray> frames;
    std::vector<GifSplit::FrameFields> fields;
};

Ref reference(const uint8_t *d, size_t n) {
    std::vector<size_t> marks;
    for (size_t i = 0; i + 3 <= n;) {
        if (d[i] == 0x00 && d[i + 1] == 0x21 && d[i + 2] == 0xF9) {
            marks.push_back(i);
            i += 3;
        } else {
            ++i;
        }
    }
    const auto bytes = [&](long from, long to) { // inclusive
        return QByteArray(reinterpret_cast<const char *>(d) + from, qsizetype(to - from + 1));
    };
    // The head shared by the frames runs through the 00 21 of the first mark, so that a chunk can
    // start at F9. Without a mark it is the first byte, or nothing for empty input.
    const QByteArray kop =
        marks.empty() ? bytes(0, long(std::min<size_t>(n, 1)) - 1) : bytes(0, long(marks[0]) + 1);
    // With marks at 10 and 50 in 100 bytes the head is 0..11 and the chunks are 12..51 and 52..97;
    // the last two bytes belong to no chunk.
    std::vector<std::pair<long, long>> chunks;
    for (size_t j = 1; j < marks.size(); ++j)
        chunks.emplace_back(long(marks[j - 1]) + 2, long(marks[j]) + 1);
    const long last = marks.empty() ? -1 : long(marks.back());
    if (last + 4 < long(n))
        chunks.emplace_back(last + 2, long(n) - 3);

    Ref r;
    for (size_t k = 0; k < chunks.size(); ++k) {
        const long from = chunks[k].first, to = chunks[k].second;
        const long len = to - from + 1;
        // The highest byte read below is 4 in the first chunk and 11 in a later one.
        if (len < (k == 0 ? 5 : 12)) {
            r.ok = false;
            break;
        }
        const auto at = [&](int i) { return int(d[from + i]); };
        GifSplit::FrameFields f;
        // Low byte first, in hundredths of a second: 0A 00 gives 100 ms.
        f.delayMs = (at(3) + 256 * at(4)) * 10;
        if (k > 0) {
            f.left = at(8) + 256 * at(9);
            f.top = at(10) + 256 * at(11);
        }
        r.frames.push_back(kop + bytes(from, to));
        r.fields.push_back(f);
    }
    return r;
}

void check(bool cond) {
    if (!cond)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Not copied: the cutter works on libFuzzer's own buffer, so an overread is caught.
    const QByteArray in = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    const GifSplit::Result got = GifSplit::split(in);
    const Ref want = reference(data, size);
    check(got.ok == want.ok);
    check(size_t(got.frames.size()) == want.frames.size());
    for (size_t k = 0; k < want.frames.size(); ++k) {
        check(got.frames[qsizetype(k)].bytes == want.frames[k]);
        check(got.frames[qsizetype(k)].fields.delayMs == want.fields[k].delayMs);
        check(got.frames[qsizetype(k)].fields.left == want.fields[k].left);
        check(got.frames[qsizetype(k)].fields.top == want.fields[k].top);
    }
    return 0;
}
