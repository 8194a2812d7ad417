// The silent sound back-end: every sound and tune is accepted and nothing is heard.
#include "platform/sound/silentsound.h"
#include "platform/sound/soundbackend.h"

namespace SoundBackend {
Devices make() {
    return {std::make_unique<SilentSound>(), std::make_unique<SilentPlayer>()};
}
void shutdown() {}
} // namespace SoundBackend
