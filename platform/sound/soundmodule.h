#pragma once
// What the sound module exports, and what the program looks up in it: one factory of the
// devices. They are made in the module and deleted by their owner in the program, through their
// virtual destructor, which gives the audio device back.
#include "platform/sound/soundbackend.h"

#define TARVIK_SOUND_EXPORT __attribute__((visibility("default")))

extern "C" {
TARVIK_SOUND_EXPORT SoundBackend::Devices *tarvik_sound_make();
}

namespace SoundModule {
using Make = SoundBackend::Devices *(*)();
constexpr const char *kFileName = "libtarvik_sound.so";
constexpr const char *kMake = "tarvik_sound_make";
} // namespace SoundModule
