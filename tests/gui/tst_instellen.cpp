// The settings panel: opening stops a roll, closing starts a new game with the choices.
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

// Drives the board's settings panel with real clicks and checks the effect on the game. The tests
// follow one path: the panel opens and halts a running roll, the option buttons are changed, and
// closing copies the choices into the rules and starts a new game, which checkNewGame() verifies.
// The sound switch is the exception, since it works while the panel is still open. Each test gets
// a fresh environment and board from init(), and cleanup() takes them down again.
class TstInstellen : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    // Both pointers look into env, so they are valid only between init() and cleanup(). They
    // record the boxes shown and the sounds played.
    ScriptedDialogs *dialogs = nullptr;
    RecordingSound *sound = nullptr;
    // Declared after env so that it is also destroyed before it, because the board is built from
    // env's session and services.
    std::unique_ptr<TestBoard> board;

    // The leading :: is needed: inside the class the member's own name hides the free helper that
    // takes the board.
    void startRoll() { ::startRoll(*board); }
    void roll() { ::roll(*board); }
    void openPanel() { QTest::mouseClick(ui(*board).imgInstellen, Qt::LeftButton); }
    void closePanel() {
        QTest::mouseClick(control<QPushButton>(*board, QStringLiteral("cmdInstellen")), Qt::LeftButton);
    }
    // Not the opposite of panelClosed(): with only one or two of the three frames visible both
    // return false, so a half-open panel fails either check.
    bool panelOpen() const {
        return control<QGroupBox>(*board, QStringLiteral("fraInstellen"))->isVisible() &&
               control<QGroupBox>(*board, QStringLiteral("fraInstellen2"))->isVisible() &&
               control<QGroupBox>(*board, QStringLiteral("fraInstellen3"))->isVisible();
    }
    bool panelClosed() const {
        return !control<QGroupBox>(*board, QStringLiteral("fraInstellen"))->isVisible() &&
               !control<QGroupBox>(*board, QStringLiteral("fraInstellen2"))->isVisible() &&
               !control<QGroupBox>(*board, QStringLiteral("fraInstellen3"))->isVisible();
    }
    // Covers the timer of the whole roll and the timer of every die. A timer counts as on when it
    // is either enabled or ticking, so a stopped roll must have neither left anywhere.
    bool anyRollTimerOn() const {
        bool on = ui(*board).tmrTijd->enabled() || ui(*board).tmrTijd->isTicking();
        for (VbTimer *t : ui(*board).tmrTarviksteen)
            on = on || t->enabled() || t->isTicking();
        return on;
    }
    // A new game's board: cleared, counters 0, score labels hidden.
    void checkNewGame() {
        // A failed check returns from this helper only. The test is marked as failed, but its
        // caller carries on with the next line.
        QCOMPARE(board->rules().punten(), int(0));
        QCOMPARE(board->rules().aantalGemaakt(), int(0));
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("0"));
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("0"));
        // The casts give the braced list a single element type. Without them the mixed pointer
        // types could not be deduced for the loop.
        for (QWidget *w : {(QWidget *)ui(*board).lbl1, (QWidget *)ui(*board).lbl2,
                           (QWidget *)ui(*board).lblScore, (QWidget *)ui(*board).lblMaxScore,
                           (QWidget *)ui(*board).lblOpdracht, (QWidget *)ui(*board).fraAntwoord,
                           (QWidget *)ui(*board).imgControle, (QWidget *)ui(*board).cmdOpnieuw})
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
        for (int k = 0; k < 30; ++k) {
            QVERIFY(!ui(*board).cmdAntwoord[k]->isEnabled());
            QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[k]), QColor(192, 192, 192));
            QCOMPARE(ui(*board).cmdAntwoord[k]->text(), QStringLiteral("?"));
        }
        // cacheKey() compares the identity of the pixmap data, not its pixels, so each die must
        // show the very picture that facePicture() hands out for it.
        for (int d = 0; d < 11; ++d)
            QCOMPARE(ui(*board).imgTarviksteen[d]->picture().cacheKey(), board->facePicture(d, 6).cacheKey());
        QVERIFY(ui(*board).cmdRollen->isVisible() && ui(*board).cmdRollen->isEnabled());
        QVERIFY(!anyRollTimerOn());
        // The title must have restarted, not merely still be running, and its timer must be on to
        // carry it further.
        QVERIFY2(titleStartedOver(board->titleText()), qPrintable(board->titleText()));
        QVERIFY(ui(*board).tmrTitel->enabled());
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
        // The board goes first because it still uses the session, score book and settings that env
        // owns.
        board.reset();
        env.reset();
    }

    // Checks the initial controls, then changes all three choices, closes the panel and builds a
    // second board to show that nothing was carried over.
    void startValues() {
        QVERIFY(panelClosed());
        QVERIFY(control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->isChecked());
        QVERIFY(control<QRadioButton>(*board, QStringLiteral("opt1"))->isChecked() &&
                !control<QRadioButton>(*board, QStringLiteral("opt2"))->isChecked());
        QVERIFY(control<QRadioButton>(*board, QStringLiteral("opt3"))->isChecked() &&
                !control<QRadioButton>(*board, QStringLiteral("opt4"))->isChecked() &&
                !control<QRadioButton>(*board, QStringLiteral("opt5"))->isChecked() &&
                !control<QRadioButton>(*board, QStringLiteral("opt6"))->isChecked());
        QCOMPARE(control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->text(),
                 QStringLiteral("aan / uit"));
        QCOMPARE(control<QRadioButton>(*board, QStringLiteral("opt2"))->text(),
                 QStringLiteral("x  vermenigvuldigen"));
        QCOMPARE(control<QPushButton>(*board, QStringLiteral("cmdInstellen"))->text(),
                 QStringLiteral("Sluiten"));
        QCOMPARE(ui(*board).imgInstellen->toolTip(), QStringLiteral("INSTELLINGEN"));
        // The choices live in the board's controls only: a new board starts from the start values.
        openPanel();
        control<QRadioButton>(*board, QStringLiteral("opt2"))->click();
        control<QRadioButton>(*board, QStringLiteral("opt6"))->click();
        control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->click();
        // Closing is what passes the choices to the rules, so the first board really has played
        // with them before it is thrown away.
        closePanel();
        // Without this the assignment below would construct the second board while the first one
        // was still alive.
        board.reset();
        // The same env and settings are used again on purpose: a choice that had been stored there
        // would show up in this board.
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        QVERIFY(control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->isChecked() &&
                control<QRadioButton>(*board, QStringLiteral("opt1"))->isChecked() &&
                control<QRadioButton>(*board, QStringLiteral("opt3"))->isChecked());
        // The rules and the operand label must agree with the buttons: opt1 goes with 1 and "+",
        // opt3 with "10".
        QCOMPARE(board->rules().soortOef(), int(1));
        QCOMPARE(board->rules().txtAantalOef(), QStringLiteral("10"));
        QCOMPARE(ui(*board).lblOperand->text(), QStringLiteral("+"));
    }

    // Opens the panel in the middle of a roll, before a cell has been chosen.
    void duringRoll() {
        startRoll();
        QVERIFY(anyRollTimerOn());
        QVERIFY(!ui(*board).cmdRollen->isVisible());
        // Remembers which picture each die shows just before the panel opens, to compare after the
        // wait.
        std::array<qint64, 11> faces;
        for (int d = 0; d < 11; ++d)
            faces[d] = ui(*board).imgTarviksteen[d]->picture().cacheKey();

        openPanel();
        QVERIFY(panelOpen());
        // The dice stop where they are and the roll never ends: no exercise is chosen.
        QVERIFY(!anyRollTimerOn());
        // Keeps the event loop running, so a timer that was still active would get its chance to
        // turn a die or end the roll.
        QTest::qWait(200);
        for (int d = 0; d < 11; ++d)
            QCOMPARE(ui(*board).imgTarviksteen[d]->picture().cacheKey(), faces[d]);
        QVERIFY(board->rules().gekozenVak() == GameRules::kNoCell);
        for (int k = 0; k < 30; ++k)
            QVERIFY(!ui(*board).cmdAntwoord[k]->isEnabled());
        // Nothing else is stopped.
        QVERIFY(ui(*board).tmrTitel->enabled());
        QVERIFY(ui(*board).imgInfo->isEnabled() && ui(*board).imgSluiten->isEnabled());
        // Opening again has no further effect.
        openPanel();
        // A second click on the icon must not work as a toggle and hide the panel.
        QVERIFY(panelOpen());

        closePanel();
        QVERIFY(panelClosed());
        checkNewGame();
    }

    // Scores a point first, so that the zeros checked at the end prove a reset: both counters have
    // to go from 1 back to 0.
    void midGame() {
        roll();
        answerRight(*board);
        QCOMPARE(board->rules().punten(), int(1));
        QCOMPARE(board->rules().aantalGemaakt(), int(1));
        // The second roll is finished but left unanswered, which gives a lit cell to look at while
        // the panel is open.
        roll();
        QVERIFY(board->rules().gekozenVak() != GameRules::kNoCell);
        openPanel();
        // An exercise on show stays as it is while the panel is open.
        QCOMPARE(board->rules().punten(), int(1));
        QVERIFY(ui(*board).cmdAntwoord[board->rules().gekozenVak()]->isEnabled());
        closePanel();
        checkNewGame();
    }

    void choices_data() {
        QTest::addColumn<QString>("kindOption");   // option button of the kind
        QTest::addColumn<QString>("lengthOption"); // option button of the number
        QTest::addColumn<QString>("operand");
        QTest::addColumn<int>("soortOef");
        QTest::addColumn<QString>("txtAantalOef");
        // These are the start values of a new board, but choices() first moves to "x" and 30, so
        // here both the kind and the number change.
        QTest::newRow("unchanged") << "opt1"
                                   << "opt3"
                                   << "+" << 1 << "10";
        QTest::newRow("x and 50") << "opt2"
                                  << "opt6"
                                  << "x" << 2 << "50";
        QTest::newRow("x and 20") << "opt2"
                                  << "opt4"
                                  << "x" << 2 << "20";
        // The number is already 30 when this row's clicks come, so only the kind changes.
        QTest::newRow("+ and 30") << "opt1"
                                  << "opt5"
                                  << "+" << 1 << "30";
    }
    // Sets a known other choice, picks the row's options, and checks the rules before and after
    // closing. Then it plays one right and one wrong answer to see that the kind reaches the
    // score, the solution and the message.
    void choices() {
        QFETCH(QString, kindOption);
        QFETCH(QString, lengthOption);
        QFETCH(QString, operand);
        QFETCH(int, soortOef);
        QFETCH(QString, txtAantalOef);
        // Start from another choice, so that each row really changes something.
        openPanel();
        control<QRadioButton>(*board, QStringLiteral("opt2"))->click();
        control<QRadioButton>(*board, QStringLiteral("opt5"))->click();
        closePanel();
        // Confirms the starting point; otherwise a later match could come from choices that were
        // never applied.
        QCOMPARE(board->rules().soortOef(), int(2));
        QCOMPARE(board->rules().txtAantalOef(), QStringLiteral("30"));

        openPanel();
        QTest::mouseClick(board->findChild<QRadioButton *>(kindOption), Qt::LeftButton);
        QTest::mouseClick(board->findChild<QRadioButton *>(lengthOption), Qt::LeftButton);
        QVERIFY(board->findChild<QRadioButton *>(kindOption)->isChecked());
        QVERIFY(board->findChild<QRadioButton *>(lengthOption)->isChecked());
        // The game's values follow the buttons only when the panel closes.
        QCOMPARE(board->rules().soortOef(), int(2));
        QCOMPARE(board->rules().txtAantalOef(), QStringLiteral("30"));
        QCOMPARE(ui(*board).lblOperand->text(), QStringLiteral("x"));
        closePanel();
        // The operand is shown in two labels, and both must follow the kind.
        QCOMPARE(ui(*board).lblOperand->text(), operand);
        QCOMPARE(ui(*board).lblOperand2->text(), operand);
        QCOMPARE(board->rules().soortOef(), int(soortOef));
        QCOMPARE(board->rules().txtAantalOef(), txtAantalOef);
        checkNewGame();

        // A right answer is worth 1 point for an addition, 2 for a multiplication; the table follows.
        roll();
        // The cell number gives the two dice of the exercise. The column's die is looked up
        // directly, the row's die 5 places further in the same numbering. With 3 and 4 on them,
        // the solution is "7" for kind 1 and "12" for kind 2.
        const int k = board->rules().gekozenVak();
        const int a = board->rules().waardeSteen(Table::column(k)),
                  b = board->rules().waardeSteen(5 + Table::row(k));
        QCOMPARE(board->rules().txtOplossing2(), QString::number(soortOef == 2 ? a * b : a + b));
        answerRight(*board);
        // The kind's number doubles as its points. Because the game has just restarted at 0, the
        // total equals this single answer's worth.
        QCOMPARE(board->rules().punten(), int(soortOef));

        // A wrong answer names the exercise with the kind's sign.
        roll();
        // The exercise and solution are read before answering, while they are still on show. With
        // 3 and 4 in an "x" row the message must contain "Het antwoord op  3 x 4  is  12  .",
        // double spaces included.
        const QString exercise = ui(*board).lblGetal1->text() + QLatin1Char(' ') + operand +
                                 QLatin1Char(' ') + ui(*board).lblGetal2->text();
        const QString solution = board->rules().txtOplossing2();
        // Drops the box of the right answer, so that the count of 1 below belongs to the wrong
        // one.
        dialogs->shown.clear();
        // A lone "-" can never equal the solution, whatever numbers were rolled.
        answerLit(*board, QStringLiteral("-"));
        QCOMPARE(dialogs->shown.size(), 1);
        QVERIFY2(dialogs->shown[0].prompt.contains(QStringLiteral("Het antwoord op  ") + exercise +
                                                   QStringLiteral("  is  ") + solution +
                                                   QStringLiteral("  .")),
                 qPrintable(dialogs->shown[0].prompt));
    }

    void soundCountsAtOnce_data() {
        QTest::addColumn<bool>("soundOn");
        QTest::addColumn<bool>("right");
        QTest::newRow("on, right") << true << true;
        QTest::newRow("on, wrong") << true << false;
        QTest::newRow("off, right") << false << true;
        QTest::newRow("off, wrong") << false << false;
    }
    // Answers twice with the panel open all the time, flipping the sound switch in between, so
    // closing cannot be what makes the switch work.
    void soundCountsAtOnce() {
        QFETCH(bool, soundOn);
        QFETCH(bool, right);
        // Switch the sound the other way and back, through the panel left open.
        openPanel();
        // A new board starts with the sound on, so only the rows with the sound off need a click.
        if (!soundOn)
            QTest::mouseClick(control<QCheckBox>(*board, QStringLiteral("chkGeluid")), Qt::LeftButton);
        QCOMPARE(control<QCheckBox>(*board, QStringLiteral("chkGeluid"))->isChecked(), soundOn);
        QVERIFY(panelOpen());

        // A scripted exercise: cell 7 expects "12".
        answerExercise(*board, 7, QStringLiteral("12"), right ? QStringLiteral("12") : QStringLiteral("13"));
        // With the sound on exactly one sound is expected, and it must be the one for this
        // outcome.
        if (soundOn)
            QCOMPARE(sound->played,
                     QList<QByteArray>{right ? board->answerSound(true) : board->answerSound(false)});
        else
            QVERIFY(sound->played.isEmpty());
        // The message box appears with or without sound, and its title depends on the answer
        // alone.
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].title,
                 right ? QStringLiteral("PRIMA !") : QStringLiteral("OEPS ! FOUT !"));

        // Turning it back the other way counts for the very next answer.
        QTest::mouseClick(control<QCheckBox>(*board, QStringLiteral("chkGeluid")), Qt::LeftButton);
        // Forgets the first answer's sound, so the count below covers the second answer only.
        sound->played.clear();
        answerExercise(*board, 3, QStringLiteral("5"), QStringLiteral("5"));
        // soundOn is still the row's first setting and the switch has been flipped since: a row
        // that began with sound expects 0 now, a silent one expects 1.
        QCOMPARE(sound->played.size(), soundOn ? 0 : 1);
    }
};

QTEST_MAIN(TstInstellen)
#include "tst_instellen.moc"
