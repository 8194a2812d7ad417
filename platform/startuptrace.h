#pragma once

// With TARVIK_STARTUP_TRACE set, the start-up reports its steps on stderr as
// "tarvik: STEP at NS ns" (monotonic clock), so a benchmark can see where the time before the
// first paint goes. Without it, a mark costs one check of a cached flag.
namespace StartupTrace {
void mark(const char *step);
}
