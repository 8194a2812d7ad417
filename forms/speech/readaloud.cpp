/*
 * Passes sentences to a speaker that is made on first need, and remembers the last one for
 * repeating. The setting is asked at each request, so a change counts from the next sentence.
 * Changes of the setting and of the voice are also passed to the say-again object, which reads its
 * state back from here.
 */
#include "forms/speech/readaloud.h"

#include "store/playersettings.h"

namespace {
class ReadAloudAgain final : public SayAgain {
  public:
    explicit ReadAloudAgain(ReadAloud &readAloud) : SayAgain(&readAloud), m_readAloud(readAloud) {
        setObjectName(QStringLiteral("sayAgain"));
    }
    bool wanted() const override { return m_readAloud.on(); }
    bool voiceMissing() const override { return m_readAloud.voice() == Speaker::Voice::Missing; }
    void again() override { m_readAloud.again(); }

  private:
    ReadAloud &m_readAloud;
};
} // namespace

ReadAloud::ReadAloud(PlayerSettings &settings, SpeakerMaker makeSpeaker, QObject *parent)
    : QObject(parent), m_settings(settings), m_makeSpeaker(std::move(makeSpeaker)),
      m_sayAgain(new ReadAloudAgain(*this)) {
    setObjectName(QStringLiteral("readAloud"));
    connect(&m_settings, &PlayerSettings::readAloudChanged, this, &ReadAloud::readAloudChanged);
    connect(&m_settings, &PlayerSettings::readAloudChanged, m_sayAgain, &SayAgain::changed);
    connect(this, &ReadAloud::voiceChanged, m_sayAgain, &SayAgain::changed);
}

ReadAloud::~ReadAloud() = default;

void ReadAloud::setSpeakerMaker(SpeakerMaker makeSpeaker) {
    // Once a speaker exists a new maker is ignored, since it would not be used any more.
    if (!m_speaker)
        m_makeSpeaker = std::move(makeSpeaker);
}

bool ReadAloud::on() const {
    return m_settings.readAloud();
}

Speaker *ReadAloud::speaker() {
    // When the maker gives no speaker, nothing is stored and the next sentence tries again.
    if (!m_speaker && m_makeSpeaker) {
        m_speaker = m_makeSpeaker();
        if (m_speaker) {
            connect(m_speaker.get(), &Speaker::voiceChanged, this, &ReadAloud::voiceChanged);
            connect(m_speaker.get(), &Speaker::speakingChanged, this, [this](bool speaking) {
                // Passes on real changes only: a second true in a row emits nothing.
                if (speaking == m_speaking)
                    return;
                m_speaking = speaking;
                Q_EMIT speakingChanged(speaking);
            });
        }
    }
    return m_speaker.get();
}

void ReadAloud::say(const QString &text) {
    if (!on() || text.isEmpty())
        return;
    // Kept before the speaker is asked for, so again() has the sentence even if no speaker could
    // be made this time.
    m_last = text;
    if (Speaker *s = speaker())
        s->say(text);
}

void ReadAloud::again() {
    if (on() && !m_last.isEmpty())
        if (Speaker *s = speaker())
            s->say(m_last);
}

Speaker::Voice ReadAloud::voice() const {
    // Asking for the voice does not make a speaker.
    return m_speaker ? m_speaker->voice() : Speaker::Voice::Unknown;
}

void ReadAloud::readAloudChanged(bool on) {
    // Switching off cuts the current sentence short but keeps it for again() after switching on.
    if (!on && m_speaker)
        m_speaker->stop();
}
