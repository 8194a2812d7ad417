// The floor of the music's CPU cost: each tune synthesised offline by FluidSynth with the
// program's settings (44.1 kHz, 48 voices, reverb on, chorus off, samples per instrument) in the
// device's 512-frame blocks, with no audio device, no mixer and no window. The CPU time per
// second of music is what any player of these tunes through FluidSynth pays at the least.
// Usage: synth_floor SOUNDFONT TUNE.mid...
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fluidsynth.h>
#include <string>
#include <vector>

namespace {
double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
void quiet(int, const char *, void *) {}
} // namespace

int main(int argc, char **argv) {
    if (argc < 3)
        return 2;
    for (int level = 0; level < LAST_LOG_LEVEL; ++level)
        fluid_set_log_function(level, quiet, nullptr);
    constexpr int kRate = 44100, kBlock = 512, kSeconds = 30;
    double total = 0;
    int tunes = 0;
    for (int i = 2; i < argc; ++i) {
        fluid_settings_t *settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", kRate);
        fluid_settings_setint(settings, "synth.polyphony", 48);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setint(settings, "synth.reverb.active", 1);
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.cpu-cores", 1);
        fluid_settings_setstr(settings, "player.timing-source", "sample");
        fluid_synth_t *synth = new_fluid_synth(settings);
        fluid_synth_sfload(synth, argv[1], 1);
        fluid_player_t *player = new_fluid_player(synth);
        fluid_player_add(player, argv[i]);
        fluid_player_set_loop(player, -1);
        fluid_player_play(player);
        std::vector<short> block(2 * kBlock);
        const double start = cpuSeconds();
        for (int n = 0; n < kRate * kSeconds / kBlock; ++n)
            fluid_synth_write_s16(synth, kBlock, block.data(), 0, 2, block.data(), 1, 2);
        const double percent = (cpuSeconds() - start) * 100.0 / kSeconds;
        std::printf("%-44s | %12.2f %% | floor\n",
                    (std::string("synthesis alone, ") +
                     (std::strrchr(argv[i], '/') ? std::strrchr(argv[i], '/') + 1 : argv[i]))
                        .c_str(),
                    percent);
        total += percent;
        ++tunes;
        delete_fluid_player(player);
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }
    std::printf("%-44s | %12.2f %% | floor\n", "synthesis alone, mean of the tunes", total / tunes);
    return 0;
}
