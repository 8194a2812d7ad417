// Read-aloud through a stand-in speaker at the speech module's interface: nothing is said (and no
// speaker made) while it is off; on, the board says each exercise as a question in words and the
// verdict on each answer, "Zeg het nog eens" and F5 say the last sentence again, and a voice
// that cannot be found shows on the button while the game goes on. Through the application the
// music is turned down while a sentence sounds, and the boxes after a sentence offer it again;
// the help window reads its text on request.
#include <QApplication>
#include <QCheckBox>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "core/speech/spokentext.h"
#include "forms/help/frmhelp.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "forms/scores/frmeinde.h"
#include "forms/speech/readaloud.h"
#include "platform/sayagain.h"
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
    // The sentence has been said.
    void finish() { Q_EMIT speakingChanged(false); }
    Voice voice() const override { return m_voice; }
    QString problem() const override { return {}; }
};
// The rows of a test run once with read-aloud off and once on: the column "on".
void readAloudOffAndOn() {
    QTest::addColumn<bool>("on");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}
} // namespace

class TstReadAloud : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<BoardEnv> env;
    StandInSpeaker *speaker = nullptr; // owned by the read-aloud once made
    int made = 0;
    std::unique_ptr<ReadAloud> readAloud;
    TestBoard *board = nullptr;

    ReadAloud::SpeakerMaker standIn() {
        return [this] {
            ++made;
            auto s = std::make_unique<StandInSpeaker>();
            speaker = s.get();
            return s;
        };
    }
    void makeBoard(bool on) {
        QVERIFY(env->app.settings().setReadAloud(on));
        readAloud = std::make_unique<ReadAloud>(env->app.settings(), standIn());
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
        // The Dutch sentences, whatever the machine's own language is.
        QLocale::setDefault(QLocale(QLocale::Dutch));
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

    // The application's read-aloud: the music goes down as a sentence starts and up when it has
    // been said; the verdict and the closing question, said aloud, come in boxes that offer them
    // again. Off, the music is never touched and the boxes are those of the game without.
    void musicAndBoxes_data() { readAloudOffAndOn(); }
    void musicAndBoxes() {
        QFETCH(bool, on);
        QVERIFY(env->app.settings().setReadAloud(on));
        env->app.readAloud().setSpeakerMaker(standIn());
        frmTarvik *b = env->app.makeBoard();
        b->show();
        QVERIFY(QTest::qWaitForWindowExposed(b));
        roll(*b);
        QCOMPARE(env->player.ducked, on ? QList<bool>{true} : QList<bool>{});
        if (on)
            speaker->finish();
        QCOMPARE(env->player.ducked, on ? QList<bool>({true, false}) : QList<bool>{});
        answerLit(*b, shownSolution(*b));
        QCOMPARE(env->player.ducked, on ? QList<bool>({true, false, true}) : QList<bool>{});
        const int aloud = on ? int(Dialogs::SaidAloud) : 0;
        QCOMPARE(env->dialogs.shown.last().style, Dialogs::Information | aloud);
        control<VbImage>(*b, QStringLiteral("imgSluiten"))->click();
        QCOMPARE(env->dialogs.shown.last().style, Dialogs::YesNo | Dialogs::Information | aloud);
        QCOMPARE(made, on ? 1 : 0);
    }

    // The help window's speaker button, shown while read-aloud is on: it and F5 have the help text
    // read in sentences.
    void helpOnRequest_data() { readAloudOffAndOn(); }
    void helpOnRequest() {
        QFETCH(bool, on);
        makeBoard(on);
        board->imgHelp_Click();
        auto *help = topWindow<frmHelp>();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        auto *button = help->findChild<SayAgainButton *>(QStringLiteral("cmdZeg"));
        QVERIFY(button);
        QCOMPARE(button->isVisible(), on);
        QTest::keyClick(help, Qt::Key_F5);
        if (!on) {
            QCOMPARE(made, 0);
            return;
        }
        const QString text = Spoken::helpText(help->text());
        QVERIFY(text.startsWith(QStringLiteral("TARVIK. Rekenen met dobbelstenen!")));
        QCOMPARE(speaker->said, QStringList{text});
        QCOMPARE(button->accessibleName(), QStringLiteral("Zeg het nog eens"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(speaker->said, QStringList({text, text}));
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
