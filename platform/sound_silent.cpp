// The silent sound back-end: every sound and tune is accepted and nothing is heard.
#include "platform/silentsound.h"
#include "platform/soundbackend.h"

namespace SoundBackend {
const char *name() {
    return "silent";
}
std::unique_ptr<SoundOut> makeSoundOut() {
    return std::make_unique<SilentSound>();
}
std::unique_ptr<MediaPlayer> makeMediaPlayer() {
    return std::make_unique<SilentPlayer>();
}
void shutdown() {}
} // namespace SoundBackend
