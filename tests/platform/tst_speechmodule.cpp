// The program's speaker with the speech module beside it, reading through a real
// speech-dispatcher that this test starts on a socket and with a configuration of its own
// (tests/support/speechdispatcher.h), which logs every sentence it gets.
#include <QFile>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "platform/speech/speaker.h"
#include "platformsupport.h"
#include "speechdispatcher.h"

namespace {
constexpr int kBound = 60000; // generous: the engine waits for the service's list of voices
} // namespace

class TstSpeechModule : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        if (const QString missing = speechDispatcherMissing(); !missing.isEmpty())
            QSKIP(qPrintable(missing + QStringLiteral(": nothing to read through")));
        m_dispatcher = std::make_unique<SpeechDispatcher>();
        const QString why = m_dispatcher->start();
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
        QVERIFY(!libraryMapped("libQt6TextToSpeech.so"));
        speaker->say(QStringLiteral("eerste zin vergeten"));
        QVERIFY(libraryMapped("libtarvik_speech.so"));
        QVERIFY(libraryMapped("libQt6TextToSpeech.so"));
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

        // A new sentence stops the one being read.
        speaker->say(QStringLiteral("een lange zin die niet af komt omdat er een nieuwe zin komt"));
        speaker->say(QStringLiteral("vijf en zes is elf"));
        QTRY_VERIFY_WITH_TIMEOUT(m_dispatcher->log().contains("vijf en zes is elf"), kBound);

        const QByteArray log = m_dispatcher->log();
        const qsizetype first = log.indexOf("|drie keer vier is twaalf");
        QVERIFY2(first >= 0, "the sentence did not reach speech-dispatcher");
        QVERIFY(!log.contains("zin vergeten"));
        // Read in espeak-ng's own Dutch voice, the last one set before the sentence: not the
        // engine's default (another language's), nor one of the variants ("Dutch+Alex").
        const qsizetype set = log.lastIndexOf("SET SELF SYNTHESIS_VOICE ", first);
        QVERIFY(set >= 0);
        const QByteArray voiceSet = log.mid(set, log.indexOf('\n', set) - set).trimmed();
        QCOMPARE(voiceSet, QByteArray("SET SELF SYNTHESIS_VOICE Dutch"));
        // The long sentence was cancelled before the next was sent.
        const qsizetype longOne = log.indexOf("|een lange zin", first);
        const qsizetype next = log.indexOf("|vijf en zes is elf", longOne);
        QVERIFY(longOne > first && next > longOne);
        QVERIFY(log.mid(longOne, next - longOne).contains("|CANCEL"));
        // The speaker goes while it may still be reading: that stops the voice and ends its thread.
    }

    // Each language the program speaks is read in espeak-ng's own voice of that language.
    void voiceOfTheLanguage_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("sentence");
        QTest::addColumn<QByteArray>("voice");
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom)
                            << "three times four is twelve" << QByteArray("English");
        QTest::newRow("de") << QLocale(QLocale::German, QLocale::Germany) << "drei mal vier ist zwölf"
                            << QByteArray("German");
        QTest::newRow("fr") << QLocale(QLocale::French, QLocale::France) << "trois fois quatre font douze"
                            << QByteArray("French");
    }
    void voiceOfTheLanguage() {
        QFETCH(QLocale, locale);
        QFETCH(QString, sentence);
        QFETCH(QByteArray, voice);
        const std::unique_ptr<Speaker> speaker = Speech::makeSpeaker(locale);
        speaker->say(sentence);
        QTRY_VERIFY_WITH_TIMEOUT(m_dispatcher->log().contains(sentence.toUtf8()), kBound);
        QVERIFY2(speaker->voice() == Speaker::Voice::Found, qPrintable(speaker->problem()));
        const QByteArray log = m_dispatcher->log();
        const qsizetype said = log.lastIndexOf(QByteArray("|" + sentence.toUtf8()));
        const qsizetype set = log.lastIndexOf("SET SELF SYNTHESIS_VOICE ", said);
        QVERIFY(set >= 0);
        const QByteArray voiceSet = log.mid(set, log.indexOf('\n', set) - set).trimmed();
        QVERIFY2(voiceSet.startsWith(QByteArray("SET SELF SYNTHESIS_VOICE " + voice)) &&
                     !voiceSet.contains('+'),
                 voiceSet.constData());
    }

    // A speaker may go at any time: before its first sentence, or while the engine is still
    // being made in its thread (that waits for the thread to end; the sanitizers see the rest).
    void goesAtAnyTime() {
        const QLocale dutch(QLocale::Dutch, QLocale::Netherlands);
        Speech::makeSpeaker(dutch).reset();
        std::unique_ptr<Speaker> speaker = Speech::makeSpeaker(dutch);
        speaker->say(QStringLiteral("deze zin hoort niemand"));
        speaker.reset();
    }

    // No voice to be had: Missing, with why, said once; the caller goes on at once.
    void missing_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<bool>("service");
        QTest::addColumn<QString>("why");
        QTest::newRow("no voice of the locale")
            << QLocale(QLocale::Zulu, QLocale::SouthAfrica) << true
            << QStringLiteral("the speech service has no voice for Zulu (zu_ZA)");
        // No speech-dispatcher listens, and none can be started.
        QTest::newRow("no speech service") << QLocale(QLocale::Dutch, QLocale::Netherlands) << false
                                           << QStringLiteral("the speech service cannot be used");
    }
    void missing() {
        QFETCH(QLocale, locale);
        QFETCH(bool, service);
        QFETCH(QString, why);
        const QByteArray address = qgetenv("SPEECHD_ADDRESS");
        const auto restore = qScopeGuard([&] {
            qputenv("SPEECHD_ADDRESS", address);
            qunsetenv("SPEECHD_CMD");
        });
        if (!service) {
            qputenv("SPEECHD_ADDRESS",
                    "unix_socket:" + QFile::encodeName(m_nowhere.filePath(QStringLiteral("none"))));
            qputenv("SPEECHD_CMD", "/bin/false");
        }
        const std::unique_ptr<Speaker> speaker = Speech::makeSpeaker(locale);
        QSignalSpy voice(speaker.get(), &Speaker::voiceChanged);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^no read-aloud: ") +
                                                              QRegularExpression::escape(why)));
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        speaker->say(QStringLiteral("sawubona"));
        QCOMPARE(speaker->voice(), Speaker::Voice::Unknown);
        QTRY_VERIFY_WITH_TIMEOUT(speaker->voice() != Speaker::Voice::Unknown, kBound);
        QCOMPARE(speaker->voice(), Speaker::Voice::Missing);
        QVERIFY2(speaker->problem().startsWith(why), qPrintable(speaker->problem()));
        QTRY_COMPARE_WITH_TIMEOUT(voice.count(), 1, kBound);
        QCOMPARE(voice.at(0).at(0).value<Speaker::Voice>(), Speaker::Voice::Missing);
        speaker->say(QStringLiteral("nog een zin"));
        speaker->stop();
        QCOMPARE(speaker->voice(), Speaker::Voice::Missing);
    }

  private:
    std::unique_ptr<SpeechDispatcher> m_dispatcher;
    QTemporaryDir m_nowhere;
};

QTEST_GUILESS_MAIN(TstSpeechModule)
#include "tst_speechmodule.moc"
