#include "platform/startuptrace.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

void StartupTrace::mark(const char *step) {
    static const bool on = std::getenv("TARVIK_STARTUP_TRACE") != nullptr;
    if (!on)
        return;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    std::fprintf(stderr, "tarvik: %s at %lld ns\n", step, ts.tv_sec * 1000000000LL + ts.tv_nsec);
}
