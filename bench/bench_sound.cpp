// Sound figures: how soon an answer sound reaches the device after the play call, and how long the
// board's load handler spends reading the two sounds. Also, for information, how long a tune takes
// to load (the first load reads the soundfont).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

#include "platform/apppaths.h"
#include "platform/sound/geluid.h"
#include "platform/sound/sdlsound.h"

namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_armed{false};
std::atomic<qint64> g_firstLoudNs{0};
std::atomic<int> g_firstLoudFrame{0};
std::atomic<int> g_bufferFrames{0};
int g_channels = 2;

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Runs in the mixer's thread each time a buffer goes to the device.
void postMix(void *, Uint8 *stream, int len) {
    const int frames = len / int(sizeof(Sint16)) / g_channels;
    g_bufferFrames = frames;
    if (!g_armed)
        return;
    const auto *s = reinterpret_cast<const Sint16 *>(stream);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < g_channels; ++c)
            if (s[f * g_channels + c] != 0) {
                g_firstLoudNs = nowNs();
                g_firstLoudFrame = f;
                g_armed = false;
                return;
            }
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const AppPaths::ProgramFolder folder(QStringLiteral(TARVIK_APP_DIR));

    // Loading both sounds, as the board's load handler does.
    std::vector<double> loads;
    for (int i = 0; i < 300; ++i) {
        QElapsedTimer t;
        t.start();
        const QByteArray goed = Geluid::LaadGeluid(QStringLiteral("goed.wav"), folder);
        const QByteArray fout = Geluid::LaadGeluid(QStringLiteral("fout.wav"), folder);
        loads.push_back(t.nsecsElapsed() / 1e6);
        if (goed.isEmpty() || fout.isEmpty()) {
            std::fprintf(stderr, "bench_sound: the sounds are missing in %s/Geluid\n", TARVIK_APP_DIR);
            return 1;
        }
    }
    std::printf("LaadGeluid goed.wav + fout.wav | %.3f ms | < 1 ms\n", median(loads));

    if (!SdlAudio::open()) {
        std::fprintf(stderr, "bench_sound: no audio at all\n");
        return 1;
    }
    int freq = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &g_channels);
    Mix_SetPostMix(&postMix, nullptr);
    std::printf("# driver %s, %d Hz, %d channels, requested buffer %d frames\n", SDL_GetCurrentAudioDriver(),
                freq, g_channels, SdlAudio::bufferFrames());

    // Latency: play call -> first non-silent sample handed to the device, plus the device buffer
    // that plays out before it.
    const QByteArray goed = Geluid::LaadGeluid(QStringLiteral("goed.wav"), folder);
    SdlSoundOut out;
    std::vector<double> latencies;
    for (int i = 0; i < 21; ++i) {
        g_firstLoudNs = 0;
        g_armed = true;
        const qint64 t0 = nowNs();
        out.playMemory(goed);
        g_armed = false;
        if (g_firstLoudNs == 0)
            continue;
        const double bufferMs = 1000.0 * g_bufferFrames / freq;
        const double ms = (g_firstLoudNs - t0) / 1e6 + 1000.0 * g_firstLoudFrame / freq + bufferMs;
        latencies.push_back(ms);
    }
    std::printf("# device buffer %d frames = %.1f ms; %zu of 21 runs measured\n", g_bufferFrames.load(),
                1000.0 * g_bufferFrames / freq, latencies.size());
    std::printf("answer sound latency (play call to device) | %.1f ms | < 30 ms\n", median(latencies));
    Mix_SetPostMix(nullptr, nullptr);

    // Tunes, for information: the first load reads the soundfont, later ones find it cached.
    {
        SdlMediaPlayer player;
        const QString dir = QStringLiteral(TARVIK_APP_DIR "/Geluid/");
        QElapsedTimer t;
        t.start();
        player.setFileName(dir + QStringLiteral("cooleys.mid"));
        player.play();
        std::printf("first tune load and play (soundfont %s) | %.0f ms | -\n", Mix_GetSoundFonts(),
                    t.nsecsElapsed() / 1e6);
        std::vector<double> switches;
        const char *names[] = {"pipeswed.mid", "ballet.mid", "duits.mid", "furelise2.mid", "highreel.mid"};
        for (const char *n : names) {
            t.restart();
            player.stop();
            player.setFileName(dir + QString::fromLatin1(n));
            player.play();
            switches.push_back(t.nsecsElapsed() / 1e6);
        }
        std::printf("tune change (stop, load, play) | %.0f ms | -\n", median(switches));
        player.stop();
    }
    SdlAudio::close();
    return 0;
}
