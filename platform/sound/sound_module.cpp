// The entry point of the sound module (libtarvik_sound.so): the SDL back-end and the audio
// libraries it brings, loaded by the program on the first sound (platform/sound/sound_lazy.cpp).
#include "platform/sound/sdlsound.h"
#include "platform/sound/soundmodule.h"

namespace {
// The audio device, and the output and the player that share it; they go first, the device
// last, closing SDL's audio.
class SdlDevices : public SoundBackend::Devices {
  public:
    SoundOut &sound() override { return m_sound; }
    MediaPlayer &player() override { return m_player; }

  private:
    SdlAudio m_audio;
    SdlSoundOut m_sound{m_audio};
    SdlMediaPlayer m_player{m_audio};
};
} // namespace

extern "C" {
TARVIK_SOUND_EXPORT SoundBackend::Devices *tarvik_sound_make() {
    return new SdlDevices;
}
}
