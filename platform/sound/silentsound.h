#pragma once
// A sound output and a media player that accept everything and make no sound.
#include "platform/sound/soundout.h"

class SilentSound : public SoundOut {
  public:
    void playMemory(const QByteArray &) override {}
};

class SilentPlayer : public MediaPlayer {
  public:
    void setFileName(const QString &) override {}
    int playState() override { return Stopped; }
    void play() override {}
    void stop() override {}
    void setNumeric(int, int) override {}
};
