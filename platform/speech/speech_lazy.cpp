// The program's speaker: a stand-in that loads the speech module (libtarvik_speech.so, with Qt
// TextToSpeech and the speech service's client) on its first sentence, not when the program
// starts, and passes everything on to the module's speaker. The module lies beside the program (a
// build or a portable folder), or installed in <prefix>/lib/games/tarvik. Whatever leaves the
// speaker without a voice is said once, as a warning of tarvik.speech.
#include <QString>
#include <optional>

#include "platform/diagnostics.h"
#include "platform/modulelibrary.h"
#include "platform/speech/speaker.h"
#include "platform/speech/speechmodule.h"

namespace {
class LazySpeaker : public Speaker {
  public:
    explicit LazySpeaker(const QLocale &locale) : m_locale(locale) {}

    void say(const QString &text) override {
        if (Speaker *inner = speaker())
            inner->say(text);
    }
    void stop() override {
        if (m_inner)
            m_inner->stop();
    }
    Voice voice() const override { return m_inner ? m_inner->voice() : m_voice; }
    QString problem() const override { return m_inner ? m_inner->problem() : m_problem; }

  private:
    // The module's speaker, made on the first sentence; null without the module.
    Speaker *speaker() {
        if (!m_tried) {
            m_tried = true;
            load();
        }
        return m_inner.get();
    }

    void load() {
        QString reasons;
        const auto make = reinterpret_cast<SpeechModule::Make>(
            ModuleLibrary::resolve(SpeechModule::kFileName, QStringLiteral(TARVIK_SPEECH_FROM_BIN),
                                   SpeechModule::kMake, "speech", &reasons));
        if (make)
            m_inner.reset(make(m_locale));
        if (!m_inner) {
            m_problem =
                QStringLiteral("the speech module %1 cannot be loaded%2%3")
                    .arg(QLatin1String(SpeechModule::kFileName),
                         reasons.isEmpty() ? QStringLiteral(" (not found)") : QStringLiteral(": "), reasons);
            lost();
            return;
        }
        connect(m_inner.get(), &Speaker::speakingChanged, this, &Speaker::speakingChanged);
        connect(m_inner.get(), &Speaker::voiceChanged, this, [this](Speaker::Voice voice) {
            if (voice == Voice::Missing) {
                m_problem = m_inner->problem();
                lost();
            } else {
                Q_EMIT voiceChanged(voice);
            }
        });
    }

    // Without a voice from now on: said once in the log, and to the listeners after the caller's
    // call has returned.
    void lost() {
        if (m_voice == Voice::Missing)
            return;
        m_voice = Voice::Missing;
        qCWarning(Diagnostics::speech, "no read-aloud: %s", qPrintable(m_problem));
        QMetaObject::invokeMethod(
            this, [this] { Q_EMIT voiceChanged(Voice::Missing); }, Qt::QueuedConnection);
    }

    const QLocale m_locale;
    bool m_tried = false;
    std::unique_ptr<Speaker> m_inner;
    // What this stand-in knows itself: Missing once the module or its voice is missing.
    Voice m_voice = Voice::Unknown;
    QString m_problem;
};
} // namespace

namespace Speech {
std::unique_ptr<Speaker> makeSpeaker(const QLocale &locale) {
    return std::make_unique<LazySpeaker>(locale);
}
} // namespace Speech
