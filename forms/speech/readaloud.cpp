#include "forms/speech/readaloud.h"

#include "store/playersettings.h"

ReadAloud::ReadAloud(PlayerSettings &settings, SpeakerMaker makeSpeaker, QObject *parent)
    : QObject(parent), m_settings(settings), m_makeSpeaker(std::move(makeSpeaker)) {
    setObjectName(QStringLiteral("readAloud"));
    connect(&m_settings, &PlayerSettings::readAloudChanged, this, &ReadAloud::readAloudChanged);
}

ReadAloud::~ReadAloud() = default;

bool ReadAloud::on() const {
    return m_settings.readAloud();
}

Speaker *ReadAloud::speaker() {
    if (!m_speaker && m_makeSpeaker) {
        m_speaker = m_makeSpeaker();
        if (m_speaker) {
            connect(m_speaker.get(), &Speaker::voiceChanged, this, &ReadAloud::voiceChanged);
            connect(m_speaker.get(), &Speaker::speakingChanged, this, [this](bool speaking) {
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
    return m_speaker ? m_speaker->voice() : Speaker::Voice::Unknown;
}

void ReadAloud::readAloudChanged(bool on) {
    if (!on && m_speaker)
        m_speaker->stop();
}
