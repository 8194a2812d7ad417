#pragma once
// The sound output and the media player on SDL2_mixer, and the audio device they share.
#include <QString>
#include <memory>

#include "platform/sound/soundout.h"

// SDL's audio device, opened on first use with a small buffer. Without a usable device it
// falls back to SDL's dummy driver, so everything behaves the same, only silently. The answer
// sounds' output and the music player share one; it is made before them, goes after them and
// closes the device as it goes.
// SDL's audio, SDL_mixer and the mixer's music hook exist once in a process, so only one
// SdlAudio may have the device open at a time: while another has it, open() fails (that object
// stays silent) and says so, once, as a warning of tarvik.sound.
class SdlAudio {
  public:
    // After releaseDelayMs without any sound the open device is given back (the next sound opens
    // it again).
    explicit SdlAudio(int releaseDelayMs = 10000);
    ~SdlAudio();
    SdlAudio(const SdlAudio &) = delete;
    SdlAudio &operator=(const SdlAudio &) = delete;

    // Opens the device when not yet tried; true when audio (real or dummy) is open.
    bool open();
    // Stops all sound and closes the device and SDL's audio; open() may be called again later.
    void close();
    // The device's sample rate and buffer length in sample frames (0 when closed).
    int frequency() const;
    int bufferFrames() const;
    // Milliseconds one device buffer lasts.
    double bufferMs() const;

  private:
    friend class SdlSoundOut;
    friend class SdlMediaPlayer;
    struct Device;
    std::unique_ptr<Device> d;
};

// Plays a WAV image held in memory on a free mixer channel and waits until it has been handed to
// the device, at most a few seconds past the sound's own length. An empty or damaged image plays
// nothing and returns at once.
class SdlSoundOut : public SoundOut {
  public:
    // The device must outlive the output.
    explicit SdlSoundOut(SdlAudio &audio) : m_audio(audio) {}
    void playMemory(const QByteArray &wav) override;

  private:
    SdlAudio &m_audio;
};

// The background music on the mixer's music channel. MIDI tunes go through one FluidSynth
// synthesizer of our own (General MIDI soundfont, set up for small tunes) fed through the
// mixer's music hook; other formats through SDL_mixer's decoders. A tune that is missing or
// cannot be read gives no music and play state 0.
class SdlMediaPlayer : public MediaPlayer {
  public:
    // The device must outlive the player.
    explicit SdlMediaPlayer(SdlAudio &audio);
    ~SdlMediaPlayer() override;
    void setFileName(const QString &path) override;
    int playState() override;
    void play() override;
    void stop() override;
    void setDucked(bool ducked) override;
    // The music's level as the mixer (or, for a MIDI tune, our synthesizer) has it now: 1 at its
    // usual level, a quarter ducked; 0 while the device is closed.
    double musicLevel() const;
    // The setting has no effect on this player.
    void setNumeric(int, int) override {}

  private:
    struct Music;
    SdlAudio &m_audio;
    std::unique_ptr<Music> m_music;
    QString m_path;
};
