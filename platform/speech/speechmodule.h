#pragma once
// What the speech module exports, and what the program looks up in it: one factory of a speaker
// for a locale. The speaker is made in the module and deleted by its owner in the program,
// through its virtual destructor, which stops the voice and ends the module's thread.
#include <QLocale>

#include "platform/speech/speaker.h"

#define TARVIK_SPEECH_EXPORT __attribute__((visibility("default")))

extern "C" {
TARVIK_SPEECH_EXPORT Speaker *tarvik_speech_make(const QLocale &locale);
}

namespace SpeechModule {
using Make = Speaker *(*)(const QLocale &locale);
constexpr const char *kFileName = "libtarvik_speech.so";
constexpr const char *kMake = "tarvik_speech_make";
} // namespace SpeechModule
