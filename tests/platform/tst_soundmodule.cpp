// The program's sound devices: SDL and FluidSynth come in with the sound module on the first use
// of a device, not when the program starts, and the devices then play for real.
#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "platform/sound/soundbackend.h"
#include "platformsupport.h"

class TstSoundModule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void loadedOnFirstUseAndPlays() {
        const QString tune = qEnvironmentVariable("TARVIK_APP_DIR") + QStringLiteral("/Geluid/cooleys.mid");
        QVERIFY2(QFile::exists(tune), qPrintable(tune));
        const std::unique_ptr<SoundBackend::Devices> audio = SoundBackend::make();
        QVERIFY(!libraryMapped("libSDL2-2.0.so"));
        QVERIFY(!libraryMapped("libfluidsynth.so"));
        audio->player().setFileName(tune);
        audio->player().play();
        QVERIFY(libraryMapped("libtarvik_sound.so"));
        QVERIFY(libraryMapped("libSDL2-2.0.so"));
        QVERIFY(libraryMapped("libfluidsynth.so"));
        // The real player: the tune plays (the silent stand-in would say stopped).
        QCOMPARE(audio->player().playState(), int(MediaPlayer::Playing));
        audio->player().stop();
        QCOMPARE(audio->player().playState(), int(MediaPlayer::Stopped));
        // A broken sound plays nothing and returns.
        audio->sound().playMemory(QByteArray("RIFF not a wave"));
    }
};

QTEST_GUILESS_MAIN(TstSoundModule)
#include "tst_soundmodule.moc"
