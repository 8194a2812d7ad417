// The silent sound back-end: every sound and tune is accepted and nothing is heard.
#include "platform/sound/silentsound.h"
#include "platform/sound/soundbackend.h"

namespace SoundBackend {
std::unique_ptr<Devices> make() {
    return std::make_unique<SilentDevices>();
}
} // namespace SoundBackend
