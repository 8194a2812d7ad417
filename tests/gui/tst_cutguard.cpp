// Clicks and close requests that arrive while the board cuts its animated picture: the cut
// lets pending events run once per frame, and none of them may start a second load handler
// inside the first or delete the board under it.
#include <QCloseEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QRadioButton>
#include <QTest>
#include <QWindow>
#include <memory>

#include "forms/board/frmtarvik.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "platform/vbimage.h"
#include "testsupport.h"

namespace {
// A click as the desktop delivers it: press and release, queued behind what runs now.
void postClick(QWidget *w) {
    const QPointF at = QRectF(w->rect()).center();
    const QPointF global = w->mapToGlobal(at);
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                   Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(w, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                   Qt::NoButton, Qt::NoModifier));
}
} // namespace

class TstCutGuard : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    QPointer<frmTarvik> board;

    // A finished game: "Nog eens" shown and enabled.
    void playToTheEnd() {
        control<QRadioButton>(*board, QStringLiteral("opt3"))->setChecked(true);
        board->load();
        for (int i = 0; i < 10; ++i) {
            roll(*board);
            answerLit(*board, QStringLiteral("0"));
        }
        QVERIFY(ui(*board).cmdOpnieuw->isVisible());
        QVERIFY(ui(*board).cmdOpnieuw->isEnabled());
    }

  private Q_SLOTS:
    void init() {
        env = std::make_unique<BoardEnv>();
        board = env->app.makeBoard();
        board->show();
        QVERIFY(QTest::qWaitForWindowExposed(board));
    }
    void cleanup() {
        deleteAllWindows();
        env.reset();
    }

    void queuedDuringCut_data() {
        QTest::addColumn<QString>("start");  // the click that runs the load handler
        QTest::addColumn<QString>("queued"); // what arrives while it cuts
        QTest::addColumn<bool>("boardGoes");
        QTest::newRow("Nog eens, then Nog eens again") << "Nog eens"
                                                       << "Nog eens" << false;
        QTest::newRow("Nog eens, then the closing icon answered Ja") << "Nog eens"
                                                                     << "closing icon" << false;
        QTest::newRow("Nog eens, then a close request from the desktop") << "Nog eens"
                                                                         << "desktop close" << true;
        QTest::newRow("settings Sluiten, then the closing icon answered Ja") << "settings Sluiten"
                                                                             << "closing icon" << false;
        QTest::newRow("settings Sluiten, then a close request from the desktop") << "settings Sluiten"
                                                                                 << "desktop close" << true;
    }
    void queuedDuringCut() {
        QFETCH(QString, start);
        QFETCH(QString, queued);
        QFETCH(bool, boardGoes);

        QPushButton *starter = nullptr;
        if (start == QLatin1String("Nog eens")) {
            playToTheEnd();
            starter = ui(*board).cmdOpnieuw;
        } else {
            QTest::mouseClick(ui(*board).imgInstellen, Qt::LeftButton);
            starter = control<QPushButton>(*board, QStringLiteral("cmdInstellen"));
        }
        env->dialogs.shown.clear();
        env->dialogs.msgAnswers = {Dialogs::Yes};

        // Queued now, delivered by the first pass of the cut that the click starts.
        if (queued == QLatin1String("Nog eens"))
            postClick(ui(*board).cmdOpnieuw);
        else if (queued == QLatin1String("closing icon"))
            postClick(ui(*board).imgSluiten);
        else
            QCoreApplication::postEvent(board->windowHandle(), new QCloseEvent());
        QTest::mouseClick(starter, Qt::LeftButton);

        // The load handler ran to its end once, on a live board, with no error box.
        QVERIFY2(!env->dialogs.titles().contains(QStringLiteral("OEPS ! EEN FOUT !")),
                 qPrintable(env->dialogs.titles().join(QLatin1String(" | "))));
        QVERIFY(board);
        QVERIFY(!framePlayer(*board).cutting());
        QCOMPARE(framePlayer(*board).elements().size(), 10);
        QVERIFY(!ui(*board).cmdRollen->isHidden());
        QVERIFY(!ui(*board).cmdOpnieuw->isEnabled());
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("0"));

        // Input was refused during the cut; a close request was answered and the board
        // goes only now, after the cut.
        flushDeletes();
        QCoreApplication::processEvents();
        QCOMPARE(board.isNull(), boardGoes);
        if (boardGoes) {
            QCOMPARE(env->dialogs.titles(), QStringList{QStringLiteral("EINDE van TARVIK.")});
            QVERIFY(env->app.loadedScores() && env->app.loadedScores()->isVisible());
        } else {
            QVERIFY(env->dialogs.shown.isEmpty());
            QVERIFY(board->isVisible());
        }
    }

    // After the cut, the desktop's input reaches the board again.
    void inputAfterCut() {
        board->load();
        QVERIFY(!framePlayer(*board).cutting());
        QTest::mouseClick(ui(*board).cmdRollen, Qt::LeftButton);
        QVERIFY(ui(*board).tmrTijd->enabled());
    }
};

QTEST_MAIN(TstCutGuard)
#include "tst_cutguard.moc"
