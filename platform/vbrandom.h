#pragma once
#include <cstdint>

// The program's random generator. Randomize() mixes the clock into the running state (it never
// restarts the generator from the clock alone), so draws re-seeded within the same millisecond
// stay independent. Rnd() gives a number in [0, 1). Made with a seed, it gives a fixed sequence
// and Randomize() leaves it alone (tests).
class VbRandom {
  public:
    VbRandom() = default;
    explicit VbRandom(std::uint64_t seed) : m_state(seed), m_fixed(true) {}

    void Randomize();
    double Rnd();

  private:
    std::uint64_t m_state = 0x9E3779B97F4A7C15ull;
    bool m_fixed = false;
};
