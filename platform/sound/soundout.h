#pragma once
#include <QByteArray>

// Plays a WAV image held in memory and returns when it has finished. Never fails its caller:
// an empty or broken image plays nothing.
class SoundOut {
  public:
    virtual ~SoundOut() = default;
    virtual void playMemory(const QByteArray &wav) = 0;
};

// The media player of the background music: set the file, read the play state (0 stopped,
// 2 playing, anything else neither), play, stop, turn the music down (while read-aloud speaks)
// and up again, and a numeric setting kept without effect.
class MediaPlayer {
  public:
    // Play states; a player may report others, which are neither.
    enum PlayState { Stopped = 0, Playing = 2 };
    virtual ~MediaPlayer() = default;
    virtual void setFileName(const QString &path) = 0;
    virtual int playState() = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    // Down to a quarter of its level while ducked, back to it after; kept for a tune played later.
    virtual void setDucked(bool ducked) = 0;
    virtual void setNumeric(int id, int value) = 0;
};
