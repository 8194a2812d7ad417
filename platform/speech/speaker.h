#pragma once
#include <QLocale>
#include <QObject>
#include <QString>
#include <memory>

// A voice that reads sentences aloud through the desktop's speech service. One sentence at a
// time: a new sentence stops the one before. It never blocks its caller: the voice is looked for
// in the background, on the first sentence, and a sentence asked for meanwhile is read once the
// voice is found (only the newest one).
class Speaker : public QObject {
    Q_OBJECT
  public:
    // Not looked for yet (or being looked for), ready, or none to be had.
    enum class Voice { Unknown, Found, Missing };
    using QObject::QObject;

    // Reads text aloud, stopping any sentence being read.
    virtual void say(const QString &text) = 0;
    // Stops reading; nothing is read until the next say().
    virtual void stop() = 0;
    virtual Voice voice() const = 0;
    // Why there is no voice once voice() is Missing, as one line for the log.
    virtual QString problem() const = 0;

  Q_SIGNALS:
    // A sentence started to sound (true), or the last one ended or was stopped (false).
    void speakingChanged(bool speaking);
    // The voice was found, or found missing.
    void voiceChanged(Speaker::Voice voice);
};

namespace Speech {
// The program's speaker for `locale`: it loads the speech module (libtarvik_speech.so, with Qt
// TextToSpeech) on its first sentence and picks a voice of that locale by name. Without the
// module, the speech service or a voice of the locale its voice() becomes Missing, with why.
std::unique_ptr<Speaker> makeSpeaker(const QLocale &locale);
} // namespace Speech
