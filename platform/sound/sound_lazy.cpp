// The SDL back-end for the program: the devices are stand-ins that load the sound module
// (libtarvik_sound.so, with SDL, SDL2_mixer, FluidSynth and the thirty-odd libraries those
// load) on their first use, which comes after the splash is painted, instead of at exec time.
// The module lies beside the program (a build or a portable folder), or installed in
// <prefix>/lib/games/tarvik. Without it the game goes on in silence and says so once, as a
// warning of tarvik.sound.
#include <QString>

#include "platform/diagnostics.h"
#include "platform/modulelibrary.h"
#include "platform/sound/silentsound.h"
#include "platform/sound/soundbackend.h"
#include "platform/sound/soundmodule.h"

namespace {
// Loads the sound module when first asked, and only then.
class ModuleLoader {
  public:
    // The module's factory of the devices; null when it cannot be loaded.
    SoundModule::Make make() {
        if (!m_tried) {
            m_tried = true;
            m_make = load();
        }
        return m_make;
    }

  private:
    static SoundModule::Make load() {
        QString reasons;
        if (auto make = reinterpret_cast<SoundModule::Make>(
                ModuleLibrary::resolve(SoundModule::kFileName, QStringLiteral(TARVIK_SOUND_FROM_BIN),
                                       SoundModule::kMake, "sound", &reasons)))
            return make;
        qCWarning(Diagnostics::sound, "no sound: the sound module %s cannot be loaded%s%s",
                  SoundModule::kFileName, reasons.isEmpty() ? " (not found)" : ": ", qPrintable(reasons));
        return nullptr;
    }

    bool m_tried = false;
    SoundModule::Make m_make = nullptr;
};

// Stand-ins for the module's devices: the first use of either loads the module and makes its
// devices, or silent ones without it; every call then goes to them.
class LazyDevices : public SoundBackend::Devices {
  public:
    LazyDevices() : m_sound(*this), m_player(*this) {}
    SoundOut &sound() override { return m_sound; }
    MediaPlayer &player() override { return m_player; }

  private:
    SoundBackend::Devices &devices() {
        if (!m_devices) {
            if (SoundModule::Make make = m_loader.make())
                m_devices.reset(make());
            if (!m_devices)
                m_devices = std::make_unique<SilentDevices>();
            if (m_player.ducked())
                m_devices->player().setDucked(true);
        }
        return *m_devices;
    }

    class Sound : public SoundOut {
      public:
        explicit Sound(LazyDevices &owner) : m_owner(owner) {}
        void playMemory(const QByteArray &wav) override { m_owner.devices().sound().playMemory(wav); }

      private:
        LazyDevices &m_owner;
    };

    class Player : public MediaPlayer {
      public:
        explicit Player(LazyDevices &owner) : m_owner(owner) {}
        void setFileName(const QString &path) override { device().setFileName(path); }
        int playState() override { return device().playState(); }
        void play() override { device().play(); }
        void stop() override { device().stop(); }
        // Kept until the module is loaded (read-aloud may speak before any music), then passed on.
        void setDucked(bool ducked) override {
            m_ducked = ducked;
            if (m_owner.m_devices)
                m_owner.m_devices->player().setDucked(ducked);
        }
        bool ducked() const { return m_ducked; }
        void setNumeric(int id, int value) override { device().setNumeric(id, value); }

      private:
        MediaPlayer &device() { return m_owner.devices().player(); }
        LazyDevices &m_owner;
        bool m_ducked = false;
    };

    ModuleLoader m_loader;
    // The real devices once made; they go before the stand-ins' owner, closing the device.
    std::unique_ptr<SoundBackend::Devices> m_devices;
    Sound m_sound;
    Player m_player;
};
} // namespace

namespace SoundBackend {
std::unique_ptr<Devices> make() {
    return std::make_unique<LazyDevices>();
}
} // namespace SoundBackend
