// Opening SDL's audio: without a usable device it falls back to the dummy driver, quietly, and
// the sound output and the player then behave as usual, only silently. SDL's audio exists once in
// a process: one device has it at a time.
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <SDL.h>
#include <cstdio>
#include <unistd.h>

#include "platform/sound/sdlsound.h"
#include "platformsupport.h"

namespace {
// Runs f with the process's stderr going to a file; returns what was written there.
template <class F> QByteArray stderrOf(F f) {
    QTemporaryFile capture;
    if (!capture.open())
        return "cannot capture";
    std::fflush(stderr);
    const int saved = dup(2);
    dup2(capture.handle(), 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    ::close(saved);
    capture.seek(0);
    return capture.readAll();
}
} // namespace

class TstSdlAudio : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void fallsBackToDummyQuietly_data() {
        QTest::addColumn<QByteArray>("driver");
        QTest::newRow("unknown driver") << QByteArray("nosuchdriver");
        QTest::newRow("ALSA without a card") << QByteArray("alsa");
    }
    void fallsBackToDummyQuietly() {
        QFETCH(QByteArray, driver);
        qputenv("SDL_AUDIODRIVER", driver);
        SdlAudio audio;
        bool opened = false;
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const QByteArray said = stderrOf([&] { opened = audio.open(); });
        QVERIFY(opened);
        const QString current = QString::fromLatin1(SDL_GetCurrentAudioDriver());
        if (current == QString::fromLatin1(driver))
            QSKIP("this machine has a sound card");
        QCOMPARE(current, QStringLiteral("dummy"));
        QVERIFY2(said.isEmpty(), said.constData());
        QCOMPARE(audio.frequency(), 44100);
        QVERIFY(audio.bufferMs() > 0 && audio.bufferMs() < 30);

        // Everything works on, silently.
        SdlMediaPlayer player(audio);
        player.setFileName(builtAppDir() + QStringLiteral("/Geluid/cooleys.mid"));
        player.play();
        QCOMPARE(player.playState(), 2);
        player.stop();
        QCOMPARE(player.playState(), 0);
    }

    // A driver that fails once (its output file cannot be made) and then works: the first
    // opening falls back to the dummy, and once the idle device is given back, the next opening
    // gets the real driver again.
    void realDriverAgainAfterFallback() {
        QTemporaryDir dir;
        const QString out = dir.filePath(QStringLiteral("out.raw"));
        QVERIFY(QDir().mkdir(out)); // a folder where the driver's file must go
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", out.toLocal8Bit());
        SdlAudio audio(50); // given back after 50 ms without a sound
        QVERIFY(audio.open());
        QCOMPARE(QString::fromLatin1(SDL_GetCurrentAudioDriver()), QStringLiteral("dummy"));

        QVERIFY(QDir().rmdir(out));
        QTRY_COMPARE(audio.frequency(), 0); // given back when idle
        QVERIFY(audio.open());
        QCOMPARE(QString::fromLatin1(SDL_GetCurrentAudioDriver()), QStringLiteral("disk"));
        audio.close();
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    void reopensAfterClose() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SdlAudio audio;
        QVERIFY(audio.open());
        SdlMediaPlayer player(audio);
        player.setFileName(builtAppDir() + QStringLiteral("/Geluid/duits.mid"));
        audio.close();
        QCOMPARE(audio.frequency(), 0);
        QCOMPARE(player.playState(), 0);
        // The player loads its tune again for the new device.
        player.play();
        QCOMPARE(player.playState(), 2);
        player.setNumeric(1030, 20);
        QCOMPARE(player.playState(), 2); // the setting changes nothing
        player.stop();
    }

    // While one device has SDL's audio, a second one cannot open: it says so once and stays
    // silent, and its closing leaves the first one playing. Once the first has closed, the
    // second opens.
    void oneDeviceOpenAtATime() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        SdlAudio first;
        QVERIFY(first.open());
        SdlMediaPlayer music(first);
        music.setFileName(builtAppDir() + QStringLiteral("/Geluid/duits.mid"));
        music.play();
        QCOMPARE(music.playState(), 2);

        SdlAudio second;
        QTest::ignoreMessage(QtWarningMsg, "no sound here: another audio device of this program is open");
        QVERIFY(!second.open());
        QCOMPARE(second.frequency(), 0);
        SdlMediaPlayer silent(second);
        silent.setFileName(builtAppDir() + QStringLiteral("/Geluid/cooleys.mid")); // said once only
        silent.play();
        QCOMPARE(silent.playState(), 0);
        second.close();
        QCOMPARE(first.frequency(), 44100);
        QCOMPARE(music.playState(), 2);

        music.stop();
        first.close();
        QVERIFY(second.open());
        QCOMPARE(second.frequency(), 44100);
    }
};

QTEST_GUILESS_MAIN(TstSdlAudio)
#include "tst_sdlaudio.moc"
