#pragma once
// The sound back-end the build chose (TARVIK_SOUND_BACKEND in CMake). "sdl" plays through
// SDL2_mixer: platform/sound/sound_sdl.cpp, built into the module libtarvik_sound.so that
// platform/sound/sound_lazy.cpp loads on the first sound; "silent" (platform/sound/sound_silent.cpp)
// plays nothing.
#include <memory>

#include "platform/sound/soundout.h"

namespace SoundBackend {
// The answer sounds' output and the music player, and what they share (the audio device, which
// opens on first use). Deleting it stops every sound and gives the device back, after the
// players.
class Devices {
  public:
    virtual ~Devices() = default;
    virtual SoundOut &sound() = 0;
    virtual MediaPlayer &player() = 0;
};
// The devices of the back-end; main() makes them once, before the session that uses them, and
// a test makes its own.
std::unique_ptr<Devices> make();
} // namespace SoundBackend
