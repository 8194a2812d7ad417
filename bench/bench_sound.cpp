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

qint64 nowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// What the mixer's thread sees of the buffers going to the device; the main thread arms it before
// a play call and reads it after.
struct FirstLoud {
    int channels = 2; // set before the hook runs
    std::atomic<bool> armed{false};
    std::atomic<qint64> ns{0};
    std::atomic<int> frame{0};
    std::atomic<int> bufferFrames{0};
};

// Runs in the mixer's thread each time a buffer goes to the device.
void postMix(void *watch, Uint8 *stream, int len) {
    auto &w = *static_cast<FirstLoud *>(watch);
    const int frames = len / int(sizeof(Sint16)) / w.channels;
    w.bufferFrames = frames;
    if (!w.armed)
        return;
    const auto *s = reinterpret_cast<const Sint16 *>(stream);
    for (int f = 0; f < frames; ++f)
        for (int c = 0; c < w.channels; ++c)
            if (s[f * w.channels + c] != 0) {
                w.ns = nowNs();
                w.frame = f;
                w.armed = false;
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
        const QByteArray rightSound = Geluid::LaadGeluid(QStringLiteral("goed.wav"), folder);
        const QByteArray wrongSound = Geluid::LaadGeluid(QStringLiteral("fout.wav"), folder);
        loads.push_back(t.nsecsElapsed() / 1e6);
        if (rightSound.isEmpty() || wrongSound.isEmpty()) {
            std::fprintf(stderr, "bench_sound: the sounds are missing in %s/Geluid\n", TARVIK_APP_DIR);
            return 1;
        }
    }
    std::printf("LaadGeluid goed.wav + fout.wav | %.3f ms | < 1 ms\n", median(loads));

    SdlAudio audio;
    if (!audio.open()) {
        std::fprintf(stderr, "bench_sound: no audio at all\n");
        return 1;
    }
    FirstLoud loud;
    int freq = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&freq, &format, &loud.channels);
    Mix_SetPostMix(&postMix, &loud);
    std::printf("# driver %s, %d Hz, %d channels, requested buffer %d frames\n", SDL_GetCurrentAudioDriver(),
                freq, loud.channels, audio.bufferFrames());

    // Latency: play call -> first non-silent sample handed to the device, plus the device buffer
    // that plays out before it.
    const QByteArray rightSound = Geluid::LaadGeluid(QStringLiteral("goed.wav"), folder);
    SdlSoundOut out(audio);
    std::vector<double> latencies;
    for (int i = 0; i < 21; ++i) {
        loud.ns = 0;
        loud.armed = true;
        const qint64 t0 = nowNs();
        out.playMemory(rightSound);
        loud.armed = false;
        if (loud.ns == 0)
            continue;
        const double bufferMs = 1000.0 * loud.bufferFrames / freq;
        const double ms = (loud.ns - t0) / 1e6 + 1000.0 * loud.frame / freq + bufferMs;
        latencies.push_back(ms);
    }
    std::printf("# device buffer %d frames = %.1f ms; %zu of 21 runs measured\n", loud.bufferFrames.load(),
                1000.0 * loud.bufferFrames / freq, latencies.size());
    std::printf("answer sound latency (play call to device) | %.1f ms | < 30 ms\n", median(latencies));
    Mix_SetPostMix(nullptr, nullptr);

    // Tunes, for information: the first load reads the soundfont, later ones find it cached.
    {
        SdlMediaPlayer player(audio);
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
    audio.close();
    return 0;
}
