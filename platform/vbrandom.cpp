/*
 * Steps a 64-bit state at each draw and scrambles it into a fraction; Randomize() mixes the clock
 * into that same state.
 */
#include "platform/vbrandom.h"
#include <chrono>

namespace {
std::uint64_t splitmix(std::uint64_t &s) {
    std::uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
} // namespace

void VbRandom::Randomize() {
    if (m_fixed)
        return;
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    m_state ^= static_cast<std::uint64_t>(now) * 0xD1B54A32D192ED03ull;
}

double VbRandom::Rnd() {
    // Dropping 11 bits leaves 53, which a double holds exactly, so the largest result stays below
    // 1.
    return static_cast<double>(splitmix(m_state) >> 11) * 0x1.0p-53;
}
