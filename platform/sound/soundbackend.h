#pragma once
// The sound back-end the build chose (TARVIK_SOUND_BACKEND in CMake). "sdl" plays through
// SDL2_mixer: platform/sound/sound_sdl.cpp, built into the module libtarvik_sound.so that
// platform/sound/sound_lazy.cpp loads on the first sound; "silent" (platform/sound/sound_silent.cpp) plays
// nothing.
#include <memory>

#include "platform/sound/soundout.h"

namespace SoundBackend {
// The answer sounds' output and the music player; the device opens on first use.
struct Devices {
    std::unique_ptr<SoundOut> sound;
    std::unique_ptr<MediaPlayer> player;
};
Devices make();
// Gives the audio device back; called once at the end, after every player is gone.
void shutdown();
} // namespace SoundBackend
