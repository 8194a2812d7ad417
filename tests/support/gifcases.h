#pragma once
#include <QTest>
// Small animated GIFs and the frame files the cutter must make of them, stated from the
// blocks that were written: a frame file is the header up to the first extension's 21, then
// the frame's own blocks from the F9 label on, then the next extension's 21; the last frame
// lacks the file's final terminator and trailer.
#include <QList>
#include <QPoint>
#include <QString>

#include "gifbuilder.h"

namespace GifCases {

struct Case {
    QString name;
    QByteArray gif;
    QList<QByteArray> frames;
    QList<int> delays;     // ms, per frame
    QList<QPoint> offsets; // GIF pixels, per frame (frame 1 is never moved)
};

// Four colours, the last black: the colour table ends in a 00 byte, so an extension right
// after it is found by the marker search.
inline QVector<QRgb> palette() {
    return {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(0, 0, 0)};
}

inline QByteArray x21() {
    return QByteArray(1, '\x21');
}

// Frame files of a file whose pieces are: header pieces [0, first), then per frame one
// extension piece and one image piece, then the trailer.
inline QList<QByteArray> framesOf(const GifBuild::Gif &g, int first) {
    QByteArray header;
    for (int i = 0; i < first; ++i)
        header += g.pieces[i];
    const QByteArray kop = header + x21();
    QList<QByteArray> frames;
    const int count = int(g.pieces.size() - first - 1) / 2;
    for (int f = 0; f < count; ++f) {
        const QByteArray own = g.pieces[first + 2 * f].mid(1) + g.pieces[first + 2 * f + 1];
        if (f + 1 < count)
            frames << kop + own + x21();
        else
            frames << kop + own.chopped(1); // the last terminator and the trailer are not copied
    }
    return frames;
}

inline QList<Case> all() {
    using GifBuild::Gif;
    const QVector<QRgb> pal = palette();
    QList<Case> cases;

    {
        Gif g(8, 8, pal);
        g.gce(10).solid(0, 0, 8, 8, 0).gce(20).solid(0, 0, 8, 8, 1).gce(30).solid(0, 0, 8, 8, 2).trailer();
        cases << Case{
            QStringLiteral("three full frames"), g.bytes(), framesOf(g, 1), {100, 200, 300}, {{}, {}, {}}};
    }
    {
        // Positions with both bytes in use; a loop block before the first frame goes into the header.
        Gif g(320, 300, pal);
        g.loop(0)
            .gce(5)
            .solid(0, 0, 320, 300, 0)
            .gce(7)
            .solid(10, 20, 8, 8, 1)
            .gce(9)
            .solid(300, 260, 8, 8, 2)
            .trailer();
        cases << Case{QStringLiteral("frames at an offset"),
                      g.bytes(),
                      framesOf(g, 2),
                      {50, 70, 90},
                      {{}, {10, 20}, {300, 260}}};
    }
    {
        Gif g(8, 8, pal);
        // Full size: Qt fills the rest of a smaller frame with a colour it does not take from a
        // local table, which would make the decoded picture unpredictable.
        g.gce(12)
            .solid(0, 0, 8, 8, 0)
            .gce(12)
            .solid(0, 0, 8, 8, 1, {qRgb(255, 255, 0), qRgb(0, 255, 255)})
            .trailer();
        cases << Case{QStringLiteral("local colour table"), g.bytes(), framesOf(g, 1), {120, 120}, {{}, {}}};
    }
    {
        Gif g(8, 8, pal);
        g.gce(40).solid(0, 0, 8, 8, 1).trailer();
        const QByteArray all = g.bytes();
        cases << Case{QStringLiteral("one extension only"), all, {all.chopped(2)}, {400}, {{}}};
    }
    {
        // No marker at all: the delay comes from bytes 4 and 5, "9a": ('9' + 256 'a') x 10.
        Gif g(8, 8, pal);
        g.solid(0, 0, 8, 8, 2).trailer();
        const QByteArray all = g.bytes();
        cases << Case{
            QStringLiteral("no extension"), all, {all.chopped(2)}, {(0x39 + 256 * 0x61) * 10}, {{}}};
    }
    {
        Gif g(8, 8, pal);
        g.gce(0).solid(0, 0, 8, 8, 0).gce(25).solid(1, 1, 4, 4, 1).trailer();
        cases << Case{QStringLiteral("first delay 0"), g.bytes(), framesOf(g, 1), {0, 250}, {{}, {1, 1}}};
    }
    {
        // The file stops right behind the last marker's label and block size: no last frame.
        Gif g(8, 8, pal);
        g.gce(10).solid(0, 0, 8, 8, 0).gce(20).solid(4, 4, 4, 4, 1).raw(QByteArray("\x21\xF9\x04", 3));
        const QByteArray kop = g.pieces[0] + x21();
        cases << Case{
            QStringLiteral("ends after the last marker"),
            g.bytes(),
            {g.pieces[0] + g.pieces[1] + g.pieces[2] + x21(), kop + g.pieces[3].mid(1) + g.pieces[4] + x21()},
            {100, 200},
            {{}, {4, 4}}};
    }
    {
        // Behind the end code of frame 2's data, inside the same sub-block, stand the marker
        // bytes followed by what reads as an extension and a 4 x 4 image at (5, 6): the cutter
        // takes them for a frame of their own.
        QByteArray hidden("\x00\x21\xF9\x04\x04\x07\x00\x00\x00", 9);
        hidden += QByteArray("\x2C\x05\x00\x06\x00\x04\x00\x04\x00\x00\x02", 11);
        hidden += GifBuild::subBlocks(GifBuild::lzwCodes(QByteArray(16, '\x02'), 2));
        Gif g(12, 12, pal);
        g.gce(10)
            .solid(0, 0, 12, 12, 0)
            .gce(20)
            .solid(0, 0, 12, 12, 1, {}, hidden)
            .gce(30)
            .solid(0, 0, 12, 12, 3)
            .trailer();
        const QByteArray kop = g.pieces[0] + x21();
        const qsizetype at = g.pieces[4].indexOf(hidden); // the hidden marker's 00
        cases << Case{QStringLiteral("marker bytes inside image data"),
                      g.bytes(),
                      {g.pieces[0] + g.pieces[1] + g.pieces[2] + x21(),
                       kop + g.pieces[3].mid(1) + g.pieces[4].left(at + 2),
                       kop + g.pieces[4].mid(at + 2) + x21(),
                       kop + g.pieces[5].mid(1) + g.pieces[6].chopped(1)},
                      {100, 200, 70, 300},
                      {{}, {}, {5, 6}, {}}};
    }
    {
        // "7a": ('7' + 256 'a') x 10.
        Gif g(8, 8, pal, false);
        g.solid(0, 0, 8, 8, 1).trailer();
        const QByteArray all = g.bytes();
        cases << Case{QStringLiteral("GIF87a"), all, {all.chopped(2)}, {(0x37 + 256 * 0x61) * 10}, {{}}};
    }
    {
        // The colour table ends in FF: the first extension is not found and stays, with its
        // image, in the header of every frame.
        const QVector<QRgb> light = {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255), qRgb(255, 255, 255)};
        Gif g(8, 8, light);
        g.gce(10).solid(0, 0, 8, 8, 0).gce(20).solid(0, 0, 8, 8, 1).gce(30).solid(0, 0, 8, 8, 2).trailer();
        const QByteArray kop = g.pieces[0] + g.pieces[1] + g.pieces[2] + x21();
        cases << Case{QStringLiteral("first extension after a light colour table"),
                      g.bytes(),
                      {kop + g.pieces[3].mid(1) + g.pieces[4] + x21(),
                       kop + g.pieces[5].mid(1) + g.pieces[6].chopped(1)},
                      {200, 300},
                      {{}, {}}};
    }
    return cases;
}

} // namespace GifCases

Q_DECLARE_METATYPE(QList<QPoint>)

namespace GifCases {

// The table's rows for a Qt Test _data() function: gif, frames, delays, offsets.
inline void addRows() {
    QTest::addColumn<QByteArray>("gif");
    QTest::addColumn<QList<QByteArray>>("frames");
    QTest::addColumn<QList<int>>("delays");
    QTest::addColumn<QList<QPoint>>("offsets");
    for (const Case &c : all())
        QTest::newRow(qPrintable(c.name)) << c.gif << c.frames << c.delays << c.offsets;
}

} // namespace GifCases
