// The program's speaker with the speech module beside it, reading through a real
// speech-dispatcher that this test starts on a socket and with a configuration of its own: its
// sound goes to ALSA's null device (no sound card needed), and it logs every sentence it gets.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/speech/speaker.h"

namespace {
constexpr int kBound = 60000; // generous: the engine waits for the service's list of voices

// Whether a shared library whose file name starts with `name` is mapped into this process.
bool mapped(const QByteArray &name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name))
            return true;
    return false;
}

// A speech-dispatcher of this test's own, with espeak-ng as its one synthesizer.
class Dispatcher {
  public:
    // Empty when it runs, else why not.
    QString start(const QString &program) {
        const QString root = m_dir.path();
        if (!QDir(root).mkpath(QStringLiteral("conf/modules")) || !QDir(root).mkpath(QStringLiteral("log")))
            return QStringLiteral("cannot make the folders in ") + root;
        QFile conf(root + QStringLiteral("/conf/speechd.conf"));
        if (!conf.open(QIODevice::WriteOnly))
            return conf.errorString();
        conf.write("LogLevel 5\n"
                   "AudioOutputMethod \"alsa\"\n"
                   "AudioALSADevice \"null\"\n"
                   "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
                   "DefaultModule espeak-ng\n");
        conf.close();
        QFile moduleConf(root + QStringLiteral("/conf/modules/espeak-ng.conf"));
        if (!moduleConf.open(QIODevice::WriteOnly))
            return moduleConf.errorString();
        moduleConf.close();

        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), root);
        env.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), root);
        m_process.setProcessEnvironment(env);
        m_process.setProgram(program);
        m_process.setArguments({QStringLiteral("--run-single"), QStringLiteral("--timeout"),
                                QStringLiteral("0"), QStringLiteral("--communication-method"),
                                QStringLiteral("unix_socket"), QStringLiteral("--socket-path"), socket(),
                                QStringLiteral("--config-dir"), root + QStringLiteral("/conf"),
                                QStringLiteral("--log-dir"), root + QStringLiteral("/log"),
                                QStringLiteral("--log-level"), QStringLiteral("5"),
                                QStringLiteral("--pid-file"), root + QStringLiteral("/pid")});
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        m_process.setStandardOutputFile(root + QStringLiteral("/output.txt"));
        m_process.start();
        if (!m_process.waitForStarted())
            return m_process.errorString();
        return {};
    }
    ~Dispatcher() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(30000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }
    bool listening() const { return QFile::exists(socket()); }
    bool running() const { return m_process.state() == QProcess::Running; }
    QString socket() const { return m_dir.path() + QStringLiteral("/speechd.sock"); }
    QByteArray address() const { return "unix_socket:" + QFile::encodeName(socket()); }
    // What it logged: every command a client sent, with the sentences.
    QByteArray log() const {
        QFile file(m_dir.path() + QStringLiteral("/log/speech-dispatcher.log"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    QTemporaryDir m_dir;
    QProcess m_process;
};
} // namespace

class TstSpeechModule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("speech-dispatcher"));
        if (program.isEmpty())
            QSKIP("speech-dispatcher is not installed (Debian: speech-dispatcher speech-dispatcher-espeak-ng "
                  "qt6-speech-speechd-plugin): nothing to read through");
        if (!QFile::exists(QStringLiteral("/usr/lib/speech-dispatcher-modules/sd_espeak-ng")))
            QSKIP("speech-dispatcher has no espeak-ng module (Debian: speech-dispatcher-espeak-ng)");
        m_dispatcher = std::make_unique<Dispatcher>();
        const QString why = m_dispatcher->start(program);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QTRY_VERIFY_WITH_TIMEOUT(m_dispatcher->listening() || !m_dispatcher->running(), kBound);
        QVERIFY2(m_dispatcher->listening(), "speech-dispatcher ended before it listened");
        // The engine's client (libspeechd) connects to this address.
        qputenv("SPEECHD_ADDRESS", m_dispatcher->address());
    }
    void cleanupTestCase() { m_dispatcher.reset(); }

    // The first sentences: the module and Qt TextToSpeech come in then, the voice is looked for
    // in the background, and of the sentences asked for meanwhile only the newest is read, in the
    // locale's own voice.
    void readsTheNewestSentence() {
        const std::unique_ptr<Speaker> speaker =
            Speech::makeSpeaker(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QSignalSpy voice(speaker.get(), &Speaker::voiceChanged);
        QSignalSpy speaking(speaker.get(), &Speaker::speakingChanged);
        QVERIFY(!mapped("libQt6TextToSpeech.so"));
        speaker->say(QStringLiteral("eerste zin vergeten"));
        QVERIFY(mapped("libtarvik_speech.so"));
        QVERIFY(mapped("libQt6TextToSpeech.so"));
        speaker->say(QStringLiteral("tweede zin vergeten"));
        speaker->say(QStringLiteral("drie keer vier is twaalf"));
        // Back at once, the voice still being looked for.
        QCOMPARE(speaker->voice(), Speaker::Voice::Unknown);

        QTRY_VERIFY_WITH_TIMEOUT(speaker->voice() != Speaker::Voice::Unknown, kBound);
        QVERIFY2(speaker->voice() == Speaker::Voice::Found, qPrintable(speaker->problem()));
        QCOMPARE(voice.count(), 1);
        QCOMPARE(voice.at(0).at(0).value<Speaker::Voice>(), Speaker::Voice::Found);

        // It sounds, and ends.
        QTRY_VERIFY_WITH_TIMEOUT(speaking.count() >= 2, kBound);
        QCOMPARE(speaking.at(0).at(0).toBool(), true);
        QCOMPARE(speaking.at(1).at(0).toBool(), false);

        const QByteArray log = m_dispatcher->log();
        QVERIFY2(log.contains("drie keer vier is twaalf"), "the sentence did not reach speech-dispatcher");
        QVERIFY(!log.contains("zin vergeten"));
        // espeak-ng's own Dutch voice, not one of its variants ("Dutch+Alex") nor another language's.
        QVERIFY2(QRegularExpression(QStringLiteral("SET SELF SYNTHESIS_VOICE \"?Dutch\"?\\r?$"),
                                    QRegularExpression::MultilineOption |
                                        QRegularExpression::CaseInsensitiveOption)
                     .match(QString::fromUtf8(log))
                     .hasMatch(),
                 "no Dutch voice was set");
    }

    // No voice of the locale: Missing, with why, said once.
    void missingWithoutAVoiceOfTheLocale() {
        const std::unique_ptr<Speaker> speaker =
            Speech::makeSpeaker(QLocale(QLocale::Zulu, QLocale::SouthAfrica));
        QSignalSpy voice(speaker.get(), &Speaker::voiceChanged);
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^no read-aloud: .*no voice for Zulu")));
        speaker->say(QStringLiteral("sawubona"));
        QCOMPARE(speaker->voice(), Speaker::Voice::Unknown);
        QTRY_VERIFY_WITH_TIMEOUT(speaker->voice() != Speaker::Voice::Unknown, kBound);
        QCOMPARE(speaker->voice(), Speaker::Voice::Missing);
        QVERIFY2(speaker->problem().contains(QLatin1String("no voice for Zulu")),
                 qPrintable(speaker->problem()));
        QTRY_COMPARE_WITH_TIMEOUT(voice.count(), 1, kBound);
        QCOMPARE(voice.at(0).at(0).value<Speaker::Voice>(), Speaker::Voice::Missing);
    }

  private:
    std::unique_ptr<Dispatcher> m_dispatcher;
};

QTEST_GUILESS_MAIN(TstSpeechModule)
#include "tst_speechmodule.moc"
