// The sound loader (whole 1024-byte chunks, spaces trimmed at both ends, a missing file created)
// and the program's own sound files: the two answer sounds and the eight tunes.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <unistd.h>

#include "platform/apppaths.h"
#include "platform/sound/geluid.h"
#include "platformsupport.h"

namespace {

QByteArray pattern(int n) {
    // Every byte value but the space, so that only the filler and real spaces can be trimmed.
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) {
        // 7 and 256 share no factor, so the values run 1, 8, 15 and so on through all 256 before
        // they repeat. At i = 41 the sum is 288, which wraps to 32, the space, and '!' takes its
        // place.
        char c = char((i * 7 + 1) % 256);
        b[i] = c == ' ' ? '!' : c;
    }
    return b;
}

// A file that cannot be opened gives the same empty array as an empty file, so callers that need
// the difference must check for existence or emptiness themselves.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The fields stay 0 and the samples empty when the header is not recognised. With more than one
// channel the samples are interleaved, as they lie in the file.
struct Wav {
    int rate = 0, channels = 0, bits = 0, format = 0;
    QVector<qint16> samples;
};

// Steps over the 12-byte RIFF header and then from chunk to chunk by the length each one declares,
// taking "fmt " and "data" and passing over other ids. Samples are read as 16-bit whatever the
// file declares, so the caller has to check bits.
Wav parseWav(const QByteArray &b) {
    Wav w;
    if (b.size() < 12 || !b.startsWith("RIFF") || b.mid(8, 4) != "WAVE")
        return w;
    for (qsizetype pos = 12; pos + 8 <= b.size();) {
        const QByteArray id = b.mid(pos, 4);
        const quint32 len = qFromLittleEndian<quint32>(b.constData() + pos + 4);
        const char *d = b.constData() + pos + 8;
        if (id == "fmt ") {
            w.format = qFromLittleEndian<quint16>(d);
            w.channels = qFromLittleEndian<quint16>(d + 2);
            w.rate = int(qFromLittleEndian<quint32>(d + 4));
            w.bits = qFromLittleEndian<quint16>(d + 14);
        } else if (id == "data") {
            // Stops at the declared length or the end of the file, whichever comes first, and
            // takes whole pairs of bytes: an odd last byte is left out.
            for (quint32 i = 0; i + 1 < len && pos + 8 + i + 1 < quint32(b.size()); i += 2)
                w.samples.append(qFromLittleEndian<qint16>(d + i));
        }
        // RIFF chunks are padded to an even length and the pad byte is not counted in len: a
        // length of 5 moves on 8 + 5 + 1 = 14 bytes.
        pos += 8 + len + (len & 1);
    }
    return w;
}

// Zero crossings per second over [from, to) seconds: a rough pitch.
double crossingRate(const Wav &w, double from, double to) {
    // The end is cut to the samples there are, and the division below uses the cut window, so a
    // sound shorter than the asked time still gives a fair rate.
    const int a = int(from * w.rate), b = std::min<int>(int(to * w.rate), w.samples.size());
    int n = 0;
    for (int i = a + 1; i < b; ++i)
        if ((w.samples[i - 1] < 0) != (w.samples[i] < 0))
            ++n;
    // A full wave crosses zero twice, hence the 2: 60 crossings in 0.06 seconds give 500 waves per
    // second.
    return n / (2.0 * (b - a) / w.rate);
}

// What the tests need of a Standard MIDI File: its playing time and which channels play and with
// which programs.
struct Midi {
    // Set as the last step of parseMidi. While it is false the other fields may be half filled, so
    // check it first.
    bool ok = false;
    int format = -1;
    double seconds = 0;
    QSet<int> noteChannels;
    QSet<int> programs;
    int notes = 0;
};

// Reads a variable-length number, seven bits per byte, high bit set while more follow, and leaves
// i just past it. The bytes 0x81 0x48 give 1 * 128 + 72 = 200. At the end of the data it returns
// what it has so far.
quint32 vlq(const QByteArray &d, qsizetype &i) {
    quint32 v = 0;
    while (i < d.size()) {
        const quint8 b = quint8(d[i++]);
        v = (v << 7) | (b & 0x7f);
        if (!(b & 0x80))
            break;
    }
    return v;
}

// Works in two passes. The tracks are read one after another, gathering notes, programs, tempo
// changes and the last tick; only then are ticks turned into time, because a tempo change found in
// one track holds for the others too.
Midi parseMidi(const QByteArray &d) {
    Midi m;
    if (d.size() < 14 || !d.startsWith("MThd"))
        return m;
    m.format = qFromBigEndian<quint16>(d.constData() + 8);
    const int tracks = qFromBigEndian<quint16>(d.constData() + 10);
    const int ppq = qFromBigEndian<quint16>(d.constData() + 12);
    // With the high bit set, this header field counts in time-code frames instead of ticks per
    // quarter note, and the sums below would not hold.
    if (ppq <= 0 || (ppq & 0x8000))
        return m;
    QList<QPair<quint32, quint32>> tempos; // tick, microseconds per quarter
    quint32 endTick = 0;
    qsizetype pos = 14;
    for (int t = 0; t < tracks; ++t) {
        if (pos + 8 > d.size() || d.mid(pos, 4) != "MTrk")
            return m;
        const quint32 len = qFromBigEndian<quint32>(d.constData() + pos + 4);
        const QByteArray tr = d.mid(pos + 8, len);
        pos += 8 + len;
        qsizetype i = 0;
        // Ticks and running status start afresh in each track, since the tracks play side by side.
        quint32 tick = 0;
        quint8 running = 0;
        while (i < tr.size()) {
            tick += vlq(tr, i);
            if (i >= tr.size())
                return m;
            quint8 st = quint8(tr[i]);
            // A meta event is a type, a length and that many bytes. Type 0x51 holds the tempo as
            // three bytes, high byte first: 07 A1 20 is 500000 microseconds per quarter note.
            if (st == 0xff) {
                const quint8 type = quint8(tr[i + 1]);
                i += 2;
                const quint32 l = vlq(tr, i);
                if (type == 0x51 && l == 3)
                    tempos.append({tick, (quint32(quint8(tr[i])) << 16) | (quint32(quint8(tr[i + 1])) << 8) |
                                             quint8(tr[i + 2])});
                i += l;
                continue;
            }
            // Without the high bit this byte is already the event's first data byte and the
            // previous status still applies, so i stays where it is.
            if (st & 0x80) {
                running = st;
                ++i;
            }
            const int kind = running & 0xf0, ch = running & 0x0f;
            // Program change and channel pressure carry one data byte, the other channel events
            // two. A wrong step here would make the next delta time start in the middle of an
            // event.
            if (kind == 0xc0 || kind == 0xd0) {
                if (kind == 0xc0)
                    m.programs.insert(quint8(tr[i]));
                i += 1;
            } else {
                // A note-on with velocity 0 is a note-off, so it does not count as a note.
                if (kind == 0x90 && quint8(tr[i + 1]) > 0) {
                    m.noteChannels.insert(ch);
                    ++m.notes;
                }
                i += 2;
            }
        }
        // The longest track decides the playing time.
        endTick = std::max(endTick, tick);
    }
    // Sorts by tick first. The changes may come from several tracks, and the unsigned subtraction
    // below needs ticks that do not go back.
    std::sort(tempos.begin(), tempos.end());
    double us = 0;
    // 500000 microseconds per quarter note is the MIDI default until a tempo is set.
    quint32 lastTick = 0, tempo = 500000;
    for (const auto &tp : tempos) {
        // The stretch up to a change is played at the tempo before it: 960 ticks at 480 per
        // quarter and 500000 microseconds make one second. Going to double first matters, as 10000
        // ticks times 500000 no longer fits in 32 bits.
        us += double(tp.first - lastTick) * tempo / ppq;
        lastTick = tp.first;
        tempo = tp.second;
    }
    us += double(endTick - lastTick) * tempo / ppq;
    m.seconds = us / 1e6;
    m.ok = true;
    return m;
}

} // namespace

class TstGeluid : public QObject {
    Q_OBJECT
    QTemporaryDir root;
    QString geluidDir() const { return root.path() + QStringLiteral("/Geluid"); }
    // The program folder the sounds are loaded from.
    AppPaths::Layout layout = AppPaths::Layout::Portable;
    // Reads the layout at each call, so a test can switch it before loading.
    QByteArray load(const QString &name) const {
        return Geluid::LaadGeluid(name, AppPaths::ProgramFolder(root.path(), layout));
    }

  private Q_SLOTS:
    // Qt Test runs this before each data row. The temporary folder itself is removed too and
    // mkpath makes it again; the layout is put back because missingFile changes it.
    void init() {
        QDir(root.path()).removeRecursively();
        QDir().mkpath(geluidDir());
        layout = AppPaths::Layout::Portable;
    }

    void chunksAndTrimming_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QByteArray>("held");
        QTest::newRow("size 0") << QByteArray() << QByteArray();
        QTest::newRow("size 1") << pattern(1) << pattern(1);
        QTest::newRow("size 1023") << pattern(1023) << pattern(1023);
        QTest::newRow("size 1024") << pattern(1024) << pattern(1024);
        QTest::newRow("size 1025") << pattern(1025) << pattern(1025);
        QTest::newRow("size 3000") << pattern(3000) << pattern(3000);
        QTest::newRow("trailing spaces") << QByteArray("RIFFdata   ") << QByteArray("RIFFdata");
        QTest::newRow("leading spaces") << QByteArray("   RIFFdata") << QByteArray("RIFFdata");
        QTest::newRow("spaces inside kept") << QByteArray("ab  cd") << QByteArray("ab  cd");
        QTest::newRow("only spaces") << QByteArray(5, ' ') << QByteArray();
        // The length is given because the text holds zero bytes, at which the array would
        // otherwise end. Only spaces may be trimmed, not other white space.
        QTest::newRow("zero bytes and tabs kept")
            << QByteArray("\0\tab\n\0", 6) << QByteArray("\0\tab\n\0", 6);
        QTest::newRow("1024 bytes then spaces") << pattern(1024) + QByteArray(40, ' ') << pattern(1024);
        // The spaces fill bytes 1020 to 1029, four before the chunk end at 1024 and six after it.
        // Trimming each chunk by itself would lose them; only the ends of the whole may be
        // trimmed.
        QTest::newRow("spaces across a chunk end") << QByteArray(1020, 'x') + QByteArray(10, ' ') + "y"
                                                   << QByteArray(1020, 'x') + QByteArray(10, ' ') + "y";
    }
    void chunksAndTrimming() {
        QFETCH(QByteArray, file);
        QFETCH(QByteArray, held);
        QFile f(geluidDir() + QStringLiteral("/goed.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        // Closed before loading, so that the buffered bytes are on disk.
        f.close();
        QCOMPARE(load(QStringLiteral("goed.wav")), held);
        QCOMPARE(readAll(f.fileName()), file); // the file itself is left alone
    }

    // A missing sound is made as an empty file only where writing is allowed: in a program folder
    // the player owns, never in an installed one (nor in one the player cannot write, which
    // only an unprivileged run can show).
    void missingFile_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<bool>("created");
        QTest::newRow("program folder of the player") << false << false << true;
        QTest::newRow("installed") << true << false << false;
        QTest::newRow("read-only program folder") << false << true << false;
    }
    void missingFile() {
        QFETCH(bool, installed);
        QFETCH(bool, readOnly);
        QFETCH(bool, created);
        if (readOnly && ::geteuid() == 0)
            QSKIP("root writes in a read-only folder");
        layout = installed ? AppPaths::Layout::Installed : AppPaths::Layout::Portable;
        // The execute bit stays, so the folder can still be entered and only writing is refused.
        if (readOnly)
            QFile::setPermissions(geluidDir(), QFile::ReadOwner | QFile::ExeOwner);
        const QString path = geluidDir() + QStringLiteral("/fout.wav");
        QVERIFY(!QFile::exists(path));
        QCOMPARE(load(QStringLiteral("fout.wav")), QByteArray());
        // Writing is allowed again before the checks below, which may leave the function, so that
        // the next init can empty the folder.
        QFile::setPermissions(geluidDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(QFile::exists(path), created);
        if (created)
            QCOMPARE(QFileInfo(path).size(), 0);
    }

    void missingFolderGivesEmptyAndCreatesNothing() {
        QVERIFY(QDir(geluidDir()).removeRecursively());
        QCOMPARE(load(QStringLiteral("goed.wav")), QByteArray());
        QVERIFY(!QFileInfo::exists(geluidDir()));
    }

    void unreadableGivesEmpty_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder where the file goes") << "dir";
        QTest::newRow("a link to nowhere") << "dangling";
    }
    void unreadableGivesEmpty() {
        QFETCH(QString, kind);
        const QString path = geluidDir() + QStringLiteral("/goed.wav");
        // Nothing exists here, so the link looks like a missing file to an existence check, while
        // opening it for writing would make this file outside the sound folder.
        const QString target = root.path() + QStringLiteral("/elders.wav");
        if (kind == QLatin1String("dir"))
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(QFile::link(target, path));
        QCOMPARE(load(QStringLiteral("goed.wav")), QByteArray());
        // A link is not followed to make a file somewhere else.
        QVERIFY(!QFileInfo::exists(target));
    }

    // The built program folder's own sounds.
    void ourSoundsLoadWhole_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("goed") << "goed.wav";
        QTest::newRow("fout") << "fout.wav";
    }
    void ourSoundsLoadWhole() {
        QFETCH(QString, name);
        const QByteArray file = readAll(builtAppDir() + QStringLiteral("/Geluid/") + name);
        // Needed before the comparison: a missing file reads as empty and loads as empty, and the
        // two would match.
        QVERIFY(!file.isEmpty());
        QCOMPARE(Geluid::LaadGeluid(name, AppPaths::ProgramFolder(builtAppDir())), file);

        const Wav w = parseWav(file);
        QCOMPARE(w.format, 1);
        QCOMPARE(w.bits, 16);
        QVERIFY(w.channels >= 1);
        // Interleaved samples are divided by the channels first: 44100 values in two channels at
        // 44100 per second last half a second.
        const double seconds = double(w.samples.size()) / w.channels / w.rate;
        QVERIFY2(seconds > 0.2 && seconds < 1.0, qPrintable(QString::number(seconds)));
        // firstSound stays -1 for a sound that is all zeros, which the check below refuses. Its
        // limit, rate / 200, is 5 milliseconds of one channel: 220 samples at 44100.
        int peak = 0, firstSound = -1;
        for (int i = 0; i < w.samples.size(); ++i) {
            peak = std::max(peak, std::abs(int(w.samples[i])));
            if (firstSound < 0 && w.samples[i] != 0)
                firstSound = i;
        }
        // Loud enough to hear, yet below full scale, where a wave would be clipped.
        QVERIFY(peak > 8000 && peak < 32767);
        // The sound starts at once: no silence in front of it.
        QVERIFY(firstSound >= 0 && firstSound < w.rate / 200);
        if (name == QLatin1String("goed.wav")) {
            // Bright and rising.
            QVERIFY(crossingRate(w, 0.0, 0.06) > 800);
            QVERIFY(crossingRate(w, 0.25, 0.35) > crossingRate(w, 0.0, 0.06));
        } else {
            // Low.
            QVERIFY(crossingRate(w, 0.0, 0.5) < 400);
        }
    }

    void ourTunes_data() {
        QTest::addColumn<QString>("name");
        for (const char *n : {"cooleys.mid", "wilucome.mid", "ballet.mid", "highreel.mid", "furelise2.mid",
                              "duits.mid", "singingrain.mid", "pipeswed.mid"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void ourTunes() {
        QFETCH(QString, name);
        // A missing tune reads as empty, which leaves ok false.
        const Midi m = parseMidi(readAll(builtAppDir() + QStringLiteral("/Geluid/") + name));
        QVERIFY(m.ok);
        QCOMPARE(m.format, 1);
        QVERIFY2(m.seconds >= 30 && m.seconds <= 90, qPrintable(QString::number(m.seconds)));
        // A melody and an accompaniment, each with its instrument.
        QVERIFY(m.noteChannels.size() >= 2);
        QVERIFY(!m.programs.isEmpty());
        QVERIFY(m.notes > 150);
    }
};

QTEST_GUILESS_MAIN(TstGeluid)
#include "tst_geluid.moc"
