#pragma once
#include <cstdint>

// The program's random generator. Randomize() mixes the clock into the running state (it never
// restarts the generator from the clock alone), so draws re-seeded within the same millisecond
// stay independent. Rnd() gives a number in [0, 1).
namespace VbRandom {
void Randomize();
double Rnd();
// Tests: fix the state and stop Randomize() from reading the clock.
void seedForTest(std::uint64_t seed);
// Back to clock mixing.
void useClock();
} // namespace VbRandom
