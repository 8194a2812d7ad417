// The information screen: its layout, the links, and the way back to the same game.
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <memory>

#include "core/panels/korand.h"
#include "core/panels/overeenkomst.h"
#include "forms/board/frmtarvik.h"
#include "forms/panels/frmgebruik.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// What the player sees of a game.
struct Game {
    // The order of the members matters: of() fills them by position, so a member added in the
    // middle shifts the values behind it.
    int punten, aantalGemaakt, gekozenVak;
    QString txtOplossing2, lblScore, lblMaxScore;
    QStringList cells;
    QList<QColor> colours;
    bool cellEnabled[30];
    // Copies plain values out of the rules and the controls, so the result stays as it was while
    // the board plays on. The last three members start empty or zeroed and are filled per cell in
    // the loop.
    static Game of(const TestBoard &b) {
        Game g{b.rules().punten(),
               b.rules().aantalGemaakt(),
               b.rules().gekozenVak(),
               b.rules().txtOplossing2(),
               ui(b).lblScore->text(),
               ui(b).lblMaxScore->text(),
               {},
               {},
               {}};
        for (int k = 0; k < 30; ++k) {
            g.cells << ui(b).cmdAntwoord[k]->text();
            g.colours << Look::backColor(ui(b).cmdAntwoord[k]);
            g.cellEnabled[k] = ui(b).cmdAntwoord[k]->isEnabled();
        }
        return g;
    }
    // Written out by hand, so a member added to Game is only compared once it is named here too.
    // The array needs std::equal, because == on two arrays would compare their addresses.
    bool operator==(const Game &o) const {
        return punten == o.punten && aantalGemaakt == o.aantalGemaakt && gekozenVak == o.gekozenVak &&
               txtOplossing2 == o.txtOplossing2 && lblScore == o.lblScore && lblMaxScore == o.lblMaxScore &&
               cells == o.cells && colours == o.colours &&
               std::equal(cellEnabled, cellEnabled + 30, o.cellEnabled);
    }
};
// The controls of the information screen, found by their names.
struct InfoUi {
    QLabel *lblEmail, *lblMail, *lblWebsite, *lblURL, *lblGebruik;
    QPlainTextEdit *Text2;
    QPushButton *cmdSluit;
    VbImage *imgKorand, *curHand;
    // Holds bare pointers to controls that belong to the form, so an InfoUi must not be used after
    // its form is gone.
    explicit InfoUi(const frmGebruik &f)
        : lblEmail(control<QLabel>(f, QStringLiteral("lblEmail"))),
          lblMail(control<QLabel>(f, QStringLiteral("lblMail"))),
          lblWebsite(control<QLabel>(f, QStringLiteral("lblWebsite"))),
          lblURL(control<QLabel>(f, QStringLiteral("lblURL"))),
          lblGebruik(control<QLabel>(f, QStringLiteral("lblGebruik"))),
          Text2(control<QPlainTextEdit>(f, QStringLiteral("Text2"))),
          cmdSluit(control<QPushButton>(f, QStringLiteral("cmdSluit"))),
          imgKorand(control<VbImage>(f, QStringLiteral("imgKorand"))),
          curHand(control<VbImage>(f, QStringLiteral("curHand"))) {}
};
// Looks the controls up again on each call, so the tests need not keep pointers past a close. The
// argument's type picks between this overload and the board's ui().
InfoUi ui(const frmGebruik &f) {
    return InfoUi(f);
}
} // namespace

// Each test runs on a new environment and a new board. The tests open the information screen by a
// real click on the board, act on it, and then look at both windows and at the recorded dialogs
// and links.
class TstGebruik : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    // These three point into env and are valid only from init() to cleanup().
    ScriptedDialogs *dialogs = nullptr;
    RecordingSound *sound = nullptr;
    RecordingLinks *opener = nullptr;
    // Built on references into env, so it has to go before env does; being declared after it, it
    // is also destroyed first.
    std::unique_ptr<TestBoard> board;

    // The :: is needed: without it the name would find this member, which takes no board.
    void roll() { ::roll(*board); }
    // Goes through the picture on the board rather than making the form itself, so the board's own
    // hiding and showing is tested as well.
    frmGebruik *openInfo() {
        QTest::mouseClick(ui(*board).imgInfo, Qt::LeftButton);
        return topWindow<frmGebruik>();
    }
    // Counts hidden screens too, since topLevelWidgets() also lists windows that are not visible.
    // A screen that was closed but not deleted therefore still shows up here.
    static int loadedScreens() {
        int n = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<frmGebruik *>(w))
                ++n;
        return n;
    }

  private Q_SLOTS:
    // Qt Test calls this before each test function and again for each data row, so no score or
    // open window carries over. The environment comes first because the board takes its session,
    // score book, progress and settings.
    void init() {
        env = std::make_unique<BoardEnv>();
        dialogs = &env->dialogs;
        sound = &env->sound;
        opener = &env->links;
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
    }
    // Also runs after a test that stopped halfway, when the screen may still be open; deleting a
    // null pointer does nothing if it is not. Pending deletions are carried out before the count,
    // or a screen that was properly closed would still be counted.
    void cleanup() {
        delete topWindow<frmGebruik>();
        flushDeletes();
        QCOMPARE(loadedScreens(), 0);
        board.reset();
        env.reset();
    }

    void layout() {
        QCOMPARE(ui(*board).imgInfo->toolTip(), QStringLiteral("Over KORAND"));
        QVERIFY(!topWindow<frmGebruik>());
        frmGebruik *info = openInfo();
        QVERIFY(info);
        QVERIFY(info->isVisible());
        QVERIFY(info->windowState() & Qt::WindowMaximized);
        QVERIFY(!board->isVisible());
        QCOMPARE(info->windowTitle(), QStringLiteral("   KORAND - Uw partner in educatieve software"));
        // No control box.
        QVERIFY(info->windowFlags() & Qt::CustomizeWindowHint);
        // The hints are tested together: one of them being set is enough to fail.
        QVERIFY(!(info->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint |
                                         Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
        QCOMPARE(info->palette().color(QPalette::Window), QColor(224, 224, 224));

        QCOMPARE(ui(*info).lblEmail->text(), QStringLiteral("E-mail : "));
        QCOMPARE(ui(*info).lblMail->text(), QStringLiteral("info@korand.example"));
        QCOMPARE(ui(*info).lblWebsite->text(), QStringLiteral("Website : "));
        QCOMPARE(ui(*info).lblURL->text(), QStringLiteral("https://www.korand.example"));
        QCOMPARE(ui(*info).lblGebruik->text(), QStringLiteral("GEBRUIKSOVEREENKOMST"));
        // The ampersand is part of the text and makes Alt+A the access key that altA() presses.
        QCOMPARE(ui(*info).cmdSluit->text(), QStringLiteral("Ik heb de overeenkomst gelezen en ga &akkoord"));
        const Look &look = env->session.look;
        // The expected rectangles are converted by the session's own Look instead of being written
        // as pixels.
        QCOMPARE(ui(*info).lblMail->geometry(), look.twRect(5760, 240, 3255, 375));
        QCOMPARE(ui(*info).lblURL->geometry(), look.twRect(5760, 1680, 3735, 375));
        QCOMPARE(ui(*info).Text2->geometry(), look.twRect(360, 3360, 11535, 3735));
        QCOMPARE(ui(*info).cmdSluit->geometry(), look.twRect(4680, 7440, 3375, 615));
        QCOMPARE(ui(*info).imgKorand->geometry(), look.twRect(360, 240, 3240, 2220));
        QVERIFY(ui(*info).imgKorand->stretch());
        QVERIFY(ui(*info).lblMail->font().underline() && ui(*info).lblURL->font().underline());
        QCOMPARE(Look::foreColor(ui(*info).lblMail), QColor(0, 0, 255));
        QCOMPARE(Look::foreColor(ui(*info).lblGebruik), QColor(255, 0, 0));
        QVERIFY(!ui(*info).curHand->isVisible());

        // The agreement: all of it, read-only but selectable, with its vertical scroll bar.
        QCOMPARE(ui(*info).Text2->toPlainText(),
                 Overeenkomst::text().replace(QLatin1String("\r\n"), QLatin1String("\n")));
        QVERIFY(ui(*info).Text2->isReadOnly());
        QVERIFY(ui(*info).Text2->textInteractionFlags() & Qt::TextSelectableByMouse);
        QCOMPARE(ui(*info).Text2->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        // A maximum above zero means that the text is longer than the box, so there is really
        // something to scroll.
        QVERIFY(ui(*info).Text2->verticalScrollBar()->maximum() > 0);
        // Typing has to leave the text as it was; the read-only flag alone would not show that.
        QTest::keyClicks(ui(*info).Text2, QStringLiteral("xyz"));
        QCOMPARE(ui(*info).Text2->toPlainText(),
                 Overeenkomst::text().replace(QLatin1String("\r\n"), QLatin1String("\n")));

        // The hand over the two links (the standard hand if the picture is missing).
        const Qt::CursorShape expected =
            ui(*info).curHand->picture().isNull() ? Qt::PointingHandCursor : Qt::BitmapCursor;
        // Qt reports BitmapCursor for a cursor made from a picture, whatever the picture is.
        QCOMPARE(ui(*info).lblMail->cursor().shape(), expected);
        QCOMPARE(ui(*info).lblURL->cursor().shape(), expected);
        if (expected == Qt::BitmapCursor)
            QCOMPARE(ui(*info).lblMail->cursor().hotSpot(), QPoint(11, 1));
        // The caption beside the link keeps the arrow, so the hand marks only what can be clicked.
        QCOMPARE(ui(*info).lblEmail->cursor().shape(), Qt::ArrowCursor);
        info->grab().save(screensDir() + QStringLiteral("/frmGebruik.png"));
    }

    void backToSameGame_data() {
        QTest::addColumn<int>("answered"); // right answers before the exercise on show
        QTest::newRow("first exercise") << 0;
        QTest::newRow("after two answers") << 2;
    }
    // Closing must bring back the very game that was left, with its exercise still open, and must
    // also free the screen.
    void backToSameGame() {
        QFETCH(int, answered);
        // Each round is a roll and a right answer, so the second row arrives here with two
        // exercises made.
        for (int i = 0; i < answered; ++i) {
            roll();
            answerRight(*board);
        }
        // This roll is left unanswered: one cell is lit while the information screen is open.
        roll();
        QVERIFY(board->rules().gekozenVak() != GameRules::kNoCell);
        const Game before = Game::of(*board);
        QCOMPARE(before.aantalGemaakt, int(answered));

        // A QPointer turns null when its object is deleted, which is how the test can tell deleted
        // from merely hidden.
        QPointer<frmGebruik> info = openInfo();
        QVERIFY(info && info->isVisible());
        QVERIFY(!board->isVisible());
        QVERIFY(ui(*board).tmrTitel->enabled());
        QTest::mouseClick(ui(*info).cmdSluit, Qt::LeftButton);
        QVERIFY(board->isVisible());
        QVERIFY(!topWindow<frmGebruik>());
        // The deletion is deferred, so it has to be carried out before the pointer and the count
        // are checked.
        flushDeletes();
        QVERIFY(info.isNull());
        QCOMPARE(loadedScreens(), 0);
        QVERIFY(Game::of(*board) == before);

        // The lit cell can still be answered, and counts in the same game.
        answerRight(*board);
        // With two answers before, both the exercises made and the points now stand at 3: a right
        // answer is worth one point, and the visit to the screen neither added nor lost any.
        QCOMPARE(board->rules().aantalGemaakt(), int(answered + 1));
        QCOMPARE(board->rules().punten(), int(answered + 1));

        // Each click loads the screen afresh.
        QPointer<frmGebruik> again = openInfo();
        QVERIFY(again && again->isVisible());
        // Exactly one: the first screen is gone and was not kept behind the new one.
        QCOMPARE(loadedScreens(), 1);
        QTest::mouseClick(ui(*again).cmdSluit, Qt::LeftButton);
        flushDeletes();
        QVERIFY(again.isNull());
        QVERIFY(board->isVisible());
    }

    // Clicks the roll button directly instead of calling roll(), because the roll must still be
    // running when the screen opens.
    void rollGoesOnWhileHidden() {
        QTest::mouseClick(ui(*board).cmdRollen, Qt::LeftButton);
        frmGebruik *info = openInfo();
        QVERIFY(!board->isVisible());
        QVERIFY(ui(*board).tmrTijd->enabled() && ui(*board).tmrTijd->isTicking());
        // A loop of its own, so that all these timers are seen ticking before the first is fired
        // by hand.
        for (VbTimer *t : ui(*board).tmrTarviksteen)
            QVERIFY(t->isTicking());
        // Firing the signals by hand saves waiting for real time. The timers of the stones go
        // first and tmrTijd last, after which the exercise must have been chosen.
        for (VbTimer *t : ui(*board).tmrTarviksteen)
            Q_EMIT t->timer();
        Q_EMIT ui(*board).tmrTijd->timer();
        // The exercise is chosen as usual, behind the information screen.
        QVERIFY(board->rules().gekozenVak() != GameRules::kNoCell);
        QCOMPARE(Look::backColor(ui(*board).cmdAntwoord[board->rules().gekozenVak()]), QColor(0, 255, 255));
        // The one firing ends the roll, so the timer has to be off again while the board is still
        // hidden.
        QVERIFY(!ui(*board).tmrTijd->enabled());
        QTest::mouseClick(ui(*info).cmdSluit, Qt::LeftButton);
        QVERIFY(board->isVisible());
        QVERIFY(ui(*board).cmdAntwoord[board->rules().gekozenVak()]->isEnabled());
    }

    void altA() {
        roll();
        const Game before = Game::of(*board);
        frmGebruik *info = openInfo();
        // Access keys work only in the active window, so the test waits for activation before it
        // presses Alt+A.
        QApplication::setActiveWindow(info);
        QVERIFY(QTest::qWaitForWindowActive(info));
        QTest::keyClick(info, Qt::Key_A, Qt::AltModifier);
        // The access key presses the button as a click would (animated, so it takes a moment).
        QTRY_VERIFY(board->isVisible());
        QVERIFY(!topWindow<frmGebruik>());
        QVERIFY(Game::of(*board) == before);
    }

    // The label column holds object names, which links() passes to findChild(). Each link comes
    // with and without a handler.
    void links_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("handled");
        QTest::addColumn<QByteArray>("url");
        // The address is compared in its encoded form, so spaces stand as %20 and commas as %2C.
        const QByteArray mail =
            "mailto:info@korand.example?subject=Een%20bedenking%2C%20een%20vraagje%2C%20...%20voor%20KORAND.";
        const QByteArray web = "https://www.korand.example";
        QTest::newRow("mail") << "lblMail" << true << mail;
        QTest::newRow("mail, no handler") << "lblMail" << false << mail;
        QTest::newRow("web") << "lblURL" << true << web;
        QTest::newRow("web, no handler") << "lblURL" << false << web;
    }
    void links() {
        QFETCH(QString, label);
        QFETCH(bool, handled);
        QFETCH(QByteArray, url);
        // Set before the click. With false the link must still be passed to the opener once, and
        // the screen must behave just the same.
        opener->handled = handled;
        frmGebruik *info = openInfo();
        QTest::mouseClick(info->findChild<QLabel *>(label), Qt::LeftButton);
        QCOMPARE(opener->opened.size(), 1);
        QCOMPARE(opener->opened[0].toEncoded(), url);
        // The screen stays open and unchanged, with no message of its own.
        QCOMPARE(topWindow<frmGebruik>(), info);
        QVERIFY(info->isVisible());
        QVERIFY(!board->isVisible());
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(ui(*info).lblMail->text(), Korand::email);
        QCOMPARE(ui(*info).lblURL->text(), Korand::website);
        // A press that ends outside the label is no click.
        QTest::mousePress(ui(*info).lblMail, Qt::LeftButton);
        // The point is relative to the label's top left corner, so -5, -5 lies outside it. The
        // count stays at the 1 of the first click.
        QTest::mouseRelease(ui(*info).lblMail, Qt::LeftButton, {}, QPoint(-5, -5));
        QCOMPARE(opener->opened.size(), 1);
        // The agree button still returns to the board.
        QTest::mouseClick(ui(*info).cmdSluit, Qt::LeftButton);
        QVERIFY(board->isVisible());
        QVERIFY(!topWindow<frmGebruik>());
    }

    // Closing the window without the button must have the same result: the board back, the game
    // unchanged and the screen deleted.
    void desktopCloseReturnsToBoard() {
        roll();
        const Game before = Game::of(*board);
        QPointer<frmGebruik> info = openInfo();
        QVERIFY(info->close());
        QVERIFY(board->isVisible());
        QVERIFY(!topWindow<frmGebruik>());
        flushDeletes();
        QVERIFY(info.isNull());
        QVERIFY(Game::of(*board) == before);
    }
};

// Makes the QApplication that widgets need and runs the private slots as tests. The moc file is
// included after it because a class with Q_OBJECT is declared in this .cpp.
QTEST_MAIN(TstGebruik)
#include "tst_gebruik.moc"
