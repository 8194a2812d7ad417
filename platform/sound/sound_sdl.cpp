#include "platform/sound/sdlsound.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTimer>
#include <SDL.h>
#include <SDL_mixer.h>
#include <atomic>
#include <climits>
#include <cmath>
#include <dlfcn.h>
#include <fluidsynth.h>
#include <malloc.h>
#include <vector>

namespace {

// The module cannot reach the program's platform library: the category is declared here again,
// under the same name as platform/diagnostics.h gives it.
Q_LOGGING_CATEGORY(lcSound, "tarvik.sound")

constexpr int kRate = 44100;
constexpr int kBufferFrames = 512;  // about 12 ms at 44.1 kHz
constexpr Uint64 kOverrunMs = 3000; // how long a sound may run past its own length
// How often the end of a tune that SDL_mixer plays itself is looked for.
constexpr int kMusicWatchMs = 250;

void silentAlsa(const char *, int, const char *, int, const char *, ...) {}
void silentFluid(int, const char *, void *) {}

// Library chatter on stderr (ALSA probing a missing card, FluidSynth refusing a file) is not
// ours to show: the program reports nothing about its sound.
void quietLibraries() {
    using AlsaHandler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetAlsaHandler = int (*)(AlsaHandler);
    if (auto set = reinterpret_cast<SetAlsaHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        set(&silentAlsa);
    using FluidLog = void (*)(int, const char *, void *);
    using SetFluidLog = FluidLog (*)(int, FluidLog, void *);
    if (auto set = reinterpret_cast<SetFluidLog>(dlsym(RTLD_DEFAULT, "fluid_set_log_function")))
        for (int level = 1; level <= 4; ++level) // keep only FluidSynth's panic
            set(level, &silentFluid, nullptr);
}

bool tryOpen() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    quietLibraries();
    return Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr,
                               SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_CHANNELS_CHANGE) == 0;
}

// True while SDL_mixer's device is open, by whichever SdlAudio of this process.
bool mixerOpen() {
    return Mix_QuerySpec(nullptr, nullptr, nullptr) != 0;
}

// MIDI tunes go through one FluidSynth synthesizer of our own, mixed in through SDL_mixer's
// music hook. Compared with SDL_mixer's own MIDI decoder (a synthesizer per tune with
// FluidSynth's defaults) it is set up for our simple tunes: no chorus, a polyphony that fits them,
// and only the soundfont samples of the instruments a tune selects are loaded. It lives while
// the device is open, so the soundfont leaves memory when the audio is given back.
constexpr int kPolyphony = 48;     // our tunes sound at most about 20 voices at once
constexpr double kMusicGain = 0.9; // the level SDL_mixer gave the music at 3/4 volume
// The music stays a little below the answer sounds; ducked (while a sentence is read aloud) it
// plays at a quarter of that.
constexpr int kMusicVolume = MIX_MAX_VOLUME * 3 / 4;
constexpr int kDuckDivisor = 4;

struct Synth {
    fluid_settings_t *settings = nullptr;
    fluid_synth_t *synth = nullptr;
    fluid_player_t *player = nullptr; // the tune that sounds; only while the hook is set
    int channels = 2;
    std::vector<short> stereo; // for a one-channel device
    std::atomic<bool> finished{false};
};

} // namespace

// The state of the device: what SDL_mixer keeps once per process, seen from the one SdlAudio
// that has it open.
struct SdlAudio::Device {
    enum class State { Untried, Open, Failed };

    explicit Device(int releaseMs) : releaseMs(releaseMs) {
        releaseTimer.setSingleShot(true);
        QObject::connect(&releaseTimer, &QTimer::timeout, &mainThread, [this] {
            if (state == State::Open && idle())
                release();
        });
        musicWatch.setInterval(kMusicWatchMs);
        QObject::connect(&musicWatch, &QTimer::timeout, &mainThread, [this] {
            if (Mix_PlayingMusic())
                return;
            musicWatch.stop();
            if (state == State::Open)
                rest();
        });
    }

    State state = State::Untried;
    int generation = 0; // counts the openings, so music loaded for an earlier device is reloaded
    int frequency = 0;
    int channels = 0;
    int bytesPerFrame = 0;
    bool midiPlaying = false; // our synthesizer plays a tune (main thread's view)
    bool refusalTold = false; // that another SdlAudio has the mixer was said
    bool ducked = false;      // the music is turned down (kept over closing and opening)
    // The soundfont in use, for our synthesizer.
    QByteArray soundFont;
    Synth *synth = nullptr;
    // The open output device, paused while nothing sounds so that an idle program does not
    // mix silence a hundred times a second.
    SDL_AudioDeviceID device = 0;
    // After this long without any sound the device is given back altogether: even paused, SDL's
    // audio thread wakes up for every buffer. The next sound opens it again.
    const int releaseMs;
    // Runs from the latest rest; any sound stops it.
    QTimer releaseTimer;
    // Looks for the end of a tune that SDL_mixer plays itself (its only report of that end is a
    // callback without a pointer of ours), so that the device can rest when it has ended.
    QTimer musicWatch;
    // Where calls from SDL's audio thread are queued to; they are dropped when it goes.
    QObject mainThread;

    void chooseSoundFont();
    // Sets the music's volume in the mixer and our synthesizer's gain after `ducked`.
    void applyMusicLevel();
    Synth *makeSynth();
    void destroySynth();
    void stopSynth();
    void findDevice();
    void wake();
    bool idle() const;
    void release();
    void rest();
    // SDL's audio thread: our synthesizer's tune has played to its end.
    void synthFinished();
    static void synthHook(void *device, Uint8 *stream, int len);
};

// The small General MIDI soundfont the program installs with (TimGM6mb, 6 MB), so the music
// costs little memory and CPU and sounds the same everywhere; else the system's default one.
// SDL_SOUNDFONTS names others (separated by ':'); the first readable one is taken.
void SdlAudio::Device::chooseSoundFont() {
    soundFont.clear();
    QStringList candidates;
    const char *env = SDL_getenv("SDL_SOUNDFONTS");
    if (env && *env)
        candidates = QString::fromLocal8Bit(env).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    else
        candidates = {QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2"),
                      QStringLiteral("/usr/share/sounds/sf3/default-GM.sf3"),
                      QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
                      QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2")};
    for (const QString &candidate : candidates) {
        const QFileInfo fi(candidate);
        if (fi.isFile() && fi.isReadable()) {
            soundFont = QFile::encodeName(fi.absoluteFilePath());
            Mix_SetSoundFonts(soundFont.constData()); // for tunes SDL_mixer plays itself
            return;
        }
    }
}

void SdlAudio::Device::applyMusicLevel() {
    Mix_VolumeMusic(ducked ? kMusicVolume / kDuckDivisor : kMusicVolume);
    // The hook's music does not pass the mixer's volume: the synthesizer's gain is its volume.
    if (synth && synth->synth)
        fluid_synth_set_gain(synth->synth, float(ducked ? kMusicGain / kDuckDivisor : kMusicGain));
}

// SDL's audio thread, with the device locked: renders the next buffer of the tune. When the
// tune and its last release have ended it reports that once and renders silence.
void SdlAudio::Device::synthHook(void *device, Uint8 *stream, int len) {
    auto *self = static_cast<Device *>(device);
    Synth *s = self->synth;
    if (!s || !s->player || s->finished.load(std::memory_order_relaxed))
        return; // SDL_mixer has filled the stream with silence
    const int frames = len / int(sizeof(short)) / s->channels;
    if (s->channels == 2) {
        fluid_synth_write_s16(s->synth, frames, stream, 0, 2, stream, 1, 2);
    } else {
        s->stereo.resize(size_t(frames) * 2);
        short *st = s->stereo.data();
        fluid_synth_write_s16(s->synth, frames, st, 0, 2, st, 1, 2);
        auto *out = reinterpret_cast<short *>(stream);
        for (int i = 0; i < frames; ++i)
            out[i] = short((st[2 * i] + st[2 * i + 1]) / 2);
    }
    if (fluid_player_get_status(s->player) == FLUID_PLAYER_DONE &&
        fluid_synth_get_active_voice_count(s->synth) == 0) {
        s->finished.store(true, std::memory_order_relaxed);
        self->synthFinished();
    }
}

void SdlAudio::Device::destroySynth() {
    if (!synth)
        return;
    Mix_HookMusic(nullptr, nullptr);
    if (synth->player)
        delete_fluid_player(synth->player);
    if (synth->synth)
        delete_fluid_synth(synth->synth);
    if (synth->settings)
        delete_fluid_settings(synth->settings);
    delete synth;
    synth = nullptr;
    malloc_trim(0); // the soundfont's samples were many small blocks: give the pages back
}

// The synthesizer for the open device, made on first use; null without a soundfont.
Synth *SdlAudio::Device::makeSynth() {
    if (synth)
        return synth;
    if (soundFont.isEmpty() || (channels != 1 && channels != 2))
        return nullptr;
    auto *s = new Synth;
    s->channels = channels;
    s->settings = new_fluid_settings();
    fluid_settings_setnum(s->settings, "synth.sample-rate", double(frequency));
    fluid_settings_setint(s->settings, "synth.polyphony", kPolyphony);
    fluid_settings_setint(s->settings, "synth.chorus.active", 0);
    fluid_settings_setint(s->settings, "synth.reverb.active", 1); // the tunes ask for some reverb
    fluid_settings_setint(s->settings, "synth.dynamic-sample-loading", 1);
    fluid_settings_setint(s->settings, "synth.cpu-cores", 1);
    fluid_settings_setnum(s->settings, "synth.gain", kMusicGain);
    fluid_settings_setstr(s->settings, "player.timing-source", "sample");
    s->synth = new_fluid_synth(s->settings);
    if (!s->synth || fluid_synth_sfload(s->synth, soundFont.constData(), 1) == FLUID_FAILED) {
        synth = s;
        destroySynth();
        return nullptr;
    }
    synth = s;
    applyMusicLevel();
    return s;
}

// Takes our synthesizer's tune off the music hook and silences it.
void SdlAudio::Device::stopSynth() {
    if (!synth)
        return;
    Mix_HookMusic(nullptr, nullptr); // waits for the audio thread to leave the hook
    if (synth->player) {
        fluid_player_stop(synth->player);
        delete_fluid_player(synth->player);
        synth->player = nullptr;
    }
    fluid_synth_system_reset(synth->synth);
    midiPlaying = false;
}

void SdlAudio::Device::findDevice() {
    device = 0;
    for (SDL_AudioDeviceID id = 2; id < 64; ++id)
        if (SDL_GetAudioDeviceStatus(id) == SDL_AUDIO_PLAYING)
            device = id;
}

void SdlAudio::Device::wake() {
    releaseTimer.stop(); // a pending release is off
    if (device && SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PAUSED)
        SDL_PauseAudioDevice(device, 0);
}

bool SdlAudio::Device::idle() const {
    return Mix_Playing(-1) == 0 && !Mix_PlayingMusic() && !midiPlaying;
}

void SdlAudio::Device::release() {
    musicWatch.stop();
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    destroySynth();
    midiPlaying = false;
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state = State::Untried;
    device = 0;
}

void SdlAudio::Device::rest() {
    if (!device || !idle())
        return;
    SDL_PauseAudioDevice(device, 1);
    // Released after the delay unless a sound comes first.
    if (QCoreApplication::instance())
        releaseTimer.start(releaseMs);
}

void SdlAudio::Device::synthFinished() {
    if (!QCoreApplication::instance())
        return;
    QMetaObject::invokeMethod(
        &mainThread,
        [this] {
            if (synth && synth->finished.load(std::memory_order_relaxed)) {
                Mix_HookMusic(nullptr, nullptr);
                midiPlaying = false;
            }
            if (state == State::Open)
                rest();
        },
        Qt::QueuedConnection);
}

SdlAudio::SdlAudio(int releaseDelayMs) : d(std::make_unique<Device>(releaseDelayMs)) {}

SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open() {
    if (d->state != Device::State::Untried)
        return d->state == Device::State::Open;
    if (mixerOpen()) {
        // Another SdlAudio has the process's one mixer; this one stays silent, and may try again
        // once that one has closed.
        if (!d->refusalTold)
            qCWarning(lcSound, "no sound here: another audio device of this program is open");
        d->refusalTold = true;
        return false;
    }
    d->state = Device::State::Failed;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "TARVIK");
    quietLibraries();
    // Every opening tries the real driver first, also after an earlier one fell back to the
    // dummy: the sound server may have come up since.
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    // SDL_AUDIODRIVER from the environment is honoured by SDL itself. Without a usable device
    // (no sound card, no sound server) fall back to the dummy driver: the program then behaves
    // the same, only silently.
    bool ok = tryOpen();
    if (!ok) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ok = tryOpen();
    }
    if (!ok) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    d->findDevice();
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&d->frequency, &format, &channels);
    d->channels = format == AUDIO_S16SYS ? channels : 0; // our synthesizer writes 16-bit samples
    d->bytesPerFrame = int(SDL_AUDIO_BITSIZE(format) / 8) * channels;
    Mix_Init(MIX_INIT_MID);
    d->chooseSoundFont();
    d->applyMusicLevel();
    ++d->generation;
    d->state = Device::State::Open;
    d->rest();
    return true;
}

void SdlAudio::close() {
    if (d->state != Device::State::Open && mixerOpen())
        return; // another SdlAudio has SDL's audio: nothing here is this one's
    d->releaseTimer.stop();
    d->musicWatch.stop();
    if (d->state == Device::State::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        d->destroySynth();
        d->midiPlaying = false;
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0)
        SDL_Quit();
    d->state = Device::State::Untried;
    d->device = 0;
    d->frequency = 0;
    d->channels = 0;
    d->bytesPerFrame = 0;
}

int SdlAudio::frequency() const {
    return d->state == Device::State::Open ? d->frequency : 0;
}
int SdlAudio::bufferFrames() const {
    return d->state == Device::State::Open ? kBufferFrames : 0;
}

double SdlAudio::bufferMs() const {
    return d->state == Device::State::Open && d->frequency > 0 ? 1000.0 * kBufferFrames / d->frequency : 0.0;
}

void SdlSoundOut::playMemory(const QByteArray &wav) {
    if (wav.isEmpty() || wav.size() > INT_MAX || !m_audio.open())
        return;
    SdlAudio::Device &dev = *m_audio.d;
    SDL_RWops *rw = SDL_RWFromConstMem(wav.constData(), int(wav.size()));
    if (!rw)
        return;
    Mix_Chunk *chunk = Mix_LoadWAV_RW(rw, 1);
    if (!chunk)
        return; // not a sound we can read: nothing is played
    dev.wake();
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) {
        const Uint64 lengthMs = Uint64(chunk->alen) * 1000u / Uint64(dev.frequency * dev.bytesPerFrame);
        const Uint64 deadline = SDL_GetTicks64() + lengthMs + kOverrunMs;
        while (Mix_Playing(channel) && SDL_GetTicks64() < deadline)
            SDL_Delay(1);
        if (Mix_Playing(channel))
            Mix_HaltChannel(channel);
        else // the last samples are mixed; let the device take that buffer too
            SDL_Delay(Uint32(std::ceil(m_audio.bufferMs())));
    }
    Mix_FreeChunk(chunk);
    dev.rest();
}

struct SdlMediaPlayer::Music {
    Mix_Music *music = nullptr; // a tune SDL_mixer plays itself (not MIDI)
    QByteArray midi;            // a MIDI tune for our synthesizer
    int generation = 0;
    QString path;
    qint64 size = -1;
    QDateTime modified;

    bool loaded() const { return music || !midi.isEmpty(); }
    void release() {
        if (music)
            Mix_FreeMusic(music);
        music = nullptr;
        midi.clear();
        path.clear();
    }
};

namespace {
bool isMidiName(const QFileInfo &fi) {
    const QString ext = fi.suffix().toLower();
    return ext == QLatin1String("mid") || ext == QLatin1String("midi") || ext == QLatin1String("kar");
}

// A MIDI file must start as one: FluidSynth takes any file with the extension and only fails
// when it plays, so a damaged tune would report "playing" for a moment.
bool looksPlayable(const QFileInfo &fi) {
    if (!fi.isFile() || !fi.isReadable() || fi.size() < 4)
        return false;
    if (!isMidiName(fi))
        return true;
    QFile f(fi.filePath());
    if (!f.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = f.read(4);
    return head == "MThd" || head == "RIFF";
}
} // namespace

SdlMediaPlayer::SdlMediaPlayer(SdlAudio &audio) : m_audio(audio), m_music(std::make_unique<Music>()) {}

SdlMediaPlayer::~SdlMediaPlayer() {
    const bool open = m_audio.d->state == SdlAudio::Device::State::Open;
    if (m_music->music && open && Mix_PlayingMusic())
        Mix_HaltMusic();
    if (open)
        m_audio.d->stopSynth();
    m_music->release();
}

void SdlMediaPlayer::setFileName(const QString &path) {
    m_path = path;
    if (!m_audio.open()) {
        m_music->release();
        return;
    }
    SdlAudio::Device &dev = *m_audio.d;
    // A new current media stops the one playing.
    Mix_HaltMusic();
    dev.stopSynth();
    const QFileInfo fi(path);
    if (m_music->loaded() && m_music->path == path && m_music->generation == dev.generation && fi.exists() &&
        fi.size() == m_music->size && fi.lastModified() == m_music->modified)
        return; // the same, unchanged file: keep it
    m_music->release();
    if (!looksPlayable(fi))
        return;
    if (isMidiName(fi) && dev.makeSynth()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            return;
        m_music->midi = f.readAll();
        if (m_music->midi.isEmpty())
            return;
    } else {
        m_music->music = Mix_LoadMUS(QFile::encodeName(path).constData());
        if (!m_music->music)
            return;
    }
    m_music->generation = dev.generation;
    m_music->path = path;
    m_music->size = fi.size();
    m_music->modified = fi.lastModified();
}

int SdlMediaPlayer::playState() {
    const SdlAudio::Device &dev = *m_audio.d;
    if (!m_music->loaded() || dev.state != SdlAudio::Device::State::Open ||
        m_music->generation != dev.generation)
        return Stopped;
    if (!m_music->midi.isEmpty())
        return dev.midiPlaying ? Playing : Stopped;
    return Mix_PlayingMusic() && !Mix_PausedMusic() ? Playing : Stopped;
}

void SdlMediaPlayer::play() {
    if (!m_audio.open())
        return;
    SdlAudio::Device &dev = *m_audio.d;
    if (m_music->loaded() && m_music->generation != dev.generation)
        setFileName(m_path); // the device was opened anew since this tune was loaded
    if (!m_music->loaded() || Mix_PlayingMusic() || dev.midiPlaying)
        return; // nothing to play, or it goes on
    dev.wake();
    if (m_music->music) {
        Mix_PlayMusic(m_music->music, 0);
        if (QCoreApplication::instance())
            dev.musicWatch.start();
        return;
    }
    Synth *s = dev.makeSynth();
    if (!s)
        return;
    s->player = new_fluid_player(s->synth);
    if (!s->player ||
        fluid_player_add_mem(s->player, m_music->midi.constData(), size_t(m_music->midi.size())) !=
            FLUID_OK ||
        fluid_player_play(s->player) != FLUID_OK) {
        dev.stopSynth();
        dev.rest();
        return;
    }
    s->finished.store(false);
    dev.midiPlaying = true;
    Mix_HookMusic(&SdlAudio::Device::synthHook, &dev);
}

void SdlMediaPlayer::setDucked(bool ducked) {
    SdlAudio::Device &dev = *m_audio.d;
    dev.ducked = ducked;
    if (dev.state == SdlAudio::Device::State::Open)
        dev.applyMusicLevel();
}

double SdlMediaPlayer::musicLevel() const {
    const SdlAudio::Device &dev = *m_audio.d;
    if (dev.state != SdlAudio::Device::State::Open)
        return 0.0;
    if (!m_music->midi.isEmpty() && dev.synth && dev.synth->synth)
        return fluid_synth_get_gain(dev.synth->synth) / kMusicGain;
    return double(Mix_VolumeMusic(-1)) / kMusicVolume;
}

void SdlMediaPlayer::stop() {
    SdlAudio::Device &dev = *m_audio.d;
    if (dev.state == SdlAudio::Device::State::Open) {
        dev.musicWatch.stop();
        Mix_HaltMusic();
        dev.stopSynth();
        dev.rest();
    }
}
