// The program's speaker without the speech module: this program is built into a folder of its
// own, where no libtarvik_speech.so lies beside it. The speaker is left without a voice, says why
// once, and its caller goes on at once.
#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "platform/speech/speaker.h"

class TstSpeechMissing : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() {
        QVERIFY2(!QFileInfo::exists(QCoreApplication::applicationDirPath() +
                                    QStringLiteral("/libtarvik_speech.so")),
                 "this test must run where the speech module is not");
    }

    void missingWithTheReasonSaidOnce() {
        const std::unique_ptr<Speaker> speaker =
            Speech::makeSpeaker(QLocale(QLocale::Dutch, QLocale::Netherlands));
        QSignalSpy voice(speaker.get(), &Speaker::voiceChanged);
        QSignalSpy speaking(speaker.get(), &Speaker::speakingChanged);
        // Nothing is looked for before the first sentence.
        QCOMPARE(speaker->voice(), Speaker::Voice::Unknown);
        speaker->stop();
        QCOMPARE(speaker->voice(), Speaker::Voice::Unknown);

        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral(
                                               "^no read-aloud: the speech module libtarvik_speech\\.so "
                                               "cannot be loaded \\(not found\\)$")));
        // Any second warning fails the test: the reason is said once, however often the
        // program asks for a sentence.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
        speaker->say(QStringLiteral("drie keer vier is twaalf"));
        // Known at once: the caller is not kept waiting for a voice.
        QCOMPARE(speaker->voice(), Speaker::Voice::Missing);
        QVERIFY2(speaker->problem().contains(QLatin1String("libtarvik_speech.so cannot be loaded")),
                 qPrintable(speaker->problem()));
        // The listeners hear it after the call has returned, once.
        QCOMPARE(voice.count(), 0);
        QVERIFY(voice.wait(5000));
        QCOMPARE(voice.count(), 1);
        QCOMPARE(voice.at(0).at(0).value<Speaker::Voice>(), Speaker::Voice::Missing);

        speaker->say(QStringLiteral("nog een zin"));
        speaker->stop();
        QCoreApplication::processEvents();
        QCOMPARE(voice.count(), 1);
        QCOMPARE(speaking.count(), 0);
        QCOMPARE(speaker->voice(), Speaker::Voice::Missing);
    }
};

QTEST_GUILESS_MAIN(TstSpeechMissing)
#include "tst_speechmissing.moc"
