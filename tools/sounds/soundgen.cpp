// Makes the program's sounds: the right and wrong chimes (16-bit PCM WAV, synthesised here) and
// the background tunes (General MIDI, from the note lists in tunes/).
//
//   soundgen <out dir> <tunes dir> <tune name>...
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "tune.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

void writeFile(const std::filesystem::path &path, const std::vector<std::uint8_t> &bytes) {
    // Write aside, then rename: a build never leaves half a file.
    const std::filesystem::path tmp = path.string() + ".part";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
        if (!out)
            throw std::runtime_error("cannot write " + tmp.string());
    }
    std::filesystem::rename(tmp, path);
}

void le16(std::vector<std::uint8_t> &b, unsigned v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void le32(std::vector<std::uint8_t> &b, std::uint32_t v) {
    for (int s = 0; s < 32; s += 8)
        b.push_back(std::uint8_t(v >> s));
}

// Mono 16-bit PCM WAV, peak-normalised to `peak` of full scale, ending on a zero sample.
std::vector<std::uint8_t> wav(std::vector<double> samples, double peak) {
    double max = 1e-9;
    for (double s : samples)
        max = std::max(max, std::fabs(s));
    std::vector<std::uint8_t> b;
    const auto dataBytes = std::uint32_t(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    le32(b, 36 + dataBytes);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    le32(b, 16);
    le16(b, 1); // PCM
    le16(b, 1); // mono
    le32(b, kRate);
    le32(b, kRate * 2);
    le16(b, 2);
    le16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    le32(b, dataBytes);
    samples.back() = 0;
    for (double s : samples)
        le16(b, unsigned(std::int16_t(std::lround(s / max * peak * 32767.0))) & 0xffffu);
    return b;
}

// A bright rising chime: four bell tones climbing a major chord, each ringing on under the next.
std::vector<double> chime() {
    const double notes[] = {1046.50, 1318.51, 1567.98, 2093.00};
    const double step = 0.075, length = 0.70;
    std::vector<double> out(size_t(length * kRate), 0.0);
    for (int n = 0; n < 4; ++n) {
        const double f = notes[n], onset = n * step, ring = n == 3 ? 0.22 : 0.16;
        // Partials of a small bar bell: the fundamental, a bright octave and two inharmonic overtones.
        const double ratio[] = {1.0, 2.0, 2.76, 5.40};
        const double amp[] = {1.0, 0.22, 0.20, 0.06};
        for (size_t i = size_t(onset * kRate); i < out.size(); ++i) {
            const double t = double(i) / kRate - onset;
            const double attack = std::min(1.0, t / 0.002);
            double v = 0;
            for (int p = 0; p < 4; ++p)
                v += amp[p] * std::exp(-t * (1.0 + p) / ring) * std::sin(2 * kPi * f * ratio[p] * t);
            out[i] += attack * v * (n == 3 ? 1.0 : 0.8);
        }
    }
    const size_t fade = size_t(0.06 * kRate);
    for (size_t k = 0; k < fade; ++k)
        out[out.size() - 1 - k] *= double(k) / fade;
    return out;
}

// A friendly low "oops": two soft rounded notes falling a fourth, the second sliding down a little.
std::vector<double> oops() {
    const double length = 0.62;
    std::vector<double> out(size_t(length * kRate), 0.0);
    struct Note {
        double start, end, f0, f1;
    };
    const Note notes[] = {{0.0, 0.20, 233.08, 233.08}, {0.22, 0.62, 174.61, 160.0}};
    for (const Note &nt : notes) {
        double phase = 0;
        for (size_t i = size_t(nt.start * kRate); i < size_t(nt.end * kRate) && i < out.size(); ++i) {
            const double t = double(i) / kRate - nt.start, d = nt.end - nt.start;
            const double glide = nt.f0 + (nt.f1 - nt.f0) * std::pow(t / d, 2.0);
            const double vibrato = 1.0 + 0.006 * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t / 0.15);
            phase += 2 * kPi * glide * vibrato / kRate;
            const double env = std::min(1.0, t / 0.015) * std::min(1.0, (d - t) / 0.07) * std::exp(-t * 1.2);
            // Sine with a little second and third harmonic: round, like a hummed "oh".
            out[i] += env * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.10 * std::sin(3 * phase));
        }
    }
    return out;
}

std::string readText(const std::filesystem::path &p) {
    std::ifstream in(p, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + p.string());
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

} // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::cerr << "usage: soundgen <out dir> <tunes dir> <tune name>...\n";
        return 2;
    }
    try {
        const std::filesystem::path out = argv[1], tunes = argv[2];
        std::filesystem::create_directories(out);
        for (const auto &[name, samples] : {std::pair{"goed.wav", chime()}, std::pair{"fout.wav", oops()}}) {
            const std::vector<std::uint8_t> bytes = wav(samples, 0.7);
            // The loader trims spaces at the ends of a sound; ours start with "RIFF" and end on silence.
            if (bytes.back() == ' ' || bytes.front() == ' ')
                throw std::runtime_error(std::string(name) + " would lose bytes to trimming");
            writeFile(out / name, bytes);
        }
        for (int k = 3; k < argc; ++k) {
            const std::string name = argv[k];
            const tune::Rendered r = tune::render(readText(tunes / (name + ".tune")), name + ".tune");
            if (r.seconds < 30 || r.seconds > 90) {
                std::cerr << name << ".tune: plays " << r.seconds << " s, outside 30..90 s\n";
                return 1;
            }
            writeFile(out / (name + ".mid"), r.midi);
            std::printf("%-14s %5.1f s  %s\n", (name + ".mid").c_str(), r.seconds, r.title.c_str());
        }
    } catch (const std::exception &e) {
        std::cerr << "soundgen: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
