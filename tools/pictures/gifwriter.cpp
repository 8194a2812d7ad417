// Writes a GIF89a with giflib, on a palette made by median cut over the image's colours.
#include "pictures.h"

#include <gif_lib.h>

#include <QHash>
#include <algorithm>
#include <array>
#include <vector>

namespace {

// Turns an image into the bytes of a GIF. Pixels are counted in 15-bit colour bins, the used bins
// are divided into at most 256 boxes, and the average of a box becomes a palette colour; then a
// second pass over the pixels picks palette indexes, which giflib packs into a byte array. Boxes
// are index ranges into one shared bin vector, so a split may reorder bins inside its own range
// but must not touch the rest.
struct Bin {
    int key; // 15-bit colour: 5 bits per channel
    long count;
    long r, g, b; // sums of the full 8-bit channels
};

struct Box {
    int begin, end; // range in the bin list
    long count;
};

// Red is c = 0, green 1 and blue 2, giving shifts of 10, 5 and 0; key 32257 yields 31, 16 and 1.
int channel(int key, int c) {
    return (key >> (10 - 5 * c)) & 31;
}

// Sorts the box's bins on its widest channel and splits it at the median pixel.
bool splitBox(std::vector<Bin> &bins, const Box &box, Box &a, Box &b) {
    if (box.end - box.begin < 2)
        return false;
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], channel(bins[i].key, c));
            hi[c] = std::max(hi[c], channel(bins[i].key, c));
        }
    int wide = 0;
    for (int c = 1; c < 3; ++c)
        if (hi[c] - lo[c] > hi[wide] - lo[wide])
            wide = c;
    std::sort(bins.begin() + box.begin, bins.begin() + box.end,
              [wide](const Bin &x, const Bin &y) { return channel(x.key, wide) < channel(y.key, wide); });
    // Walks the sorted bins until at least half the pixels are on the left. With counts 5, 1, 4
    // the first bin gives 5 * 2 >= 10, so the cut falls after it. The loop stops short of the last
    // bin, which keeps both halves non-empty.
    long half = 0;
    int cut = box.begin + 1;
    for (int i = box.begin; i < box.end - 1; ++i) {
        half += bins[i].count;
        cut = i + 1;
        if (half * 2 >= box.count)
            break;
    }
    a = {box.begin, cut, 0};
    b = {cut, box.end, 0};
    for (int i = a.begin; i < a.end; ++i)
        a.count += bins[i].count;
    b.count = box.count - a.count;
    return true;
}

// The widest channel span times the pixel count. A box with one bin scores -1 and is never chosen;
// two bins differ in some channel, so a splittable box scores above 0.
long boxScore(const std::vector<Bin> &bins, const Box &box) {
    int lo[3] = {31, 31, 31}, hi[3] = {0, 0, 0};
    for (int i = box.begin; i < box.end; ++i)
        for (int c = 0; c < 3; ++c) {
            lo[c] = std::min(lo[c], channel(bins[i].key, c));
            hi[c] = std::max(hi[c], channel(bins[i].key, c));
        }
    const int span = std::max({hi[0] - lo[0], hi[1] - lo[1], hi[2] - lo[2]});
    return box.end - box.begin < 2 ? -1 : long(span) * box.count;
}

// Output callback for giflib; UserData is the byte array given to EGifOpen, and returning len
// reports that the whole block was written.
int writeToBuffer(GifFileType *gif, const GifByteType *data, int len) {
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), len);
    return len;
}

} // namespace

QByteArray encodeGif(const QImage &source) {
    const QImage img = source.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();

    // Histogram of 15-bit colours.
    std::vector<Bin> all(32768);
    for (int k = 0; k < 32768; ++k)
        all[k] = {k, 0, 0, 0, 0};
    auto keyOf = [](QRgb c) { return ((qRed(c) >> 3) << 10) | ((qGreen(c) >> 3) << 5) | (qBlue(c) >> 3); };
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            Bin &bin = all[keyOf(line[x])];
            ++bin.count;
            bin.r += qRed(line[x]);
            bin.g += qGreen(line[x]);
            bin.b += qBlue(line[x]);
        }
    }
    std::vector<Bin> bins;
    for (const Bin &b : all)
        if (b.count)
            bins.push_back(b);

    // Median cut into at most 256 boxes.
    std::vector<Box> boxes{{0, int(bins.size()), long(w) * h}};
    // Ends early when no box has two bins left, so an image with few colours gets one box per bin.
    while (boxes.size() < 256) {
        int best = -1;
        long bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            const long s = boxScore(bins, boxes[i]);
            if (s > bestScore) {
                bestScore = s;
                best = int(i);
            }
        }
        Box a, b;
        if (best < 0 || !splitBox(bins, boxes[best], a, b))
            break;
        boxes[best] = a;
        boxes.push_back(b);
    }

    std::array<GifColorType, 256> palette{};
    for (size_t i = 0; i < boxes.size(); ++i) {
        long n = 0, r = 0, g = 0, b = 0;
        for (int k = boxes[i].begin; k < boxes[i].end; ++k) {
            n += bins[k].count;
            r += bins[k].r;
            g += bins[k].g;
            b += bins[k].b;
        }
        // An image without pixels has one empty box; the test avoids dividing by zero.
        if (n)
            palette[i] = {GifByteType(r / n), GifByteType(g / n), GifByteType(b / n)};
    }
    const int used = int(boxes.size());

    // Each pixel gets the nearest palette colour (no dithering: the drawings are flat colours).
    QHash<QRgb, GifByteType> nearest;
    std::vector<GifByteType> pixels(size_t(w) * h);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            // Dropping the top byte makes the cache key depend on the colour alone.
            const QRgb c = line[x] & 0xFFFFFF;
            auto it = nearest.constFind(c);
            if (it == nearest.constEnd()) {
                int best = 0;
                long bestD = -1;
                for (int i = 0; i < used; ++i) {
                    const long dr = qRed(c) - palette[i].Red, dg = qGreen(c) - palette[i].Green,
                               db = qBlue(c) - palette[i].Blue;
                    const long d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                    // The strict comparison keeps the lowest index when two palette entries are
                    // equally near.
                    if (bestD < 0 || d < bestD) {
                        bestD = d;
                        best = i;
                    }
                }
                it = nearest.insert(c, GifByteType(best));
            }
            pixels[size_t(y) * w + x] = it.value();
        }
    }

    QByteArray out;
    int err = 0;
    GifFileType *gif = EGifOpen(&out, writeToBuffer, &err);
    if (!gif)
        return {};
    // Must come before the screen descriptor, which writes the version into the header.
    EGifSetGifVersion(gif, true);
    ColorMapObject *map = GifMakeMapObject(256, palette.data());
    bool ok = map && EGifPutScreenDesc(gif, w, h, 8, 0, map) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y)
        ok = EGifPutLine(gif, pixels.data() + size_t(y) * w, w) == GIF_OK;
    // giflib keeps its own copies of the map, so this one is released here on success and failure
    // alike.
    if (map)
        GifFreeMapObject(map);
    // The close stands first in the test so that it also runs, and frees the handle, after an
    // earlier failure.
    if (EGifCloseFile(gif, &err) != GIF_OK || !ok)
        return {};
    return out;
}
