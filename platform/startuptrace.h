#pragma once

// With TARVIK_STARTUP_TRACE set, the start-up reports its steps as info of the category
// tarvik.startup, printed on stderr as "tarvik: STEP at NS ns" (monotonic clock), so a benchmark
// can see where the time before the first paint goes. Without it, a mark costs one check of a
// flag read once.
namespace StartupTrace {
void mark(const char *step);
}
