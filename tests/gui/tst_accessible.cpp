// What a screen reader finds: every control of every window, walked through QAccessible, has
// a Dutch name, taken from its caption or tooltip where it has one.
#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>

#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "forms/panels/frmgebruik.h"
#include "forms/progress/progressmap.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "forms/sound/frmmuziek.h"
#include "platform/vbimage.h"
#include "testsupport.h"

using WindowMaker = std::function<QWidget *()>;
// Builds the application's windows in a fresh BoardEnv for each test row and questions them
// through Qt's accessibility interfaces. One test walks whole windows for nameless objects, one
// compares exact names and descriptions on the board, and one checks that clickable pictures act
// as buttons. The data functions run before init() has made env, so a row for a window carries a
// WindowMaker that the test calls later; this declaration lets such a function travel in a test
// column.
Q_DECLARE_METATYPE(WindowMaker)

namespace {
// Every accessible object under iface without a name, as "path (role)".
void unnamed(QAccessibleInterface *iface, const QString &path, QStringList &out, int depth = 0) {
    // A child can come back as a null interface, and the depth limit ends the walk should a tree
    // nest very deeply or lead back to itself.
    if (!iface || depth > 12)
        return;
    // An interface without an object, or whose object has no name, appears in the path as the
    // number of its role.
    const QString here =
        path + QLatin1Char('/') +
        (iface->object() && !iface->object()->objectName().isEmpty() ? iface->object()->objectName()
                                                                     : QString::number(int(iface->role())));
    // A table with both headers has a corner cell that Qt gives no name and no way to set one.
    const bool tableCorner = iface->role() == QAccessible::Pane && iface->parent() &&
                             iface->parent()->tableInterface() && iface->parent()->indexOfChild(iface) == 0;
    // A name of spaces alone counts as missing. The walk still goes on below a nameless object, so
    // its children are reported as well.
    if (iface->text(QAccessible::Name).trimmed().isEmpty() && !tableCorner)
        out << here;
    for (int i = 0; i < iface->childCount(); ++i)
        unnamed(iface->child(i), here, out, depth + 1);
}

// QAccessible makes the interface on demand and keeps ownership of it: callers must not delete it,
// nor use it after the widget is gone.
QAccessibleInterface *of(QWidget *w) {
    return QAccessible::queryAccessibleInterface(w);
}
} // namespace

class TstAccessible : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;

  private Q_SLOTS:
    void init() { env = std::make_unique<BoardEnv>(); }
    // Runs after each row, also after a failed one. The windows go first, because they were built
    // on the session and the models inside env.
    void cleanup() {
        deleteAllWindows();
        env.reset();
    }

    // The lambdas capture this and look at env only when called: env is still null while the rows
    // are being made.
    void everyControlNamed_data() {
        QTest::addColumn<WindowMaker>("make");
        QTest::newRow("splash") << WindowMaker([this] { return env->app.makeIntro(); });
        QTest::newRow("board, after a roll") << WindowMaker([this] {
            auto *b =
                new TestBoard(env->session, env->app.scoreBook(), env->app.progress(), env->app.settings());
            // Rolls and clicks the cell that the rules chose, so that the walk meets the board in
            // the middle of a turn and not as first built.
            roll(*b);
            b->cmdAntwoord_Click(b->rules().gekozenVak());
            return b;
        });
        QTest::newRow("help") << WindowMaker(
            [this]() -> QWidget * { return new frmHelp(env->session.paths, env->session.look); });
        // The application hands out this window by reference, where the help row makes a new one;
        // the test treats both alike.
        QTest::newRow("top 10") << WindowMaker([this]() -> QWidget * { return &env->app.scores(); });
        QTest::newRow("farewell") << WindowMaker([this]() -> QWidget * { return &env->app.einde(); });
        QTest::newRow("information") << WindowMaker(
            [this]() -> QWidget * { return new frmGebruik(env->session.links, env->session.look); });
        QTest::newRow("music form") << WindowMaker([this]() -> QWidget * { return &env->app.muziek(); });
        QTest::newRow("child's map") << WindowMaker(
            [this]() -> QWidget * { return &env->app.progressMap(); });
    }
    void everyControlNamed() {
        QFETCH(WindowMaker, make);
        QWidget *w = make();
        QVERIFY(w);
        w->show();
        QStringList missing;
        unnamed(of(w), QString(), missing);
        // Lists the nameless objects together, one path per line, so that a single run shows them.
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String("\n"))));
    }

    // An empty description means that names() does not check it, not that it has to be empty.
    void names_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::newRow("Rol ze !") << "cmdRollen"
                                  << "Rol ze !"
                                  << "";
        // Cells count from 0, five to a row: 7 = 1 * 5 + 2 is cell 3 of row 2, and 29 = 5 * 5 + 4
        // is cell 5 of row 6.
        QTest::newRow("a cell") << "cmdAntwoord7"
                                << "Vak 3 van rij 2"
                                << "Antwoordvak";
        QTest::newRow("the last cell") << "cmdAntwoord29"
                                       << "Vak 5 van rij 6"
                                       << "Antwoordvak";
        QTest::newRow("the answer box") << "txtAntwoord"
                                        << "Je antwoord"
                                        << "Tik je antwoord in";
        QTest::newRow("OK") << "cmdOK"
                            << "OK"
                            << "";
        QTest::newRow("Nog eens") << "cmdOpnieuw"
                                  << "Nog eens"
                                  << "";
        QTest::newRow("closing icon") << "imgSluiten"
                                      << "AFSLUITEN"
                                      << "AFSLUITEN";
        QTest::newRow("map icon") << "imgProgress"
                                  << "Wat kan ik al?"
                                  << "Wat kan ik al?";
        QTest::newRow("music choice icon") << "imgMuziek2"
                                           << "ACHTERGRONDMUZIEK : maak je keuze"
                                           << "ACHTERGRONDMUZIEK : maak je keuze";
        // Dice count from 0 as well, columns before rows: 2 is column 3, and 5, the first after
        // the five columns, is row 1. The board is not rolled in names(), so "6 ogen" is what a
        // die says on a new board.
        QTest::newRow("a column die") << "imgTarviksteen2"
                                      << "Dobbelsteen van kolom 3"
                                      << "6 ogen";
        QTest::newRow("a row die") << "imgTarviksteen5"
                                   << "Dobbelsteen van rij 1"
                                   << "6 ogen";
        QTest::newRow("the answer frame") << "fraAntwoord"
                                          << "Tik je antwoord in : "
                                          << "";
        // The two spaces inside the name must match, since names() trims only the ends.
        QTest::newRow("a setting") << "opt2"
                                   << "x  vermenigvuldigen"
                                   << "";
    }
    void names() {
        QFETCH(QString, object);
        QFETCH(QString, name);
        QFETCH(QString, description);
        auto *board =
            new TestBoard(env->session, env->app.scoreBook(), env->app.progress(), env->app.settings());
        QWidget *w = board->findChild<QWidget *>(object);
        QVERIFY(w);
        QAccessibleInterface *iface = of(w);
        QVERIFY(iface);
        // Trimmed on both sides, because a caption may end in a space, as the one of fraAntwoord
        // does. The description is compared exactly.
        QCOMPARE(iface->text(QAccessible::Name).trimmed(), name.trimmed());
        if (!description.isEmpty())
            QCOMPARE(iface->text(QAccessible::Description), description);
    }

    // The icon bar's pictures are buttons to assistive technology, pressed through its action;
    // a picture that is only shown stays a picture.
    void iconsAreButtons_data() {
        QTest::addColumn<QString>("object");
        QTest::addColumn<bool>("button");
        for (const char *icon :
             {"imgInfo", "imgMuziek", "imgMuziek2", "imgHelp", "imgInstellen", "imgSluiten", "imgProgress"})
            QTest::newRow(icon) << QString::fromLatin1(icon) << true;
        QTest::newRow("the reward picture") << "img01" << false;
        QTest::newRow("right or wrong") << "imgControle" << false;
    }
    void iconsAreButtons() {
        QFETCH(QString, object);
        QFETCH(bool, button);
        auto *board =
            new TestBoard(env->session, env->app.scoreBook(), env->app.progress(), env->app.settings());
        auto *image = board->findChild<VbImage *>(object);
        QVERIFY(image);
        QAccessibleInterface *iface = of(image);
        QVERIFY(iface);
        // Checked in both directions: a picture that is only shown fails here if it takes the
        // button role, and below if it offers the press action.
        QCOMPARE(iface->role() == QAccessible::Button, button);
        QAccessibleActionInterface *actions = iface->actionInterface();
        const bool pressable =
            actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction());
        QCOMPARE(pressable, button);
        // Past this point actions cannot be null, since pressable was true.
        if (!button)
            return;
        int clicks = 0;
        disconnect(image, &VbImage::clicked, board, nullptr); // what the board does is tested elsewhere
        connect(image, &VbImage::clicked, this, [&] { ++clicks; });
        // A press on a disabled picture must not count as a click. The counts are read right after
        // doAction(), with no event loop in between, so the click has to be emitted during the
        // call.
        image->setEnabled(false);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 0);
        image->setEnabled(true);
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
    }
};

// Makes the QApplication that widgets need and runs the private slots. The moc output is included
// after the class because that class, with its Q_OBJECT, is declared in a source file.
QTEST_MAIN(TstAccessible)
#include "tst_accessible.moc"
