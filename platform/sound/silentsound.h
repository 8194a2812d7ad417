/*
 * Gives the sound interfaces bodies that do nothing, for running without audio; the device pair
 * owns both and hands them out by reference, valid while it lives.
 */
#pragma once
// A sound output and a media player that accept everything and make no sound.
#include "platform/sound/soundbackend.h"
#include "platform/sound/soundout.h"

class SilentSound : public SoundOut {
  public:
    void playMemory(const QByteArray &) override {}
};

class SilentPlayer : public MediaPlayer {
  public:
    void setFileName(const QString &) override {}
    // Stays Stopped even after play(), so a caller never sees a tune running.
    int playState() override { return Stopped; }
    void play() override {}
    void stop() override {}
    void setDucked(bool) override {}
    void setNumeric(int, int) override {}
};

class SilentDevices : public SoundBackend::Devices {
  public:
    SoundOut &sound() override { return m_sound; }
    MediaPlayer &player() override { return m_player; }

  private:
    SilentSound m_sound;
    SilentPlayer m_player;
};
