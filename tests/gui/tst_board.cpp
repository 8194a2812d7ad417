// The board as the child meets it: a new game, the roll, the exercise, answers and a whole game.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/board/table.h"
#include "forms/board/frmtarvik.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// Plays the board through its own widgets and checks that what they show agrees with what
// board->rules() holds. init() gives every test a fresh BoardEnv and a board on it, and cleanup()
// takes the board down first. A round is roll(), which lights one cell and shows its exercise,
// then answer(), which types into that cell; the message goes to the scripted dialogs, the sound
// to the recording one, and the board clears for the next roll until the tenth answer ends the
// game. Tests that need another random sequence or missing pictures replace the board inside the
// same env.
const QColor grey(192, 192, 192), yellow(255, 255, 192), cyan(0, 255, 255), red(255, 0, 0);

// Gives the index of the one enabled cell, -1 when none is and -2 when there are several, so a
// test for k >= 0 also rules out a second lit cell.
int enabledCell(const frmTarvik &b) {
    int found = -1;
    for (int k = 0; k < 30; ++k)
        if (ui(b).cmdAntwoord[k]->isEnabled()) {
            if (found != -1)
                return -2;
            found = k;
        }
    return found;
}
} // namespace

class TstBoard : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    // This pointer and the next point into env and own nothing; init() sets them again with each
    // new env.
    ScriptedDialogs *dialogs = nullptr;
    RecordingSound *sound = nullptr;
    // Declared after env so that it is destroyed before it, the order cleanup() keeps as well.
    std::unique_ptr<TestBoard> board;

    // Without the :: the member's own name would hide the shared helper that takes a board.
    void roll() { ::roll(*board); }
    // Opens the lit cell, types the answer and presses OK.
    void answer(const QString &text) {
        const int k = board->rules().gekozenVak();
        QTest::mouseClick(ui(*board).cmdAntwoord[k], Qt::LeftButton);
        QVERIFY(ui(*board).fraAntwoord->isVisible());
        // keyClicks adds to what the box holds, so old text has to go first. An empty text types
        // nothing and tests the empty answer.
        ui(*board).txtAntwoord->clear();
        QTest::keyClicks(ui(*board).txtAntwoord, text);
        QTest::mouseClick(ui(*board).cmdOK, Qt::LeftButton);
    }
    // Works from the labels the child sees, not from the rules, so a label that disagrees with the
    // stored solution shows up. With 3 and 4 it gives 12 under x and 7 under +.
    QString rightAnswer() const {
        const int a = ui(*board).lblGetal1->text().toInt(), b = ui(*board).lblGetal2->text().toInt();
        return QString::number(ui(*board).lblOperand2->text() == QLatin1String("x") ? a * b : a + b);
    }

    // The state between two rolls, which newGame, wholeGame and loadHandlerMidGameStartsOver
    // share: no cell can be opened, no solution is left behind and the roll button is ready.
    void checkCleared() {
        for (int k = 0; k < 30; ++k) {
            QCOMPARE(ui(*board).cmdAntwoord[k]->text(), QStringLiteral("?"));
            QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[k]), grey);
            QVERIFY(!ui(*board).cmdAntwoord[k]->isEnabled());
            QVERIFY(board->rules().txtOplossing(k).isEmpty());
        }
        // Every die goes back to the picture of face 6, whatever was rolled. Equal cache keys mean
        // the very same picture is shared, not just a copy that looks alike; two null pictures
        // both give 0.
        for (int d = 0; d < 11; ++d)
            QCOMPARE(ui(*board).imgTarviksteen[d]->picture().cacheKey(), board->facePicture(d, 6).cacheKey());
        QVERIFY(ui(*board).cmdRollen->isVisible() && ui(*board).cmdRollen->isEnabled());
        QVERIFY(!ui(*board).fraAntwoord->isVisible());
        QVERIFY(!ui(*board).imgControle->isVisible());
        QVERIFY(!ui(*board).lblOpdracht->isVisible());
    }

  private Q_SLOTS:
    void init() {
        env = std::make_unique<BoardEnv>();
        dialogs = &env->dialogs;
        sound = &env->sound;
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
    }
    void cleanup() {
        board.reset();
        env.reset();
    }

    void newGame() {
        checkCleared();
        for (QWidget *w :
             {(QWidget *)ui(*board).lbl1, (QWidget *)ui(*board).lbl2, (QWidget *)ui(*board).lblScore,
              (QWidget *)ui(*board).lblMaxScore, (QWidget *)ui(*board).cmdOpnieuw})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        QVERIFY(!ui(*board).cmdOpnieuw->isEnabled());
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("0"));
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("0"));
        QCOMPARE(ui(*board).lblOperand->text(), QStringLiteral("+"));
        QCOMPARE(ui(*board).lblOperand2->text(), QStringLiteral("+"));
        QCOMPARE(board->rules().soortOef(), int(1));
        QCOMPARE(board->rules().txtAantalOef(), QStringLiteral("10"));
        QVERIFY(board->rewardPicture() >= 1 && board->rewardPicture() <= 14);
        // The reward picture is made at the size it is shown, so no stretched copy is kept.
        QCOMPARE(ui(*board).img01->picture().deviceIndependentSize().toSize(),
                 ui(*board).img01->pictureArea());
        QVERIFY(!ui(*board).tmrTijd->enabled());
        for (VbTimer *t : ui(*board).tmrTarviksteen)
            QVERIFY(!t->enabled());
        QVERIFY(ui(*board).tmrTitel->enabled());
        QCOMPARE(board->windowTitle(), QStringLiteral("- "));
        // 0 means not rolled yet, although checkCleared() has just found the picture of face 6 on
        // every die; a rolled die has 1 to 6.
        for (int i = 0; i < 11; ++i)
            QCOMPARE(board->rules().waardeSteen(i), 0);
        // Hidden frames.
        for (QWidget *w : {(QWidget *)control<QGroupBox>(*board, QStringLiteral("fraInstellen")),
                           (QWidget *)control<QGroupBox>(*board, QStringLiteral("fraInstellen2")),
                           (QWidget *)control<QGroupBox>(*board, QStringLiteral("fraInstellen3")),
                           (QWidget *)control<QGroupBox>(*board, QStringLiteral("fraMuziek"))})
            QVERIFY(!w->isVisible());
    }

    void titleScrolls() {
        Q_EMIT ui(*board).tmrTitel->timer();
        // 29 spaces and the 7 characters of TARVIK with its space make 36, the number of ticks
        // after which the title is back at Table::startTitle(): one above and 35 in the loop.
        QCOMPARE(board->windowTitle(), QString(29, QLatin1Char(' ')) + QStringLiteral("TARVIK "));
        for (int i = 1; i < 36; ++i)
            Q_EMIT ui(*board).tmrTitel->timer();
        QCOMPARE(board->windowTitle(), Table::startTitle());
    }

    void rollShowsExercise() {
        // A board of its own, drawing a fixed sequence.
        board.reset();
        // Set while no board exists, so that everything the new one draws comes from this sequence
        // and each run sees the same roll.
        env->session.random = Session::seededRandom(7);
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
        QTest::mouseClick(ui(*board).cmdRollen, Qt::LeftButton);
        QVERIFY(!ui(*board).cmdRollen->isVisible());
        QVERIFY(!ui(*board).cmdRollen->isEnabled());
        QVERIFY(ui(*board).tmrTijd->enabled());
        for (VbTimer *t : ui(*board).tmrTarviksteen)
            QVERIFY(t->enabled() && t->interval() == 60);
        // Five ticks of every die by hand; it is the tick of tmrTijd further down that ends the
        // roll and lights a cell.
        for (int tick = 0; tick < 5; ++tick)
            for (VbTimer *t : ui(*board).tmrTarviksteen)
                Q_EMIT t->timer();
        // During the roll the table stays grey and disabled.
        QCOMPARE(enabledCell(*board), -1);
        QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[0]), grey);
        Q_EMIT ui(*board).tmrTijd->timer();
        QVERIFY(!ui(*board).tmrTijd->enabled());
        for (int d = 0; d < 11; ++d) {
            QVERIFY(!ui(*board).tmrTarviksteen[d]->enabled());
            const int face = board->rules().waardeSteen(d);
            QVERIFY(face >= 1 && face <= 6);
            QCOMPARE(ui(*board).imgTarviksteen[d]->picture().cacheKey(),
                     board->facePicture(d, face).cacheKey());
        }
        for (QWidget *w :
             {(QWidget *)ui(*board).lblOpdracht, (QWidget *)ui(*board).lbl1, (QWidget *)ui(*board).lbl2,
              (QWidget *)ui(*board).lblScore, (QWidget *)ui(*board).lblMaxScore})
            QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
        const int k = enabledCell(*board);
        QVERIFY(k >= 0);
        QCOMPARE(board->rules().gekozenVak(), k);
        for (int c = 0; c < 30; ++c)
            QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[c]), c == k ? cyan : yellow);
        // The 30 cells form 5 columns and 6 rows: dice 0 to 4 stand for the columns and dice 5 to
        // 10 for the rows. Cell 17 takes die 17 % 5 = 2 and die 5 + 17 / 5 = 8.
        QCOMPARE(board->rules().txtGetal1(), QString::number(board->rules().waardeSteen(k % 5)));
        QCOMPARE(board->rules().txtGetal2(), QString::number(board->rules().waardeSteen(5 + k / 5)));
        QCOMPARE(ui(*board).lblGetal1->text(), board->rules().txtGetal1());
        QCOMPARE(ui(*board).lblGetal2->text(), board->rules().txtGetal2());
        // The solution of the lit cell is held in two places, which must agree with each other and
        // with the result worked out from the labels.
        QCOMPARE(board->rules().txtOplossing2(), board->rules().txtOplossing(k));
        QCOMPARE(board->rules().txtOplossing2(), rightAnswer());
    }

    void dieFacesUseTheirSet() {
        // The picture shown follows the last face drawn, from set B on the top row, C on the left.
        if (board->facePicture(0, 1).isNull())
            QSKIP("die pictures not generated");
        // Dice 0 and 5 must differ even for the same face. Null pictures would compare equal here,
        // which is why the test is skipped without them.
        QVERIFY(board->facePicture(0, 3).cacheKey() != board->facePicture(5, 3).cacheKey());
        for (int d : {0, 4, 5, 10}) {
            Q_EMIT ui(*board).tmrTarviksteen[d]->timer();
            QCOMPARE(ui(*board).imgTarviksteen[d]->picture().toImage(),
                     board->facePicture(d, board->rules().waardeSteen(d)).toImage());
        }
    }

    void rewardPictureAdvancesAndWraps() {
        // Each roll moves on by one and 14 is the last, so 13 is followed by 14 and then 1. The
        // answer in between is needed because the roll button is hidden while an exercise is open.
        board->setRewardPicture(13);
        roll();
        QCOMPARE(board->rewardPicture(), 14);
        answer(rightAnswer());
        roll();
        QCOMPARE(board->rewardPicture(), 1);
        QCOMPARE(ui(*board).img01->picture().deviceIndependentSize().toSize(),
                 ui(*board).img01->pictureArea());
    }

    void answerIsComparedAsText_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("right");
        // "#" stands for the solution of the lit exercise.
        QTest::newRow("solution") << "#" << true;
        // Equal as a number but not as text: with a solution of 7 the child types 07, which is
        // wrong.
        QTest::newRow("leading 0") << "0#" << false;
        QTest::newRow("leading space") << " #" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("letters") << "ab" << false;
    }
    void answerIsComparedAsText() {
        QFETCH(QString, typed);
        QFETCH(bool, right);
        roll();
        const int k = board->rules().gekozenVak();
        // Worked out before answer(), because the board is cleared for the next roll by the time
        // that returns.
        const QString solution = rightAnswer();
        QCOMPARE(board->rules().txtOplossing2(), solution);
        // The message names the exercise as the board showed it.
        const QString shown =
            ui(*board).lblGetal1->text() + QStringLiteral(" + ") + ui(*board).lblGetal2->text();
        answer(typed.replace(QLatin1Char('#'), solution));
        QCOMPARE(ui(*board).cmdAntwoord[k]->text(), QStringLiteral("?")); // cleared for the next roll
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("1"));
        QCOMPARE(board->rules().punten(), int(right ? 1 : 0));
        QCOMPARE(dialogs->shown.size(), 1);
        const auto &box = dialogs->shown.first();
        if (right) {
            QCOMPARE(box.title, QStringLiteral("PRIMA !"));
            QCOMPARE(box.style, 64);
            QCOMPARE(box.prompt,
                     QStringLiteral(
                         "Je hebt het antwoord JUIST ingetikt.\r\n\r\nProbeer de volgende oefening eens."));
            QCOMPARE(sound->played, QList<QByteArray>{board->answerSound(true)});
        } else {
            QCOMPARE(box.title, QStringLiteral("OEPS ! FOUT !"));
            QCOMPARE(box.style, 48);
            QCOMPARE(box.prompt, QStringLiteral("Je hebt het antwoord NIET JUIST ingetikt.\r\n\r\n"
                                                "Het antwoord op  %1  is  %2  .\r\n\r\n"
                                                "Probeer de volgende oefening eens.")
                                     .arg(shown, solution));
            QCOMPARE(sound->played, QList<QByteArray>{board->answerSound(false)});
        }
    }

    void feedbackBeforeTheBoardClears() {
        roll();
        const int k = board->rules().gekozenVak();
        // The checks run inside the callback, so without this flag the test would pass even if no
        // message ever came.
        bool checked = false;
        // Called while the message is up, the moment at which the child still sees the result;
        // after answer() the cells already show ? again.
        dialogs->onShow = [&](const ScriptedDialogs::Shown &) {
            checked = true;
            QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[k]), red);
            QCOMPARE(ui(*board).cmdAntwoord[k]->text(), QString());
            QVERIFY(ui(*board).imgControle->isVisible());
            QCOMPARE(ui(*board).imgControle->picture().cacheKey(), ui(*board).imgFout->picture().cacheKey());
            for (int c = 0; c < 30; ++c)
                QVERIFY(!ui(*board).cmdAntwoord[c]->isEnabled());
        };
        answer(QString());
        QVERIFY(checked);
    }

    void soundOffPlaysNothing() {
        control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->setChecked(false);
        roll();
        answer(rightAnswer());
        roll();
        // Can never be right: two dice give at most 12 as a sum and 36 as a product.
        answer(QStringLiteral("99"));
        QVERIFY(sound->played.isEmpty());
        QCOMPARE(dialogs->titles(), (QStringList{"PRIMA !", "OEPS ! FOUT !"}));
    }

    void wholeGame_data() {
        QTest::addColumn<bool>("multiply");
        QTest::newRow("addition") << false;
        QTest::newRow("multiplication") << true;
    }
    void wholeGame() {
        QFETCH(bool, multiply);
        if (multiply) {
            control<QRadioButton>(*board, QStringLiteral("opt2"))->setChecked(true);
            control<QPushButton>(*board, QStringLiteral("cmdInstellen"))->click();
        }
        env->app.settings().setPlayerName(QStringLiteral("Sanne"));
        int expected = 0;
        for (int n = 1; n <= 10; ++n) {
            QVERIFY(ui(*board).cmdRollen->isVisible());
            roll();
            const bool right = n % 3 != 1; // 1, 4, 7 and the last one wrong
            answer(right ? rightAnswer() : QStringLiteral("x"));
            // Six of the ten are right (2, 3, 5, 6, 8 and 9), so the game ends at 6 points for
            // addition and 12 for multiplication.
            if (right)
                expected += multiply ? 2 : 1;
            QCOMPARE(int(board->rules().punten()), expected);
            QCOMPARE(ui(*board).lblScore->text(), QString::number(expected));
            QCOMPARE(ui(*board).lblMaxScore->text(), QString::number(n));
        }
        QStringList titles = dialogs->titles();
        QCOMPARE(titles.size(), 11);
        QCOMPARE(titles.last(), QStringLiteral("EINDE VAN DE OEFENING !"));
        QCOMPARE(dialogs->shown.last().prompt,
                 QStringLiteral("Je hebt 10 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af."));
        QCOMPARE(dialogs->shown.last().style, 64);
        // Game over: "Nog eens" shown, "Rol ze !" not, the last cell keeps its colour and answer.
        QVERIFY(ui(*board).cmdOpnieuw->isVisible() && ui(*board).cmdOpnieuw->isEnabled());
        QVERIFY(!ui(*board).cmdRollen->isVisible());
        QVERIFY(!ui(*board).fraAntwoord->isVisible()); // the same answer cannot be checked twice
        QCOMPARE(enabledCell(*board), -1);
        const int k = board->rules().gekozenVak();
        // The tenth answer was the wrong one, x, and it stays on the board instead of being
        // cleared like the nine before it.
        QCOMPARE(ui(*board).cmdAntwoord[k]->text(), QStringLiteral("x"));
        QVERIFY(ui(*board).imgControle->isVisible());

        QTest::mouseClick(ui(*board).cmdOpnieuw, Qt::LeftButton);
        QCOMPARE(board->rules().punten(), int(0));
        QCOMPARE(board->rules().aantalGemaakt(), int(0));
        QVERIFY(!ui(*board).cmdOpnieuw->isVisible());
        checkCleared();
        // A new game resets the points and the count but keeps the chosen kind of exercise.
        QCOMPARE(ui(*board).lblOperand->text(), multiply ? QStringLiteral("x") : QStringLiteral("+"));
    }

    void wisBordKeepsScoresAndFaces() {
        roll();
        answer(rightAnswer());
        const auto faces = board->rules().dice();
        // WisBord() must leave the dice values, the points and the count alone, where Form_Load()
        // sets the points back to 0.
        board->WisBord();
        QCOMPARE(board->rules().dice(), faces);
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("1"));
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("1"));
        QCOMPARE(board->rules().punten(), int(1));
        QCOMPARE(board->rules().aantalGemaakt(), int(1));
    }

    void loadHandlerMidGameStartsOver() {
        // One exercise answered, a second one open and the title moved on, so that each of them
        // has something to reset.
        roll();
        answer(rightAnswer());
        roll();
        Q_EMIT ui(*board).tmrTitel->timer();
        board->Form_Load();
        QCOMPARE(board->rules().punten(), int(0));
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("0"));
        QVERIFY(!ui(*board).lblScore->isVisible());
        QVERIFY2(titleStartedOver(board->titleText()), qPrintable(board->titleText()));
        checkCleared();
    }

    void missingPicturesLeaveImagesEmpty() {
        // Without its pictures the board still sets up and plays; the images are empty.
        board.reset();
        // The folder goes after the old board and before the new one, which then finds no pictures
        // when it is built; env is replaced for the next test, so the loss stays here.
        QDir(env->folder.path(QStringLiteral("Beeld"))).removeRecursively();
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
        QVERIFY(ui(*board).img01->picture().isNull());
        QVERIFY(ui(*board).imgTarviksteen[0]->picture().isNull());
        roll();
        answer(rightAnswer());
        QCOMPARE(board->rules().punten(), int(1));
    }

    void screenshot() {
        board->resize(board->width(), board->height());
        QVERIFY(board->grab().save(screensDir() + QStringLiteral("/board.png")));
        // The settings panel and the answer frame, open over the board.
        board->imgInstellen_Click();
        roll();
        // Only opened and not answered, so that the answer frame is still up for the picture.
        QTest::mouseClick(ui(*board).cmdAntwoord[board->rules().gekozenVak()], Qt::LeftButton);
        QVERIFY(board->grab().save(screensDir() + QStringLiteral("/board-frames.png")));
    }
};

QTEST_MAIN(TstBoard)
#include "tst_board.moc"
