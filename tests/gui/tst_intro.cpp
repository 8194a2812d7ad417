// The splash and the start-up sequence.
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <memory>

#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

// Checks the splash window and the step from splash to board, in which the player's name is asked.
// The tests fire the splash timer's signal themselves instead of waiting for it, and a scripted
// dialog supplies the name. A hook on that dialog looks at the windows at the very moment the
// question is open.
class TstIntro : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;

  private Q_SLOTS:
    void init() { env = std::make_unique<BoardEnv>(); }
    void cleanup() {
        // Windows made through env->app have to be gone before env itself is destroyed.
        deleteAllWindows();
        env.reset();
    }

    void splashLooksRight() {
        frmIntro intro(env->session, env->app.settings());
        QCOMPARE(intro.size(), QSize(450, 342));
        QVERIFY(intro.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(control<QLabel>(intro, QStringLiteral("Label1"))->text(), QStringLiteral("Tarvik"));
        QCOMPARE(control<QLabel>(intro, QStringLiteral("lblVersion"))->text(), QStringLiteral("Versie 1.0"));
        QCOMPARE(control<QLabel>(intro, QStringLiteral("lblIntro3"))->text(),
                 QStringLiteral(
                     "KLIK IN HET VOLGENDE SCHERM IN HET MENU OP DE KNOP \"INFO KORAND\" VOOR MEER UITLEG."));
        QCOMPARE(control<QLabel>(intro, QStringLiteral("lblDank"))->text(),
                 QStringLiteral("Met dank aan : All Internet Community - ..."));
        // The splash starts its own timer on construction, without being shown, and stays for 3000
        // ms, or 3 seconds.
        VbTimer *timer = control<VbTimer>(intro, QStringLiteral("Timer1"));
        QVERIFY(timer->enabled());
        QCOMPARE(timer->interval(), 3000);
    }

    void nameIsKept_data() {
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QString>("stored");
        QTest::newRow("typed") << QStringList{"Sanne"} << "Sanne";
        // A list with one empty string is OK on an empty field, while the empty list in the next
        // row is Cancel. Both end in the default name.
        QTest::newRow("ok on empty") << QStringList{""} << "vriendje";
        QTest::newRow("cancel") << QStringList{} << "vriendje";
        // The prompt asks for at most 15 characters, but this name of 21 is kept whole.
        QTest::newRow("long, whole") << QStringList{"Maximiliaan-Alexander"} << "Maximiliaan-Alexander";
        // Spaces are neither trimmed nor treated as an empty name.
        QTest::newRow("spaces only") << QStringList{"   "} << "   ";
    }
    void nameIsKept() {
        QFETCH(QStringList, answers);
        QFETCH(QString, stored);
        ScriptedDialogs &dialogs = env->dialogs;
        dialogs.inputAnswers = answers;
        // The QPointer turns null when the splash is deleted, which is how the test sees it go.
        QPointer<frmIntro> intro = env->app.makeIntro();
        intro->show();
        int asked = 0;
        // Runs while the name box is being shown, so inside the timer signal emitted further down.
        dialogs.onShow = [&](const ScriptedDialogs::Shown &s) {
            if (s.style != -1)
                return;
            // Counted before the timer is fired again, so a second, nested question would bring
            // the total to 2.
            ++asked;
            // While the name is asked: the board is up and maximised, the splash still there;
            // the splash timer firing again starts nothing a second time.
            QVERIFY(topWindow<frmTarvik>() && topWindow<frmTarvik>()->isVisible());
            QVERIFY(topWindow<frmTarvik>()->isMaximized());
            QVERIFY(intro);
            Q_EMIT control<VbTimer>(*intro, QStringLiteral("Timer1"))->timer();
        };
        // The slots run within this call, so the name has been asked and stored when it returns.
        Q_EMIT control<VbTimer>(*intro, QStringLiteral("Timer1"))->timer();
        QCOMPARE(asked, 1);
        QCOMPARE(env->app.settings().playerName(), stored);
        const auto &box = dialogs.shown.last();
        QCOMPARE(box.title, QStringLiteral("JE NAAM IS ..."));
        QCOMPARE(box.prompt, QStringLiteral("Vul even je naam in. (maximum 15 tekens a.u.b.)\r\n\r\n"
                                            "Gebruik in dit scherm even de knop 'HELP'\r\n"
                                            "voor iets meer uitleg bij dit programma."));
        // The splash may be deleted only once the event loop runs again, so this waits for it
        // instead of checking at once. The board must outlive it.
        QTRY_VERIFY(!intro);
        QVERIFY(topWindow<frmTarvik>()->isVisible());
    }
};

QTEST_MAIN(TstIntro)
#include "tst_intro.moc"
