// The speech module (libtarvik_speech.so): a speaker that reads through Qt TextToSpeech's speechd
// engine, the desktop's speech-dispatcher. The program loads it on the first sentence
// (platform/speech/speech_lazy.cpp).
//
// Making the engine can take seconds (speech-dispatcher lists its voices, or is started first),
// so the engine lives in a thread of the speaker's own: a worker object there makes it, picks the
// voice and reads; the speaker in the caller's thread only posts to the worker and hears back
// through queued signals. The caller never waits, except when the speaker is deleted: that stops
// the voice and joins the thread.
#include <QList>
#include <QLocale>
#include <QMetaObject>
#include <QString>
#include <QTextToSpeech>
#include <QThread>
#include <QVoice>
#include <algorithm>
#include <optional>
#include <utility>

#include "platform/speech/speaker.h"
#include "platform/speech/speechmodule.h"

namespace {
// Lives in the speaker's thread and owns the engine there.
class Worker : public QObject {
    Q_OBJECT
  public:
    explicit Worker(const QLocale &locale) : m_locale(locale) {}
    ~Worker() override {
        if (m_tts)
            m_tts->stop();
    }

    // Makes the engine and picks the voice: found() or missing(why).
    void start() {
        m_tts = new QTextToSpeech(QStringLiteral("speechd"), this);
        if (m_tts->state() == QTextToSpeech::Error) {
            fail(QStringLiteral("the speech service cannot be used (%1)").arg(m_tts->errorString()));
            return;
        }
        const std::optional<QVoice> voice = pickVoice();
        if (!voice) {
            fail(QStringLiteral("the speech service has no voice for %1 (%2)")
                     .arg(QLocale::languageToString(m_locale.language()), m_locale.name()));
            return;
        }
        m_tts->setVoice(*voice);
        connect(m_tts, &QTextToSpeech::stateChanged, this, &Worker::engineState);
        connect(m_tts, &QTextToSpeech::errorOccurred, this,
                [this](QTextToSpeech::ErrorReason, const QString &why) {
                    fail(QStringLiteral("the speech service failed (%1)").arg(why));
                });
        Q_EMIT found();
    }

    void say(const QString &text) {
        if (!m_tts || m_failed)
            return;
        // Whatever the engine last reported: a sentence sent a moment ago may not have begun yet,
        // and the service would queue the new one behind it.
        m_tts->stop();
        m_tts->say(text);
    }

    void stop() {
        if (!m_tts || m_failed)
            return;
        m_tts->stop();
        report(false);
    }

  Q_SIGNALS:
    void found();
    void missing(const QString &why);
    void speaking(bool speaking);

  private:
    // The voice of the locale by name: of the voices whose locale is the one asked for (else of
    // its language), the first by name. Not the engine's default variant: with espeak-ng the
    // locale's own voice ("Dutch") comes before its variants ("Dutch+Alex", ...).
    std::optional<QVoice> pickVoice() {
        const QList<QLocale> locales = m_tts->availableLocales();
        auto sameLanguage = [this](const QLocale &l) { return l.language() == m_locale.language(); };
        auto exact = std::find(locales.begin(), locales.end(), m_locale);
        auto chosen =
            exact != locales.end() ? exact : std::find_if(locales.begin(), locales.end(), sameLanguage);
        if (chosen == locales.end())
            return std::nullopt;
        m_tts->setLocale(*chosen);
        QList<QVoice> voices = m_tts->availableVoices();
        voices.removeIf([&](const QVoice &v) { return !sameLanguage(v.locale()); });
        if (voices.isEmpty())
            return std::nullopt;
        std::sort(voices.begin(), voices.end(), [&](const QVoice &a, const QVoice &b) {
            const bool aExact = a.locale() == *chosen, bExact = b.locale() == *chosen;
            if (aExact != bExact)
                return aExact;
            return a.name() < b.name();
        });
        return voices.first();
    }

    void engineState(QTextToSpeech::State state) {
        if (state == QTextToSpeech::Speaking)
            report(true);
        else if (state == QTextToSpeech::Ready)
            report(false);
        else if (state == QTextToSpeech::Error)
            fail(QStringLiteral("the speech service failed (%1)").arg(m_tts->errorString()));
    }

    void report(bool speaking) {
        if (speaking == m_speaking)
            return;
        m_speaking = speaking;
        Q_EMIT this->speaking(speaking);
    }

    void fail(const QString &why) {
        if (m_failed)
            return;
        m_failed = true;
        report(false);
        Q_EMIT missing(why);
    }

    const QLocale m_locale;
    QTextToSpeech *m_tts = nullptr; // a child of this worker
    bool m_speaking = false;
    bool m_failed = false;
};

class ThreadSpeaker : public Speaker {
    Q_OBJECT
  public:
    explicit ThreadSpeaker(const QLocale &locale) : m_worker(new Worker(locale)) {
        m_thread.setObjectName(QStringLiteral("tarvik speech"));
        // The worker, and the engine with it, is deleted in its thread once the thread's loop ends.
        connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
        connect(m_worker, &Worker::found, this, &ThreadSpeaker::onFound);
        connect(m_worker, &Worker::missing, this, &ThreadSpeaker::onMissing);
        connect(m_worker, &Worker::speaking, this, &ThreadSpeaker::onSpeaking);
    }
    ~ThreadSpeaker() override {
        if (m_thread.isRunning()) {
            // The worker's destructor stops the voice.
            m_thread.quit();
            m_thread.wait();
        } else {
            delete m_worker;
        }
    }

    void say(const QString &text) override {
        switch (m_voice) {
        case Voice::Missing:
            return;
        case Voice::Unknown:
            m_pending = text;
            if (!m_thread.isRunning()) {
                m_worker->moveToThread(&m_thread);
                m_thread.start();
                QMetaObject::invokeMethod(m_worker, &Worker::start, Qt::QueuedConnection);
            }
            return;
        case Voice::Found:
            QMetaObject::invokeMethod(
                m_worker, [w = m_worker, text] { w->say(text); }, Qt::QueuedConnection);
            return;
        }
    }
    void stop() override {
        m_pending.reset();
        if (m_voice == Voice::Found)
            QMetaObject::invokeMethod(m_worker, &Worker::stop, Qt::QueuedConnection);
    }
    Voice voice() const override { return m_voice; }
    QString problem() const override { return m_problem; }

  private:
    void onFound() {
        m_voice = Voice::Found;
        // The waiting sentence goes first: one a listener says on hearing of the voice is newer.
        if (const std::optional<QString> pending = std::exchange(m_pending, std::nullopt))
            say(*pending);
        Q_EMIT voiceChanged(m_voice);
    }
    void onMissing(const QString &why) {
        m_voice = Voice::Missing;
        m_problem = why;
        m_pending.reset();
        Q_EMIT voiceChanged(m_voice);
    }
    void onSpeaking(bool speaking) {
        if (speaking == m_speaking)
            return;
        m_speaking = speaking;
        Q_EMIT speakingChanged(speaking);
    }

    QThread m_thread;
    Worker *m_worker; // moved to m_thread on the first sentence
    Voice m_voice = Voice::Unknown;
    QString m_problem;
    // The newest sentence asked for before the voice was found.
    std::optional<QString> m_pending;
    bool m_speaking = false;
};
} // namespace

extern "C" {
TARVIK_SPEECH_EXPORT Speaker *tarvik_speech_make(const QLocale &locale) {
    return new ThreadSpeaker(locale);
}
}

#include "speech_module.moc"
