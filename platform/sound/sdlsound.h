#pragma once
// The sound output and the media player on SDL2_mixer.
#include <QHash>
#include <QString>
#include <memory>

#include "platform/sound/soundout.h"

// SDL's audio device, opened once on first use with a small buffer. Without a usable device it
// falls back to SDL's dummy driver, so everything behaves the same, only silently.
namespace SdlAudio {
// Opens the device when not yet tried; true when audio (real or dummy) is open.
bool open();
// Stops all sound and closes the device and SDL's audio; open() may be called again later.
void close();
// The device's sample rate and buffer length in sample frames (0 when closed).
int frequency();
int bufferFrames();
// Milliseconds one device buffer lasts.
double bufferMs();
// How long the device stays open without any sound before it is given back (10 s).
void setReleaseDelay(int ms);
} // namespace SdlAudio

// Plays a WAV image held in memory on a free mixer channel and waits until it has been handed to
// the device, at most a few seconds past the sound's own length. An empty or damaged image plays
// nothing and returns at once.
class SdlSoundOut : public SoundOut {
  public:
    void playMemory(const QByteArray &wav) override;
};

// The background music on the mixer's music channel. MIDI tunes go through one FluidSynth
// synthesizer of our own (General MIDI soundfont, set up for small tunes) fed through the
// mixer's music hook; other formats through SDL_mixer's decoders. A tune that is missing or
// cannot be read gives no music and play state 0.
class SdlMediaPlayer : public MediaPlayer {
  public:
    SdlMediaPlayer();
    ~SdlMediaPlayer() override;
    void setFileName(const QString &path) override;
    int playState() override;
    void play() override;
    void stop() override;
    void setNumeric(int id, int value) override;

    QString fileName() const { return m_path; }
    // The last value set for id (kept, without effect), or -1.
    int numeric(int id) const { return m_numeric.value(id, -1); }

  private:
    struct Music;
    std::unique_ptr<Music> m_music;
    QString m_path;
    QHash<int, int> m_numeric;
};
