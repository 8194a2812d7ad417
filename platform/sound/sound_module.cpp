// The entry points of the sound module (libtarvik_sound.so): the SDL back-end and the audio
// libraries it brings, loaded by the program on the first sound (platform/sound/sound_lazy.cpp).
#include "platform/sound/sdlsound.h"
#include "platform/sound/soundmodule.h"

extern "C" {
TARVIK_SOUND_EXPORT SoundOut *tarvik_sound_make_output() {
    return new SdlSoundOut;
}
TARVIK_SOUND_EXPORT MediaPlayer *tarvik_sound_make_player() {
    return new SdlMediaPlayer;
}
TARVIK_SOUND_EXPORT void tarvik_sound_shutdown() {
    SdlAudio::close();
}
}
