// Read-aloud through a stand-in speaker at the speech module's interface: nothing is said (and no
// speaker made) while it is off; on, the board says each exercise as a question in words and the
// verdict on each answer, "Zeg het nog eens" and F5 say the last sentence again, and a voice
// that cannot be found shows on the button while the game goes on.
#include <QApplication>
#include <QCheckBox>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/speech/spokentext.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "forms/scores/frmeinde.h"
#include "forms/speech/readaloud.h"
#include "platform/vbimage.h"
#include "store/playersettings.h"
#include "testboard.h"
#include "testsupport.h"

namespace {
// Says nothing; keeps what it was asked.
class StandInSpeaker : public Speaker {
  public:
    QStringList said;
    int stops = 0;
    Voice m_voice = Voice::Unknown;
    void say(const QString &text) override {
        said << text;
        if (m_voice == Voice::Unknown) {
            m_voice = Voice::Found;
            Q_EMIT voiceChanged(m_voice);
        }
        Q_EMIT speakingChanged(true);
    }
    void stop() override {
        ++stops;
        Q_EMIT speakingChanged(false);
    }
    Voice voice() const override { return m_voice; }
    QString problem() const override { return {}; }
};
} // namespace

class TstReadAloud : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<BoardEnv> env;
    StandInSpeaker *speaker = nullptr; // owned by the read-aloud once made
    int made = 0;
    std::unique_ptr<ReadAloud> readAloud;
    TestBoard *board = nullptr;

    void makeBoard(bool on) {
        QVERIFY(env->app.settings().setReadAloud(on));
        readAloud = std::make_unique<ReadAloud>(env->app.settings(), [this] {
            ++made;
            auto s = std::make_unique<StandInSpeaker>();
            speaker = s.get();
            return s;
        });
        board = new TestBoard(env->session, env->app.scoreBook(), env->app.progress(), env->app.settings());
        board->setReadAloud(readAloud.get());
        board->show();
        board->Form_Load();
    }
    VbImage *sayAgain() const { return control<VbImage>(*board, QStringLiteral("imgZeg")); }
    QString question() const {
        const int k = litCell(*board);
        const BoardUi b = ui(*board);
        return Spoken::question(b.lblOperand2->text() == QLatin1String("x") ? 'x' : '+',
                                b.lblGetal1->text().toInt(), b.lblGetal2->text().toInt()) +
               QString(k < 0 ? QStringLiteral(" (no cell lit)") : QString());
    }

  private Q_SLOTS:
    void initTestCase() {
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init() {
        made = 0;
        speaker = nullptr;
        env = std::make_unique<BoardEnv>();
    }
    void cleanup() {
        deleteAllWindows();
        board = nullptr;
        readAloud.reset();
        env.reset();
    }

    // Off (the default): a whole round says nothing, the speech module is never loaded, and the
    // button is not there.
    void offSaysNothing() {
        makeBoard(false);
        QVERIFY(!sayAgain()->isVisible());
        roll(*board);
        answerLit(*board, shownSolution(*board));
        QTest::keyClick(board, Qt::Key_F5);
        QCOMPARE(made, 0);
    }

    // On: the question in words as the cell lights, the verdict with the right answer in words,
    // and the last sentence again on the button and on F5.
    void onSaysTheGame() {
        makeBoard(true);
        QVERIFY(sayAgain()->isVisible());
        QCOMPARE(sayAgain()->accessibleName(), QStringLiteral("Zeg het nog eens"));
        roll(*board);
        QVERIFY(speaker);
        const QString asked = question();
        QCOMPARE(speaker->said.value(0), asked);
        QVERIFY(asked.startsWith(QStringLiteral("Hoeveel is ")));

        answerLit(*board, shownSolution(*board));
        QCOMPARE(speaker->said.value(1), Spoken::right());

        roll(*board);
        const BoardUi b = ui(*board);
        const char kind = b.lblOperand2->text() == QLatin1String("x") ? 'x' : '+';
        const int x = b.lblGetal1->text().toInt(), y = b.lblGetal2->text().toInt();
        QCOMPARE(speaker->said.value(2), Spoken::question(kind, x, y));
        answerLit(*board, QStringLiteral("99"));
        QCOMPARE(speaker->said.value(3), Spoken::wrong(kind, x, y, shownSolution(*board).toInt()));

        sayAgain()->click();
        QCOMPARE(speaker->said.value(4), speaker->said.value(3));
        QTest::keyClick(board, Qt::Key_F5);
        QCOMPARE(speaker->said.value(5), speaker->said.value(3));
        QCOMPARE(made, 1);
    }

    // Turned off while a sentence sounds: it stops, and nothing more is said; the music hears
    // when a sentence starts and ends.
    void turnedOffStops() {
        makeBoard(true);
        QSignalSpy speaking(readAloud.get(), &ReadAloud::speakingChanged);
        roll(*board);
        QCOMPARE(speaking.count(), 1);
        QCOMPARE(speaking.at(0).at(0).toBool(), true);
        QVERIFY(env->app.settings().setReadAloud(false));
        QCOMPARE(speaker->stops, 1);
        QCOMPARE(speaking.count(), 2);
        QCOMPARE(speaking.at(1).at(0).toBool(), false);
        QVERIFY(!sayAgain()->isVisible());
        const int before = speaker->said.size();
        answerLit(*board, shownSolution(*board));
        QTest::keyClick(board, Qt::Key_F5);
        QCOMPARE(speaker->said.size(), before);
    }

    // The other windows hand their sentences on: the map the cell the keyboard moves to, the
    // farewell its thanks with the name.
    void otherWindows() {
        env->app.settings().setPlayerName(QStringLiteral("Pim"));
        ProgressMap map(env->session, env->app.settings(), env->app.progress());
        QSignalSpy mapSaid(&map, &ProgressMap::speak);
        map.openOrRaise();
        QVERIFY(QTest::qWaitForWindowActive(&map));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(mapSaid.count(), 2);
        QCOMPARE(mapSaid.at(0).at(0).toString(), QStringLiteral("twee plus één: nieuw"));
        QCOMPARE(mapSaid.at(1).at(0).toString(), QStringLiteral("twee plus twee: nieuw"));

        frmEinde einde(env->session, env->app.settings());
        QSignalSpy farewell(&einde, &frmEinde::speak);
        einde.load();
        einde.showMaximised();
        QCOMPARE(farewell.count(), 1);
        QCOMPARE(farewell.at(0).at(0).toString(), Spoken::farewell(QStringLiteral("Pim")));
    }

    // The grown-ups' switch "Voorlezen" tells its choice, and follows the settings without
    // telling it back; the choice is kept in the player's tarvik.conf and read by the next run.
    void theSwitch() {
        GrownUpsView view(env->session, env->app.answers());
        view.load();
        QSignalSpy toggled(&view, &GrownUpsView::readAloudToggled);
        auto *box = control<QCheckBox>(view, QStringLiteral("chkReadAloud"));
        QCOMPARE(box->accessibleName(), QStringLiteral("Voorlezen"));
        view.showReadAloud(true);
        QVERIFY(box->isChecked());
        QCOMPARE(toggled.count(), 0);
        box->click();
        QCOMPARE(toggled.count(), 1);
        QCOMPARE(toggled.at(0).at(0).toBool(), false);

        QVERIFY(env->app.settings().setReadAloud(true));
        QVERIFY(PlayerSettings().readAloud());
        QVERIFY(env->app.settings().setReadAloud(false));
        QVERIFY(!PlayerSettings().readAloud());
    }

    // No voice to be had: the button shows it (a crossed speaker, "Geen stem gevonden") and the
    // game goes on.
    void noVoice() {
        makeBoard(true);
        roll(*board);
        speaker->m_voice = Speaker::Voice::Missing;
        Q_EMIT speaker->voiceChanged(Speaker::Voice::Missing);
        QCOMPARE(sayAgain()->accessibleName(), QStringLiteral("Geen stem gevonden"));
        QCOMPARE(sayAgain()->toolTip(), QStringLiteral("Geen stem gevonden"));
        QVERIFY(sayAgain()->isVisible());
        answerLit(*board, shownSolution(*board));
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("1"));
    }
};

QTEST_MAIN(TstReadAloud)
#include "tst_readaloud.moc"
