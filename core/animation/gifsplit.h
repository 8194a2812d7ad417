#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <optional>

// Cuts an animated GIF into one small GIF file per frame by searching its bytes for the
// marker 00 21 F9 (a block terminator, then the introducer and label of a Graphic Control
// Extension). No GIF block structure is walked: a frame file is the header `header()` followed
// by the bytes from one marker's F9 label up to and including the next marker's 21.
// All reads stay inside the buffer, whatever its bytes.
namespace GifSplit {

inline constexpr char frameMarker[3] = {'\x00', '\x21', '\xF9'};

// The fields read from the start of a chunk.
struct FrameFields {
    qint32 delayMs = 0; // Delay Time x 10
    qint32 left = 0;    // Image Left Position (read for frames 2 and up only)
    qint32 top = 0;     // Image Top Position (read for frames 2 and up only)
};

// Reads the delay (and, when withPosition, the image position) at fixed distances from the
// chunk's first byte. Empty when the chunk is too short: fewer than 5 bytes, or fewer than 12
// with the position.
std::optional<FrameFields> readFields(QByteArrayView chunk, bool withPosition);

// Step-by-step cutter, so that a caller can do its own work between two search passes.
//   GifSplitter s(bytes);
//   while (s.searchPass()) { use s.chunk() for frame s.frameIndex(); }
//   if (s.lastFrame()) { use s.chunk() for frame s.frameIndex(); }
class GifSplitter {
  public:
    explicit GifSplitter(QByteArray contents);

    // The header copied in front of every frame: everything before the first marker's F9
    // byte, or byte 0 alone when there is no marker.
    const QByteArray &header() const { return m_header; }

    // One search pass from the cursor. True when a marker was found: chunk() is then the
    // bytes from the previous marker's F9 label up to and including this marker's 21.
    bool searchPass();
    // After the passes: true when bytes remain past the last marker's label and block size;
    // chunk() is then everything from that label up to the third byte from the end.
    bool lastFrame();

    QByteArrayView chunk() const { return QByteArrayView(m_contents).sliced(m_chunkStart, m_chunkSize); }
    // The element the current chunk belongs to (number of passes so far - 1).
    int frameIndex() const { return m_frameCount - 1; }
    // header() followed by chunk(): the frame file.
    QByteArray frameFile() const;
    // The search cursor: a byte offset, right behind the marker found last.
    qsizetype cursor() const { return m_animIndex; }

  private:
    QByteArray m_contents;
    QByteArray m_header;
    qsizetype m_chunkStart = 0;
    qsizetype m_chunkSize = 0;
    qsizetype m_animIndex = 0;
    qsizetype m_lastMarker = -1; // L
    int m_frameCount = 0;
};

struct Frame {
    QByteArray bytes; // header + chunk
    FrameFields fields;
};

struct Result {
    bool ok = true; // false: a chunk was too short (frames made up to then are kept)
    QList<Frame> frames;
};

// The whole cut in one call.
Result split(const QByteArray &contents);

} // namespace GifSplit
