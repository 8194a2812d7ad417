#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "platform/sayagain.h"
#include "platform/speech/speaker.h"

class PlayerSettings;

// Read-aloud for a child who cannot read yet: the windows hand it what they want said, and it
// is said while the player settings' readAloud() is on, and never otherwise. The speaker is made
// on the first sentence said (loading the speech module then, not at start-up), a new sentence
// stops the one before, and again() says the last one once more ("Zeg het nog eens").
class ReadAloud : public QObject {
    Q_OBJECT
  public:
    using SpeakerMaker = std::function<std::unique_ptr<Speaker>()>;
    ReadAloud(PlayerSettings &settings, SpeakerMaker makeSpeaker, QObject *parent = nullptr);
    ~ReadAloud() override;
    // Another maker for the speaker, when none was made yet (tests hand in a stand-in).
    void setSpeakerMaker(SpeakerMaker makeSpeaker);

    bool on() const;
    // Says text when read-aloud is on, and keeps it for again().
    void say(const QString &text);
    // Says the last sentence once more (when read-aloud is on).
    void again();
    QString lastSentence() const { return m_last; }
    // The voice as far as it is known: Unknown until the first sentence has found it or not.
    Speaker::Voice voice() const;
    bool speaking() const { return m_speaking; }
    // "Zeg het nog eens" for the message boxes and the windows: wanted while read-aloud is on,
    // crossed out when the voice is missing, again() on press.
    SayAgain &sayAgain() { return *m_sayAgain; }

  Q_SIGNALS:
    void voiceChanged(Speaker::Voice voice);
    // A sentence sounds (true) or no longer (false): the music is turned down meanwhile.
    void speakingChanged(bool speaking);

  private:
    Speaker *speaker();
    void readAloudChanged(bool on);

    PlayerSettings &m_settings;
    SpeakerMaker m_makeSpeaker;
    std::unique_ptr<Speaker> m_speaker;
    QString m_last;
    bool m_speaking = false;
    SayAgain *m_sayAgain; // a child
};
