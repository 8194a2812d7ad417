// The SDL back-end for the program: the devices are stand-ins that load the sound module
// (libtarvik_sound.so, with SDL, SDL2_mixer, FluidSynth and the thirty-odd libraries those
// load) on their first use, which comes after the splash is painted, instead of at exec time.
// The module lies beside the program (a build or a portable folder), or installed in
// <prefix>/lib/games/tarvik. Without it the game goes on in silence and says so once on stderr.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <dlfcn.h>

#include "platform/sound/silentsound.h"
#include "platform/sound/soundbackend.h"
#include "platform/sound/soundmodule.h"

namespace {
struct Module {
    SoundModule::MakeOutput makeOutput = nullptr;
    SoundModule::MakePlayer makePlayer = nullptr;
    SoundModule::Shutdown shutdown = nullptr;
};

bool g_loaded = false;

Module load() {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {dir + QLatin1Char('/') + QLatin1String(SoundModule::kFileName),
                                  dir + QLatin1Char('/') + QStringLiteral(TARVIK_SOUND_FROM_BIN)};
    QString reasons;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Never closed: the devices' code must stay until the end.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons += QString::fromLocal8Bit(dlerror()) + QLatin1Char(' ');
            continue;
        }
        Module m;
        m.makeOutput = reinterpret_cast<SoundModule::MakeOutput>(dlsym(handle, SoundModule::kMakeOutput));
        m.makePlayer = reinterpret_cast<SoundModule::MakePlayer>(dlsym(handle, SoundModule::kMakePlayer));
        m.shutdown = reinterpret_cast<SoundModule::Shutdown>(dlsym(handle, SoundModule::kShutdown));
        if (m.makeOutput && m.makePlayer && m.shutdown) {
            g_loaded = true;
            return m;
        }
        reasons += path + QStringLiteral(": not a sound module of this program ");
    }
    std::fprintf(stderr, "tarvik: no sound: the sound module %s cannot be loaded%s%s\n",
                 SoundModule::kFileName, reasons.isEmpty() ? " (not found)" : ": ",
                 qPrintable(reasons.trimmed()));
    return {};
}

const Module &module() {
    static const Module m = load();
    return m;
}

// The device in `slot`, made on first use by the module, or a silent one without it.
template <class Silent, class Device> Device &made(std::unique_ptr<Device> &slot, Device *(*make)()) {
    if (!slot) {
        if (make)
            slot.reset(make());
        else
            slot = std::make_unique<Silent>();
    }
    return *slot;
}

class LazySoundOut : public SoundOut {
  public:
    void playMemory(const QByteArray &wav) override { device().playMemory(wav); }

  private:
    SoundOut &device() { return made<SilentSound>(m_device, module().makeOutput); }
    std::unique_ptr<SoundOut> m_device;
};

class LazyPlayer : public MediaPlayer {
  public:
    void setFileName(const QString &path) override { device().setFileName(path); }
    int playState() override { return device().playState(); }
    void play() override { device().play(); }
    void stop() override { device().stop(); }
    void setNumeric(int id, int value) override { device().setNumeric(id, value); }

  private:
    MediaPlayer &device() { return made<SilentPlayer>(m_device, module().makePlayer); }
    std::unique_ptr<MediaPlayer> m_device;
};
} // namespace

namespace SoundBackend {
Devices make() {
    return {std::make_unique<LazySoundOut>(), std::make_unique<LazyPlayer>()};
}
void shutdown() {
    if (g_loaded)
        module().shutdown();
}
} // namespace SoundBackend
