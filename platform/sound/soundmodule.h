#pragma once
// What the sound module exports, and what the program looks up in it. The devices are made in
// the module and deleted by their owner in the program, through their virtual destructors.
#include "platform/sound/soundout.h"

#define TARVIK_SOUND_EXPORT __attribute__((visibility("default")))

extern "C" {
TARVIK_SOUND_EXPORT SoundOut *tarvik_sound_make_output();
TARVIK_SOUND_EXPORT MediaPlayer *tarvik_sound_make_player();
TARVIK_SOUND_EXPORT void tarvik_sound_shutdown();
}

namespace SoundModule {
using MakeOutput = SoundOut *(*)();
using MakePlayer = MediaPlayer *(*)();
using Shutdown = void (*)();
constexpr const char *kFileName = "libtarvik_sound.so";
constexpr const char *kMakeOutput = "tarvik_sound_make_output";
constexpr const char *kMakePlayer = "tarvik_sound_make_player";
constexpr const char *kShutdown = "tarvik_sound_shutdown";
} // namespace SoundModule
