// Cutting an animated GIF into frame files: exact bytes, delays, positions, and the ends of
// the buffer.
#include <QTest>

#include "core/animation/gifsplit.h"
#include "gifcases.h"

using GifSplit::GifSplitter;

// Checks the cutter in two ways: whole, through GifSplit::split(), and pass by pass, through
// GifSplitter. Hand-made buffers then probe the shortest chunks that still make a frame, and
// readFields() is tried on its own.
class TstGifSplit : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void frames_data() { GifCases::addRows(); }
    void frames() {
        QFETCH(QByteArray, gif);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QList<int>, delays);
        QFETCH(QList<QPoint>, offsets);

        const GifSplit::Result r = GifSplit::split(gif);
        QVERIFY(r.ok);
        // The counts are compared first, and a failed QCOMPARE leaves the test, so the loop cannot
        // index past the end of r.frames.
        QCOMPARE(r.frames.size(), frames.size());
        for (int k = 0; k < frames.size(); ++k) {
            // Compared as spaced hex, so that a failure shows readable bytes.
            QCOMPARE(r.frames[k].bytes.toHex(' '), frames[k].toHex(' '));
            QCOMPARE(r.frames[k].fields.delayMs, delays[k]);
            QCOMPARE(QPoint(r.frames[k].fields.left, r.frames[k].fields.top), offsets[k]);
        }
    }

    // The step-by-step cutter: cursor and pass count as the board sees them.
    void passes() {
        // The counts below hold for three frames only, so this case has to stay first in the list.
        const GifCases::Case c = GifCases::all().first(); // three full frames
        const qsizetype m1 = c.gif.indexOf(QByteArray(GifSplit::frameMarker, 3));
        GifSplitter s(c.gif);
        // The header takes the first two marker bytes with it, and the chunk starts at the third.
        // With markers at 20 and 50, the header is bytes 0 to 21, the first chunk is bytes 22 to
        // 51, and the cursor moves from 23 to 53.
        QCOMPARE(s.header(), c.gif.left(m1 + 2));
        QCOMPARE(s.cursor(), m1 + 3);
        QVERIFY(s.searchPass());
        QCOMPARE(s.frameIndex(), 0);
        const qsizetype m2 = c.gif.indexOf(QByteArray(GifSplit::frameMarker, 3), m1 + 3);
        QCOMPARE(s.chunk().toByteArray(), c.gif.mid(m1 + 2, m2 - m1));
        QCOMPARE(s.cursor(), m2 + 3);
        QVERIFY(s.searchPass());
        QCOMPARE(s.frameIndex(), 1);
        // No marker follows the third frame, so the pass finds nothing, yet the index has already
        // moved to 2. lastFrame() then takes the rest of the buffer as that frame.
        QVERIFY(!s.searchPass());
        QCOMPARE(s.frameIndex(), 2);
        QVERIFY(s.lastFrame());
        QCOMPARE(s.frameIndex(), 2);
        QCOMPARE(s.frameFile(), c.frames[2]);
    }

    // Buffers around the edges: how many frames, and whether a chunk was too short.
    void edges_data() {
        QTest::addColumn<QByteArray>("gif");
        QTest::addColumn<int>("frames");
        QTest::addColumn<bool>("ok");
        // The length is needed because the marker starts with a zero byte; without it the array
        // would be empty.
        const QByteArray m("\x00\x21\xF9", 3);
        QTest::newRow("empty") << QByteArray() << 0 << true;
        QTest::newRow("one byte") << QByteArray("G") << 0 << true;
        QTest::newRow("three bytes") << QByteArray("GIF") << 0 << true;
        QTest::newRow("marker alone") << m << 0 << true;
        // Too few bytes remain after the marker for any chunk. That means no frames, but it is not
        // a failure.
        QTest::newRow("marker and block size") << m + "\x04" << 0 << true;
        // No marker: the one frame is bytes 0 to n - 3, its chunk bytes 1 to n - 3.
        QTest::newRow("no marker, chunk of 1") << QByteArray("GIF8") << 0 << false;
        QTest::newRow("no marker, chunk of 4") << QByteArray("GIF89a0") << 0 << false;
        QTest::newRow("no marker, chunk of 5") << QByteArray("GIF89a01") << 1 << true;
        // First chunk needs 5 bytes (delay), later ones 12 (position too).
        QTest::newRow("first chunk of 3") << QByteArray("AB") + m + m + "xyzxyz" << 0 << false;
        // A chunk between two markers is as long as the distance between their starts: 3 + 2 = 5
        // here, just enough for the delay.
        QTest::newRow("first chunk of 5")
            << QByteArray("AB") + m + "ab" + m + QByteArray(20, 'x') << 2 << true;
        QTest::newRow("second chunk of 11")
            << QByteArray("AB") + m + "abcd" + m + QByteArray(8, 'q') + m + "zzzz" << 1 << false;
        // 3 + 9 = 12 bytes just reach the position fields. The closing marker has nothing usable
        // behind it and adds no frame.
        QTest::newRow("second chunk of 12")
            << QByteArray("AB") + m + "abcd" + m + QByteArray(9, 'q') + m + "\x04" << 2 << true;
        QTest::newRow("last chunk of 1") << QByteArray("AB") + m + "abcdefgh" + m + "zz" << 1 << false;
        // The last chunk is the marker's third byte plus the tail without its final two bytes: 1 +
        // 13 - 2 = 12.
        QTest::newRow("last chunk of 12")
            << QByteArray("AB") + m + "abcdefgh" + m + QByteArray(13, 'z') << 2 << true;
        QTest::newRow("markers back to back") << m + m + m + m << 0 << false;
        // The marker starts at the second zero, so a search that skipped both zeros after the
        // first mismatch would miss it.
        QTest::newRow("overlapping 00 00 21 F9")
            << QByteArray("\x00\x00\x21\xF9\x04\x00\x0A\x00\x00\x00", 10) << 1 << true;
    }
    void edges() {
        QFETCH(QByteArray, gif);
        QFETCH(int, frames);
        QFETCH(bool, ok);
        const GifSplit::Result r = GifSplit::split(gif);
        QCOMPARE(r.frames.size(), frames);
        QCOMPARE(r.ok, ok);
        for (const GifSplit::Frame &f : r.frames)
            QVERIFY(f.bytes.size() <= gif.size());
    }

    // Delay and position bytes are little-endian and unsigned.
    void fields() {
        // The delay sits at bytes 3 and 4, left at 8 and 9, top at 10 and 11. FF FF is 65535
        // hundredths of a second, or 655350 ms; FE FF read as signed would be -2.
        const QByteArray chunk("\xF9\x04\x00\xFF\xFF\x00\x00\x2C\x34\x12\xFE\xFF", 12);
        const auto f = GifSplit::readFields(chunk, true);
        QVERIFY(f);
        QCOMPARE(f->delayMs, 655350);
        QCOMPARE(f->left, 0x1234);
        QCOMPARE(f->top, 0xFFFE);
        // The flag asks for the position as well, which raises the shortest accepted chunk from 5
        // bytes to 12.
        QVERIFY(GifSplit::readFields(chunk.left(5), false));
        QVERIFY(!GifSplit::readFields(chunk.left(4), false));
        QVERIFY(!GifSplit::readFields(chunk.left(11), true));
    }
};

QTEST_GUILESS_MAIN(TstGifSplit)
#include "tst_gifsplit.moc"
