// The board by keyboard alone, and what the coloured buttons show under the mouse, pressed and
// with the keyboard's focus.
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "forms/board/frmtarvik.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// The key goes where the keyboard's focus is, as on a real desktop.
void press(Qt::Key key) {
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "no widget has the focus");
    QTest::keyClick(w, key);
}

// The face of a button: a point in its top left corner, inside the focus frame (at scale 1,
// the tests' scale) and clear of the caption.
QString face(QWidget *b) {
    const QImage shot = b->grab().toImage();
    const int frame = Look().focusFrame();
    return shot.pixelColor(frame + 1, frame + 1).name();
}
} // namespace

class TstKeyboard : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    std::unique_ptr<TestBoard> board;

  private Q_SLOTS:
    void init() {
        env = std::make_unique<BoardEnv>();
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board.get()));
    }
    void cleanup() {
        board.reset();
        env.reset();
    }

    // Ten exercises and "Nog eens" with keys only: Enter rolls, the lit cell takes the focus,
    // Space opens the answer frame, digits and Enter answer; the boxes are answered by script.
    void wholeGameByKeys() {
        for (int n = 1; n <= 10; ++n) {
            QCOMPARE(QApplication::focusWidget(), ui(*board).cmdRollen);
            press(Qt::Key_Return);
            QTRY_VERIFY(ui(*board).tmrTijd->enabled());
            for (VbTimer *t : ui(*board).tmrTarviksteen)
                Q_EMIT t->timer();
            Q_EMIT ui(*board).tmrTijd->timer();
            QPushButton *lit = ui(*board).cmdAntwoord[board->rules().gekozenVak()];
            QCOMPARE(QApplication::focusWidget(), lit);
            press(Qt::Key_Space);
            QVERIFY(ui(*board).fraAntwoord->isVisible());
            QCOMPARE(QApplication::focusWidget(), ui(*board).txtAntwoord);
            QTest::keyClicks(QApplication::focusWidget(),
                             n % 3 ? board->rules().txtOplossing2() : QStringLiteral("99"));
            press(Qt::Key_Return);
            QCOMPARE(board->rules().aantalGemaakt(), n);
        }
        QCOMPARE(board->rules().punten(), 7);
        QCOMPARE(QApplication::focusWidget(), ui(*board).cmdOpnieuw);
        press(Qt::Key_Return);
        QTRY_COMPARE(board->rules().aantalGemaakt(), 0);
        QVERIFY(ui(*board).cmdRollen->isVisible());
    }

    // Tab goes round the enabled controls: "Rol ze !" and the seven icons, no grey cell.
    void tabRound() {
        QList<QWidget *> seen;
        for (int i = 0; i < 10; ++i) {
            seen << QApplication::focusWidget();
            press(Qt::Key_Tab);
        }
        const QList<QWidget *> icons = {ui(*board).imgInfo,    ui(*board).imgMuziek,    ui(*board).imgMuziek2,
                                        ui(*board).imgHelp,    ui(*board).imgInstellen, ui(*board).imgSluiten,
                                        ui(*board).imgProgress};
        for (QWidget *w : icons)
            QVERIFY2(seen.contains(w), qPrintable(w->objectName()));
        QVERIFY(seen.contains(ui(*board).cmdRollen));
        for (QWidget *w : seen)
            QVERIFY2(w->isEnabled() && w->isVisible(), qPrintable(w->objectName()));

        // Enter on a focused icon clicks it: the settings panel opens.
        ui(*board).imgInstellen->setFocus();
        press(Qt::Key_Return);
        QVERIFY(control<QGroupBox>(*board, QStringLiteral("fraInstellen"))->isVisible());
    }

    void buttonStates_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("rest");
        QTest::newRow("Rol ze !") << "cmdRollen" << QColor(255, 255, 0);
        QTest::newRow("the lit cell") << "lit" << QColor(0, 255, 255);
        QTest::newRow("OK") << "cmdOK" << QColor(0, 255, 0);
        QTest::newRow("Nog eens") << "cmdOpnieuw" << QColor(0, 255, 0);
        QTest::newRow("settings Sluiten") << "cmdInstellen" << QColor(0, 255, 0);
    }
    void buttonStates() {
        QFETCH(QString, name);
        QFETCH(QColor, rest);
        QPushButton *b = nullptr;
        if (name == QLatin1String("lit") || name == QLatin1String("cmdOK")) {
            roll(*board);
            b = ui(*board).cmdAntwoord[board->rules().gekozenVak()];
            if (name == QLatin1String("cmdOK")) {
                board->cmdAntwoord_Click(board->rules().gekozenVak());
                b = ui(*board).cmdOK;
            }
        } else if (name == QLatin1String("cmdOpnieuw")) {
            b = ui(*board).cmdOpnieuw;
            b->show();
            b->setEnabled(true);
        } else if (name == QLatin1String("cmdInstellen")) {
            board->imgInstellen_Click();
            b = control<QPushButton>(*board, QStringLiteral("cmdInstellen"));
        } else {
            b = ui(*board).cmdRollen;
        }
        QVERIFY(b->isVisible());
        ui(*board).imgHelp->setFocus(); // away from the button

        QCOMPARE(face(b), rest.name());
        QTest::mouseMove(b, QPoint(b->width() / 2, b->height() / 2));
        QTRY_COMPARE(face(b), Look::hoverFace(rest).name());
        QTest::mouseMove(board.get(), QPoint(2, 2));
        QTRY_COMPARE(face(b), rest.name());

        b->setDown(true);
        QCOMPARE(face(b), Look::pressedFace(rest).name());
        QVERIFY(QColor(face(b)).lightness() < rest.lightness());
        b->setDown(false);

        // The focus frame: navy on every side, the face inside unchanged.
        b->setFocus();
        QTRY_VERIFY(b->hasFocus());
        const QImage shot = b->grab().toImage();
        const QColor navy(0, 0, 128);
        QCOMPARE(shot.pixelColor(b->width() / 2, 1), navy);
        QCOMPARE(shot.pixelColor(1, b->height() / 2), navy);
        QCOMPARE(shot.pixelColor(b->width() - 2, b->height() / 2), navy);
        QCOMPARE(shot.pixelColor(b->width() / 2, b->height() - 2), navy);
        QCOMPARE(face(b), rest.name());
    }

    // Last: run first, its ticking dice made LeakSanitizer's exit scan trip over a library's
    // thread-local storage (a crash of the scan itself, not a leak).
    void rollKeys_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void rollKeys() {
        QFETCH(int, key);
        QCOMPARE(QApplication::focusWidget(), ui(*board).cmdRollen);
        QTest::keyClick(ui(*board).cmdRollen, Qt::Key(key));
        QTRY_VERIFY(ui(*board).tmrTijd->enabled());
        QVERIFY(ui(*board).cmdRollen->isHidden());
        Q_EMIT ui(*board).tmrTijd->timer(); // the roll ends: the lit cell takes the focus
        QCOMPARE(QApplication::focusWidget(), ui(*board).cmdAntwoord[board->rules().gekozenVak()]);
    }
};

QTEST_MAIN(TstKeyboard)
#include "tst_keyboard.moc"
