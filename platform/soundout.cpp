/*
 * Hands out the sound output and music player last set, or silent ones while none is set.
 */
#include "platform/soundout.h"
#include "platform/silentsound.h"

namespace {
SoundOut *g_sound = nullptr;
MediaPlayer *g_player = nullptr;
} // namespace

SoundOut &SoundOut::instance() {
    static SilentSound silent;
    return g_sound ? *g_sound : silent;
}
// Stores the pointer without taking ownership; null restores the silent output.
void SoundOut::setInstance(SoundOut *s) {
    g_sound = s;
}

MediaPlayer &MediaPlayer::instance() {
    static SilentPlayer silent;
    return g_player ? *g_player : silent;
}
void MediaPlayer::setInstance(MediaPlayer *m) {
    g_player = m;
}
