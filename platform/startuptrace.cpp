#include "platform/startuptrace.h"

#include <cstdlib>
#include <ctime>

#include "platform/diagnostics.h"

void StartupTrace::mark(const char *step) {
    // Whether the trace is on is read once: the environment of the start.
    static const bool on = std::getenv("TARVIK_STARTUP_TRACE") != nullptr;
    if (!on)
        return;
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    qCInfo(Diagnostics::startup, "%s at %lld ns", step, ts.tv_sec * 1000000000LL + ts.tv_nsec);
}
