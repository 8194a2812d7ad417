// The real sound path: SDL2_mixer writing to SDL's disk audio driver, whose output file shows what
// was really played. The disk driver plays in real time, so these tests are few and short.
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <cmath>
#include <memory>

#include "forms/board/frmtarvik.h"
#include "forms/sound/frmmuziek.h"
#include "forms/sound/muziek.h"
#include "platform/sound/sdlsound.h"
#include "testsupport.h"

namespace {

// Counts, in the mixer's thread, the sample frames handed to the device that are not silent, in
// the counter it is given.
void countLoud(void *counter, Uint8 *stream, int len) {
    // Valid only for signed 16-bit stereo, which initTestCase() checks before it installs this
    // function. len is in bytes: 8 bytes are 4 samples, or 2 frames, at i = 0 and i = 2.
    const auto *s = reinterpret_cast<const Sint16 *>(stream);
    // Counted locally and added once at the end, so the shared counter is touched a single time
    // per buffer.
    qint64 loud = 0;
    for (int i = 0; i + 1 < len / 2; i += 2)
        if (s[i] != 0 || s[i + 1] != 0)
            ++loud;
    *static_cast<std::atomic<qint64> *>(counter) += loud;
}

// Picks the 16-bit samples out of a WAV file. The chunk name "data" is followed by a 4-byte length
// and then the samples: with the name at offset 36, the length is at 40 and the samples start at
// 44. Without such a chunk the result is empty.
QVector<qint16> wavSamples(const QByteArray &b) {
    QVector<qint16> out;
    const qsizetype data = b.indexOf("data");
    if (data < 0)
        return out;
    const quint32 len = qFromLittleEndian<quint32>(b.constData() + data + 4);
    for (quint32 i = 0; i + 1 < len; i += 2)
        out.append(qFromLittleEndian<qint16>(b.constData() + data + 8 + i));
    return out;
}

} // namespace

// One audio device is opened for the whole class and shared by the tests. The counter and the
// output file therefore only grow, and each test notes where they stand first and looks at the
// difference.
class TstSdlSound : public QObject {
    Q_OBJECT
    QTemporaryDir tmp;
    QString diskFile;
    // Atomic, because the mixer's thread adds to it while the test reads it.
    std::atomic<qint64> loudFrames{0};
    std::unique_ptr<SdlAudio> audio;
    std::unique_ptr<SdlSoundOut> sound;
    std::unique_ptr<SdlMediaPlayer> player;

    // The stereo frames the disk device has written so far.
    QVector<qint16> written() const {
        // Reads the whole file again at each call; a file that cannot be opened counts as nothing
        // written. The samples are in the machine's own byte order, so they can be copied without
        // conversion.
        QFile f(diskFile);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        const QByteArray b = f.readAll();
        QVector<qint16> s(b.size() / 2);
        memcpy(s.data(), b.constData(), size_t(s.size()) * 2);
        return s;
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(tmp.isValid());
        diskFile = tmp.filePath(QStringLiteral("device.raw"));
        // SDL reads both variables when the device is opened, so they must be set before open().
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(diskFile));
        audio = std::make_unique<SdlAudio>();
        QVERIFY(audio->open());
        // Makes sure that no real sound device was picked, as then there would be no file to
        // examine.
        QCOMPARE(QString::fromLatin1(SDL_GetCurrentAudioDriver()), QStringLiteral("disk"));
        int freq = 0, channels = 0;
        Uint16 format = 0;
        Mix_QuerySpec(&freq, &format, &channels);
        // countLoud() and written() take the data as 16-bit stereo frames and would miscount in
        // another format.
        QCOMPARE(format, Uint16(AUDIO_S16SYS));
        QCOMPARE(channels, 2);
        Mix_SetPostMix(&countLoud, &loudFrames);
        sound = std::make_unique<SdlSoundOut>(*audio);
        player = std::make_unique<SdlMediaPlayer>(*audio);
    }
    void cleanupTestCase() {
        // The callback goes first, so that the mixer's thread no longer uses the counter. The
        // sound and the player follow, and the device they were made with goes last.
        Mix_SetPostMix(nullptr, nullptr);
        player.reset();
        sound.reset();
        audio.reset();
    }

    // Proves that answering blocks until the sound is over, and that the device got the right
    // samples. The count and the time are taken at the moment the message box appears, then
    // compared with the WAV file.
    void rightAnswerPlaysGoedToItsEnd() {
        ProgramFolderCopy folder;
        ScriptedDialogs dialogs;
        RecordingLinks links;
        Session session(dialogs, *sound, *player, links, folder.programFolder());
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(folder.path());
        QFile wf(folder.path("Geluid/goed.wav"));
        QVERIFY(wf.open(QIODevice::ReadOnly));
        const QByteArray wav = wf.readAll();
        const QVector<qint16> expected = wavSamples(wav);
        // Guards the comparisons below, which would say nothing if the WAV file had given no
        // samples.
        QVERIFY(expected.size() > 1000);

        {
            ScoreBook book(session.paths);
            ProgressStore progress(folder.path("progress.sqlite"));
            PlayerSettings settings;
            TestBoard board(session, book, progress, settings);
            control<QCheckBox>(board, QStringLiteral("chkGeluid"))->setChecked(true);
            board.rules().setExercise(2, QStringLiteral("9"));
            ui(board).txtAntwoord->setText(QStringLiteral("9"));
            const qint64 before = loudFrames;
            // Two samples make a frame, so this is the frame from which the new sound is searched
            // for in the output.
            const qint64 fileFramesBefore = written().size() / 2;
            // Stays -1 if the box never appears, which the check after the click then reports.
            qint64 loudAtBox = -1, msAtBox = -1;
            QElapsedTimer clock;
            // Runs inside cmdOK_Click() when the box would be shown, so it catches the state at
            // that moment and not after the click has returned.
            dialogs.onShow = [&](const ScriptedDialogs::Shown &s) {
                if (s.title == QLatin1String("PRIMA !")) {
                    loudAtBox = loudFrames - before;
                    msAtBox = clock.elapsed();
                }
            };
            // Started right before the click. The elapsed time is turned into frames at 44100 per
            // second, so 700 ms stand for 30870 frames, and must reach nine tenths of the length
            // of the sound.
            clock.start();
            board.cmdOK_Click();
            QVERIFY(loudAtBox > 0);
            // The check waited for the sound: it lasts about 0.7 s.
            QVERIFY2(msAtBox * 44100 / 1000 >= expected.size() * 9 / 10,
                     qPrintable(QString::number(msAtBox)));
            // Nothing of the sound was left to play when the box appeared.
            QTest::qWait(150);
            // Only frames that are not silent are counted, so a count that stands still means the
            // sound had ended.
            QCOMPARE(loudFrames - before, loudAtBox);
            QVERIFY(loudAtBox >= expected.size() * 9 / 10);

            // The device received the samples of goed.wav, on both channels.
            QTest::qWait(100);
            const QVector<qint16> out = written();
            // The first frame that is not silent on the left channel. Frame f has its left sample
            // at 2 * f and its right one at 2 * f + 1.
            qint64 first = -1;
            for (qint64 f = fileFramesBefore; f < out.size() / 2; ++f)
                if (out[2 * f] != 0) {
                    first = f;
                    break;
                }
            QVERIFY(first >= 0);
            // Skips the near-silent start of the WAV file, so that its first real sample can be
            // laid beside the first one found in the output.
            int w0 = 0;
            while (w0 < expected.size() && std::abs(int(expected[w0])) < 2)
                ++w0;
            int bestErr = INT_MAX;
            // The two starting points are found with different thresholds and may be a few frames
            // apart, so nine alignments are tried and the best one counts.
            for (int shift = -4; shift <= 4; ++shift) {
                int err = 0;
                for (int i = 0; i < expected.size() - w0 - 8; ++i) {
                    const qint64 f = first + shift + i;
                    // An alignment that runs outside the output is ruled out by giving it the
                    // largest possible error.
                    if (f < 0 || 2 * f + 1 >= out.size()) {
                        err = INT_MAX;
                        break;
                    }
                    // Keeps the largest deviation over both channels, so a single wrong sample is
                    // enough to spoil an alignment.
                    err = std::max({err, std::abs(out[2 * f] - expected[w0 + i]),
                                    std::abs(out[2 * f + 1] - expected[w0 + i])});
                }
                bestErr = std::min(bestErr, err);
            }
            QVERIFY2(bestErr <= 2, qPrintable(QString::number(bestErr)));
        }
        QDir::setCurrent(oldCwd);
    }

    void noSoundWhenSwitchedOff() {
        ProgramFolderCopy folder;
        ScriptedDialogs dialogs;
        RecordingLinks links;
        Session session(dialogs, *sound, *player, links, folder.programFolder());
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(folder.path());
        ScoreBook book(session.paths);
        ProgressStore progress(folder.path("progress.sqlite"));
        PlayerSettings settings;
        TestBoard board(session, book, progress, settings);
        QDir::setCurrent(oldCwd);
        control<QCheckBox>(board, QStringLiteral("chkGeluid"))->setChecked(false);
        const qint64 before = loudFrames;
        // The exercise asks for 9: typing 9 is right and typing 4 is wrong, so the sounds of both
        // outcomes are covered.
        for (const char *typed : {"9", "4"}) {
            answerExercise(board, 2, QStringLiteral("9"), QString::fromLatin1(typed));
        }
        QCOMPARE(dialogs.titles().mid(0, 2), (QStringList{"PRIMA !", "OEPS ! FOUT !"}));
        // Gives the mixer's thread time to hand over a sound that was started after all.
        QTest::qWait(60);
        QCOMPARE(loudFrames.load(), before);
    }

    void brokenImagesPlayNothing_data() {
        QTest::addColumn<QByteArray>("image");
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("filler only") << QByteArray(1024, ' ');
        // The length is given because the text contains zero bytes, at which it would otherwise
        // end. These 16 bytes stop right after the name of the format chunk.
        QTest::newRow("header only") << QByteArray("RIFF\x24\0\0\0WAVEfmt ", 16);
        QTest::newRow("not a sound") << QByteArray("hello, world");
    }
    void brokenImagesPlayNothing() {
        QFETCH(QByteArray, image);
        const qint64 before = loudFrames;
        QElapsedTimer clock;
        clock.start();
        sound->playMemory(image);
        // At once: far below the bound for a real sound.
        QVERIFY(clock.elapsed() < 1000);
        QTest::qWait(40);
        QCOMPARE(loudFrames.load(), before);
    }

    // Setting the file name does not start the tune. The state is 2 while it plays and 0
    // otherwise, and the counter shows whether the state agrees with what is heard.
    void tuneSoundsAndStops() {
        const qint64 before = loudFrames;
        player->setFileName(builtAppDir() + QStringLiteral("/Geluid/pipeswed.mid"));
        QCOMPARE(player->playState(), 0);
        player->play();
        QCOMPARE(player->playState(), 2);
        // 4410 frames are a tenth of a second at 44100 per second. The limit of 5 seconds leaves
        // room for a slow start.
        QTRY_VERIFY_WITH_TIMEOUT(loudFrames - before > 4410, 5000);
        QCOMPARE(player->playState(), 2);
        player->stop();
        QCOMPARE(player->playState(), 0);
        // Lets buffers already under way pass before the count is taken that must then stand
        // still.
        QTest::qWait(60);
        const qint64 afterStop = loudFrames;
        QTest::qWait(100);
        QCOMPARE(loudFrames.load(), afterStop);
        // Play starts the current tune again.
        player->play();
        QCOMPARE(player->playState(), 2);
        player->stop();
    }

    // Ducked while read-aloud speaks: the music goes down to a quarter, in the mixer and in the
    // synthesizer of the MIDI tunes, stays down for a tune started meanwhile, and goes back after.
    void duckedMusic() {
        const auto near = [](double a, double b) { return std::abs(a - b) < 1e-3; };
        player->setFileName(builtAppDir() + QStringLiteral("/Geluid/pipeswed.mid"));
        player->play();
        QCOMPARE(player->playState(), 2);
        QVERIFY2(near(player->musicLevel(), 1.0), qPrintable(QString::number(player->musicLevel())));
        // An argument of -1 only asks for the volume. With the mixer's maximum of 128, the normal
        // music volume is 96, and the ducked one below is 24, a quarter of it.
        QCOMPARE(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 3 / 4);
        player->setDucked(true);
        QVERIFY2(near(player->musicLevel(), 0.25), qPrintable(QString::number(player->musicLevel())));
        QCOMPARE(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 3 / 16);
        // Starting again must not bring the level back to 1.0 while the music is still ducked.
        player->stop();
        player->play();
        QVERIFY(near(player->musicLevel(), 0.25));
        player->setDucked(false);
        QVERIFY(near(player->musicLevel(), 1.0));
        QCOMPARE(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 3 / 4);
        player->stop();
    }

    void unplayableTunes_data() {
        QTest::addColumn<QByteArray>("content"); // empty: no file at all
        QTest::newRow("missing") << QByteArray();
        // Empty but not null, which is how the test tells an empty file from no file at all.
        QTest::newRow("empty file") << QByteArray("", 0);
        QTest::newRow("not MIDI") << QByteArray("hello, this is text");
        QTest::newRow("filler only") << QByteArray(1024, ' ');
    }
    // A tune that cannot be played leaves the state at 0, and stopping it afterwards must do no
    // harm.
    void unplayableTunes() {
        QFETCH(QByteArray, content);
        const QString path = tmp.filePath(QStringLiteral("tune.mid"));
        // The rows share one path, so the file of the previous row has to go first.
        QFile::remove(path);
        if (!content.isNull()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        player->setFileName(path);
        player->play();
        QCOMPARE(player->playState(), 0);
        player->stop();
        QCOMPARE(player->playState(), 0);
    }

    // The session knows the right program folder, but the working directory is an empty one. The
    // tune is then not found, which has to pass in silence: no state of playing, no sound and no
    // message box.
    void otherWorkingDirectoryGivesNoMusicAndNoMessage() {
        ScriptedDialogs dialogs;
        RecordingLinks links;
        Session session(dialogs, *sound, *player, links, AppPaths::ProgramFolder(builtAppDir()));
        QTemporaryDir elsewhere;
        const QString oldCwd = QDir::currentPath();
        QDir::setCurrent(elsewhere.path());
        const qint64 before = loudFrames;
        TestApp app(session);
        frmMuziek &form = app.muziek();
        Muziek::StartMuziek(form);
        Muziek::MuziekAanUit(form);
        Muziek::MuziekAanUit(form);
        QCOMPARE(player->playState(), 0);
        QTest::qWait(100);
        QCOMPARE(loudFrames.load(), before);
        QVERIFY(dialogs.shown.isEmpty());
        // The form goes while its session is still there and before the working directory is put
        // back for the rest of the process.
        app.unloadMuziek();
        QDir::setCurrent(oldCwd);
    }
};

QTEST_MAIN(TstSdlSound)
#include "store/playersettings.h"
#include "tst_sdlsound.moc"
