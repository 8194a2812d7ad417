// Opening SDL's audio: without a usable device it falls back to the dummy driver, quietly, and
// the sound output and the player then behave as usual, only silently.
#include <QDir>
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
    void cleanup() { SdlAudio::close(); }

    void fallsBackToDummyQuietly_data() {
        QTest::addColumn<QByteArray>("driver");
        QTest::newRow("unknown driver") << QByteArray("nosuchdriver");
        QTest::newRow("ALSA without a card") << QByteArray("alsa");
    }
    void fallsBackToDummyQuietly() {
        QFETCH(QByteArray, driver);
        qputenv("SDL_AUDIODRIVER", driver);
        bool opened = false;
        const QByteArray said = stderrOf([&] { opened = SdlAudio::open(); });
        QVERIFY(opened);
        const QString current = QString::fromLatin1(SDL_GetCurrentAudioDriver());
        if (current == QString::fromLatin1(driver))
            QSKIP("this machine has a sound card");
        QCOMPARE(current, QStringLiteral("dummy"));
        QVERIFY2(said.isEmpty(), said.constData());
        QCOMPARE(SdlAudio::frequency(), 44100);
        QVERIFY(SdlAudio::bufferMs() > 0 && SdlAudio::bufferMs() < 30);

        // Everything works on, silently.
        SdlMediaPlayer player;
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
        SdlAudio::setReleaseDelay(50);
        QVERIFY(SdlAudio::open());
        QCOMPARE(QString::fromLatin1(SDL_GetCurrentAudioDriver()), QStringLiteral("dummy"));

        QVERIFY(QDir().rmdir(out));
        QTRY_COMPARE(SdlAudio::frequency(), 0); // given back when idle
        QVERIFY(SdlAudio::open());
        QCOMPARE(QString::fromLatin1(SDL_GetCurrentAudioDriver()), QStringLiteral("disk"));
        SdlAudio::setReleaseDelay(10000);
        qunsetenv("SDL_DISKAUDIOFILE");
    }

    void reopensAfterClose() {
        qputenv("SDL_AUDIODRIVER", "dummy");
        QVERIFY(SdlAudio::open());
        SdlMediaPlayer player;
        player.setFileName(builtAppDir() + QStringLiteral("/Geluid/duits.mid"));
        SdlAudio::close();
        QCOMPARE(SdlAudio::frequency(), 0);
        QCOMPARE(player.playState(), 0);
        // The player loads its tune again for the new device.
        player.play();
        QCOMPARE(player.playState(), 2);
        player.setNumeric(1030, 20);
        QCOMPARE(player.numeric(1030), 20);
        QCOMPARE(player.playState(), 2); // the setting changes nothing
        player.stop();
    }
};

QTEST_GUILESS_MAIN(TstSdlAudio)
#include "tst_sdlaudio.moc"
