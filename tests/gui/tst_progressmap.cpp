// The child's map "Wat kan ik al?" on a real progress file: after a scripted set of answers, the
// cells in each of the four states (number, colour, and what a screen reader hears), the lines a
// child reads, the keyboard's way through the window, the check box "Oefen wat nog moeilijk is"
// kept in tarvik.conf (and a tarvik.conf that cannot be written), and the board's seventh icon
// that opens the map.
#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <memory>

#include "core/progress/facts.h"
#include "core/progress/grownupsgate.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "store/progresslocation.h"
#include "store/progressstore.h"
#include "testsupport.h"

using Progress::Fact;

namespace {
Answer answer(const QString &player, const Fact &fact, bool correct, qint64 ms) {
    const int solution = fact.kind == 'x' ? fact.a * fact.b : fact.a + fact.b;
    return Answer{player, {}, fact, QString::number(correct ? solution : solution + 1), correct, ms};
}

// The contrast of two colours, 1 to 21 (WCAG's relative luminance).
double contrast(const QColor &x, const QColor &y) {
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double a = luminance(x), b = luminance(y);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The key goes where the keyboard's focus is, as on a real desktop.
void press(Qt::Key key) {
    QWidget *w = QApplication::focusWidget();
    QVERIFY2(w, "no widget has the focus");
    QTest::keyClick(w, key);
}

QString readAll(const QString &file) {
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}
} // namespace

class TstProgressMap : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    std::unique_ptr<BoardEnv> env;
    std::unique_ptr<ProgressMap> map;

    QString confFile() const { return config.path() + QStringLiteral("/tarvik/tarvik.conf"); }
    QTableWidget *grid(char kind) const {
        return control<QTableWidget>(*map,
                                     kind == 'x' ? QStringLiteral("timesGrid") : QStringLiteral("plusGrid"));
    }
    void openMap() {
        map = std::make_unique<ProgressMap>(env->session, env->app.settings(), env->app.progress());
        map->openOrRaise();
        QVERIFY(QTest::qWaitForWindowActive(map.get()));
    }

    // Sanne's answers: on the sums 2 + 3 known, 4 + 1 to practise, 6 + 6 nearly, 1 + 1 new; on the
    // products 1 x 1 known, 5 x 2 to practise, 3 x 4 nearly, 6 x 6 new.
    void makeEnv(const Look &look) {
        map.reset();
        env.reset();
        env = std::make_unique<BoardEnv>(look);
        env->app.settings().setPlayerName(QStringLiteral("Sanne"));
        // Oldest first; the time limit is 5 s.
        const QString sanne = QStringLiteral("Sanne");
        QVERIFY(env->app.progress().record(
            QList<Answer>{answer(sanne, {'+', 2, 3}, true, 1200), answer(sanne, {'+', 2, 3}, true, 900),
                          answer(QStringLiteral("  sanne "), {'+', 2, 3}, true, 800), // the same child
                          answer(sanne, {'+', 4, 1}, true, 1000), answer(sanne, {'+', 4, 1}, true, 1000),
                          answer(sanne, {'+', 4, 1}, false, 1000), answer(sanne, {'+', 6, 6}, true, 2000),
                          answer(sanne, {'x', 3, 4}, true, 1000), answer(sanne, {'x', 3, 4}, true, 6000),
                          answer(sanne, {'x', 3, 4}, true, 1000), answer(sanne, {'x', 5, 2}, false, 3000),
                          answer(sanne, {'x', 1, 1}, true, 500), answer(sanne, {'x', 1, 1}, true, 500),
                          answer(sanne, {'x', 1, 1}, true, 500),
                          // Another child's answers are not Sanne's.
                          answer(QStringLiteral("Pim"), {'+', 1, 1}, true, 500),
                          answer(QStringLiteral("Pim"), {'+', 1, 1}, true, 500),
                          answer(QStringLiteral("Pim"), {'+', 1, 1}, true, 500)}));
    }

  private Q_SLOTS:
    void initTestCase() {
        // Before the first read of tarvik.conf: the player's settings live in a folder of ours.
        QVERIFY(config.isValid());
        qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    }
    void init() {
        QDir(config.path() + QStringLiteral("/tarvik")).removeRecursively();
        makeEnv(Look());
    }
    void cleanup() {
        map.reset();
        deleteAllWindows();
        env.reset();
    }

    void cells_data() {
        QTest::addColumn<char>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("word");
        QTest::addColumn<QColor>("colour");
        const QColor lightGrey(0xdd, 0xdd, 0xdd), red(0xc6, 0x28, 0x28), orange(0xff, 0xa7, 0x26),
            green(0x2e, 0x7d, 0x32);
        QTest::newRow("3 right in time: known") << '+' << 2 << 3 << "5"
                                                << "goed" << green;
        QTest::newRow("the last one wrong: practise") << '+' << 4 << 1 << "5"
                                                      << "oefenen" << red;
        QTest::newRow("one right: nearly") << '+' << 6 << 6 << "12"
                                           << "bijna" << orange;
        QTest::newRow("another child knows it: new") << '+' << 1 << 1 << "2"
                                                     << "nieuw" << lightGrey;
        QTest::newRow("one right too slow: nearly") << 'x' << 3 << 4 << "12"
                                                    << "bijna" << orange;
        QTest::newRow("wrong once: practise") << 'x' << 5 << 2 << "10"
                                              << "oefenen" << red;
        QTest::newRow("known product") << 'x' << 1 << 1 << "1"
                                       << "goed" << green;
        QTest::newRow("never answered") << 'x' << 6 << 6 << "36"
                                        << "nieuw" << lightGrey;
        // The column die is a, the row die b: 4 x 3 is another cell than 3 x 4.
        QTest::newRow("the mirror of a nearly fact") << 'x' << 4 << 3 << "12"
                                                     << "nieuw" << lightGrey;
    }
    // Each cell shows its answer in the colour of its state, with a number that can be read on
    // it, and tells a screen reader the sum and the state's word.
    void cells() {
        QFETCH(char, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, number);
        QFETCH(QString, word);
        QFETCH(QColor, colour);
        openMap();
        QTableWidget *g = grid(kind);
        QTableWidgetItem *item = g->item(b - 1, a - 1);
        QCOMPARE(item->text(), number);

        // What is painted: the tile's colour beside the number.
        const QRect cell = g->visualItemRect(item);
        const QImage shot = g->viewport()->grab().toImage();
        const QPoint probe(cell.left() + cell.width() / 6, cell.center().y());
        QCOMPARE(shot.pixelColor(probe * shot.devicePixelRatio()).name(), colour.name());
        QVERIFY2(contrast(item->foreground().color(), item->background().color()) >= 4.5,
                 qPrintable(item->foreground().color().name()));

        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(g);
        QVERIFY(table && table->tableInterface());
        QAccessibleInterface *c = table->tableInterface()->cellAt(b - 1, a - 1);
        QVERIFY(c);
        QCOMPARE(c->text(QAccessible::Name), (Fact{kind, a, b}.text()));
        QCOMPARE(c->text(QAccessible::Description), word);
    }

    // Each state has a mark of its own in the cell and in the colour key, that tells it in grey
    // too: the red of "oefenen" and the green of "goed" are the same grey.
    void marksInGrey_data() {
        QTest::addColumn<double>("scale");
        QTest::newRow("scale 1") << 1.0;
        QTest::newRow("scale 1.5") << 1.5;
    }
    void marksInGrey() {
        QFETCH(double, scale);
        if (scale != 1.0)
            makeEnv(Look(scale));
        openMap();
        const QImage grey = map->grab().toImage().convertToFormat(QImage::Format_Grayscale8);
        grey.save(QStringLiteral(TARVIK_SCREENS_DIR "/progress-map-grey-%1.png").arg(scale));
        const double ratio = grey.devicePixelRatio();
        // Where a cell's mark lies, as ink (far from the tile's grey) or not: the top right corner.
        const auto mark = [&](char kind, int a, int b) {
            QTableWidget *g = grid(kind);
            const QRect cell = g->visualItemRect(g->item(b - 1, a - 1))
                                   .translated(g->viewport()->mapTo(map.get(), QPoint(0, 0)));
            // The mark's square (the map's drawing), and a pixel around it.
            const double gap = env->session.look.px(2), h = cell.height() - 2 * gap, side = h * 0.22 + 2,
                         in = h * 0.06 - 1;
            const QRect box =
                QRectF(cell.right() + 1 - gap - in - side, cell.top() + gap + in, side, side).toAlignedRect();
            const QPoint paper(qRound((cell.left() + cell.width() / 6) * ratio),
                               qRound(cell.center().y() * ratio));
            const int tile = qGray(grey.pixel(paper));
            QList<bool> ink;
            for (int y = qRound(box.top() * ratio); y < qRound(box.bottom() * ratio); ++y)
                for (int x = qRound(box.left() * ratio); x < qRound(box.right() * ratio); ++x)
                    ink << (std::abs(qGray(grey.pixel(x, y)) - tile) > 60);
            return ink;
        };
        const auto share = [](const QList<bool> &x, const QList<bool> &y) {
            int differ = 0;
            for (qsizetype i = 0; i < std::min(x.size(), y.size()); ++i)
                differ += x[i] != y[i];
            return double(differ) / std::max<qsizetype>(1, x.size());
        };
        struct Cell {
            const char *state;
            char kind;
            int a, b;
        };
        // Per state one sum and one product; the marks of a state are alike, of two states not.
        const Cell cells[] = {{"goed", '+', 2, 3},    {"goed", 'x', 1, 1},  {"oefenen", '+', 4, 1},
                              {"oefenen", 'x', 5, 2}, {"bijna", '+', 6, 6}, {"bijna", 'x', 3, 4},
                              {"nieuw", '+', 2, 2},   {"nieuw", 'x', 2, 2}};
        for (const Cell &x : cells)
            for (const Cell &y : cells) {
                if (&x >= &y)
                    continue;
                const double d = share(mark(x.kind, x.a, x.b), mark(y.kind, y.a, y.b));
                const QString what = QStringLiteral("%1 %2%3%4 against %5 %6%7%8: %9")
                                         .arg(QLatin1String(x.state))
                                         .arg(x.a)
                                         .arg(QLatin1Char(x.kind))
                                         .arg(x.b)
                                         .arg(QLatin1String(y.state))
                                         .arg(y.a)
                                         .arg(QLatin1Char(y.kind))
                                         .arg(y.b)
                                         .arg(d);
                if (qstrcmp(x.state, y.state) == 0)
                    QVERIFY2(d < 0.08, qPrintable(what));
                else
                    QVERIFY2(d > 0.15, qPrintable(what));
            }
        // The key shows the same marks: its four chips differ in grey beyond their words.
        QList<QImage> chips;
        for (const char *word : {"nieuw", "oefenen", "bijna", "goed"}) {
            auto *chip = control<QLabel>(*map, QStringLiteral("legend-") + QLatin1String(word));
            const int h = chip->height();
            chips << chip->grab(QRect(0, 0, h, h)).toImage().convertToFormat(QImage::Format_Grayscale8);
        }
        for (int i = 0; i < chips.size(); ++i)
            for (int j = i + 1; j < chips.size(); ++j)
                QVERIFY2(chips[i] != chips[j], qPrintable(QStringLiteral("chips %1 and %2").arg(i).arg(j)));
    }

    // A line a child can read under each grid; none and all have words of their own.
    void countLines() {
        openMap();
        QCOMPARE(control<QLabel>(*map, QStringLiteral("plusCount"))->text(),
                 QStringLiteral("Je kent al 1 van de 36 plussommen."));
        QCOMPARE(control<QLabel>(*map, QStringLiteral("timesCount"))->text(),
                 QStringLiteral("Je kent al 1 van de 36 maalsommen."));

        // Every sum known three times in time; still not one product: read when shown again.
        QList<Answer> all;
        for (int round = 0; round < 3; ++round)
            for (int a = 1; a <= 6; ++a)
                for (int b = 1; b <= 6; ++b)
                    all << answer(QStringLiteral("Lot"), {'+', a, b}, true, 1000);
        QVERIFY(env->app.progress().record(all));
        env->app.settings().setPlayerName(QStringLiteral("Lot"));
        map->close();
        map->openOrRaise();
        QCOMPARE(control<QLabel>(*map, QStringLiteral("plusCount"))->text(),
                 QStringLiteral("Je kent alle 36 plussommen!"));
        QCOMPARE(control<QLabel>(*map, QStringLiteral("timesCount"))->text(),
                 QStringLiteral("Je kent nog geen van de 36 maalsommen."));
    }

    // A map that stays open reads the answers again when it is asked for once more.
    void readAgainWhenAskedFor() {
        openMap();
        QCOMPARE(grid('x')->item(5, 5)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("nieuw"));
        QVERIFY(env->app.progress().record(answer(QStringLiteral("Sanne"), {'x', 6, 6}, false, 4000)));
        map->openOrRaise();
        QCOMPARE(grid('x')->item(5, 5)->data(Qt::AccessibleDescriptionRole).toString(),
                 QStringLiteral("oefenen"));
    }

    // By keyboard alone: the arrows go from cell to cell, Tab goes grid +, grid x, the check box,
    // the grown-ups' button and Sluiten; Enter on the grown-ups' button asks for their view and
    // Escape closes the window.
    void keyboard() {
        openMap();
        QSignalSpy grownUps(map.get(), &ProgressMap::grownUpsWanted);
        QCOMPARE(QApplication::focusWidget(), grid('+'));
        press(Qt::Key_Right);
        press(Qt::Key_Right);
        press(Qt::Key_Down);
        QCOMPARE(grid('+')->currentRow(), 1);
        QCOMPARE(grid('+')->currentColumn(), 2);
        const QStringList order = {QStringLiteral("timesGrid"), QStringLiteral("practiceBox"),
                                   QStringLiteral("grownUpsButton"), QStringLiteral("closeButton"),
                                   QStringLiteral("plusGrid")};
        for (const QString &next : order) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), next);
        }
        // The grid keeps its cell.
        QCOMPARE(grid('+')->currentRow(), 1);

        control<QWidget>(*map, QStringLiteral("grownUpsButton"))->setFocus();
        press(Qt::Key_Return);
        QTRY_COMPARE(grownUps.count(), 1);
        QVERIFY(map->isVisible());
        press(Qt::Key_Escape);
        QVERIFY(!map->isVisible());
        QVERIFY(grid('+')); // hidden, not deleted: shown again by the application

        map->openOrRaise();
        QVERIFY(QTest::qWaitForWindowActive(map.get()));
        control<QWidget>(*map, QStringLiteral("closeButton"))->setFocus();
        press(Qt::Key_Space);
        QTRY_VERIFY(!map->isVisible());
    }

    // The check box is off without tarvik.conf, and keeps its choice there for the board, the
    // rest of the file as it was.
    void practiceBoxKeptInConf() {
        QDir().mkpath(config.path() + QStringLiteral("/tarvik"));
        QFile conf(confFile());
        QVERIFY(conf.open(QIODevice::WriteOnly));
        conf.write("# a parent's note\n[display]\nscale=1\n");
        conf.close();
        openMap();
        auto *box = control<QCheckBox>(*map, QStringLiteral("practiceBox"));
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Oefen wat nog moeilijk is"));

        box->setFocus();
        press(Qt::Key_Space);
        QVERIFY(box->isChecked());
        QCOMPARE(readAll(confFile()),
                 QStringLiteral("# a parent's note\n[display]\nscale=1\n\n[progress]\nfocus=true\n"));
        QVERIFY(ProgressLocation::focus());

        // A new map shows the choice kept.
        map.reset();
        openMap();
        box = control<QCheckBox>(*map, QStringLiteral("practiceBox"));
        QVERIFY(box->isChecked());
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->height() / 2, box->height() / 2));
        QVERIFY(!box->isChecked());
        QVERIFY(readAll(confFile()).endsWith(QStringLiteral("[progress]\nfocus=false\n")));
        QVERIFY(!ProgressLocation::focus());
        QVERIFY(env->dialogs.shown.isEmpty());
    }

    // Where tarvik.conf cannot be written (here a folder stands in its place), the box stays as
    // the game plays, the player hears of it once, and the map stays open.
    void practiceBoxNotKept() {
        QVERIFY(QDir().mkpath(confFile()));
        openMap();
        auto *box = control<QCheckBox>(*map, QStringLiteral("practiceBox"));
        box->setFocus();
        press(Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QCOMPARE(env->dialogs.shown.size(), 1);
        QVERIFY2(env->dialogs.shown[0].prompt.contains(QStringLiteral("niet bewaard")) &&
                     env->dialogs.shown[0].prompt.contains(confFile()),
                 qPrintable(env->dialogs.shown[0].prompt));
        press(Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QCOMPARE(env->dialogs.shown.size(), 1);
        QVERIFY(map->isVisible());
        QVERIFY(!ProgressLocation::focus());
    }

    // The seventh icon at the end of the board's icon bar, whose frame grows to hold it and
    // covers nothing else; reached by Tab after the closing icon; it opens the map, one at a
    // time, and the map leaves with the board.
    void boardIcon() {
        QPointer<frmTarvik> board = env->app.makeBoard();
        board->show();
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        const BoardUi b = ui(*board);
        const Look &look = env->session.look;
        QCOMPARE(b.imgProgress->geometry(), look.twRect(3960, 7680, 504, 504));
        QCOMPARE(b.imgSluiten->geometry(), look.twRect(3360, 7680, 504, 504));
        QCOMPARE(b.shp1->geometry(), look.twRect(240, 7560, 4332, 732));
        const QList<QWidget *> icons = {b.imgInfo,      b.imgMuziek,  b.imgMuziek2, b.imgHelp,
                                        b.imgInstellen, b.imgSluiten, b.imgProgress};
        for (QWidget *child : board->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (icons.contains(child)) {
                QVERIFY2(b.shp1->geometry().contains(child->geometry()), qPrintable(child->objectName()));
                QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
            } else if (child != b.shp1 && child->isVisible()) {
                QVERIFY2(!child->geometry().intersects(b.shp1->geometry()), qPrintable(child->objectName()));
            }
        }
        QCOMPARE(b.imgProgress->toolTip(), QStringLiteral("Wat kan ik al?"));
        QCOMPARE(QAccessible::queryAccessibleInterface(b.imgProgress)->text(QAccessible::Name),
                 QStringLiteral("Wat kan ik al?"));
        QCOMPARE(b.imgProgress->cursor().shape(), Qt::PointingHandCursor);
        QVERIFY(!b.imgProgress->picture().isNull());

        b.imgSluiten->setFocus();
        press(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b.imgProgress);
        press(Qt::Key_Return);
        ProgressMap *shown = env->app.loadedProgressMap();
        QVERIFY(shown && shown->isVisible());
        QCOMPARE(shown->windowTitle(), QStringLiteral("Wat kan ik al?"));
        QVERIFY(QTest::qWaitForWindowActive(shown));
        QCOMPARE(QApplication::focusWidget(), shown->findChild<QWidget *>(QStringLiteral("plusGrid")));

        // A click while it is open brings the same map to the front.
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
        QTest::mouseClick(b.imgProgress, Qt::LeftButton);
        QCOMPARE(env->app.loadedProgressMap(), shown);
        QVERIFY(QTest::qWaitForWindowActive(shown));

        // The map's button opens the view for grown-ups behind the grown-ups' question, with its
        // chart from the chart module; asked again, the same view comes to the front.
        env->session.random = [] { return 0.5; };
        env->dialogs.inputAnswers << QString::number(GrownUpsGate::numberOf(0.5));
        QTest::mouseClick(control<QPushButton>(*shown, QStringLiteral("grownUpsButton")), Qt::LeftButton);
        QPointer<GrownUpsView> view = env->app.loadedGrownUps();
        QVERIFY(view && view->isVisible());
        QCOMPARE(view->windowTitle(), QStringLiteral("Voor ouders en leerkrachten"));
        QWidget *chart = view->findChild<QWidget *>(QStringLiteral("chtProgress"));
        QVERIFY(chart && !qobject_cast<QLabel *>(chart));
        QTest::mouseClick(control<QPushButton>(*shown, QStringLiteral("grownUpsButton")), Qt::LeftButton);
        QCOMPARE(env->app.loadedGrownUps(), view.data());

        // Closing the game takes the map and the view off the screen.
        QTest::mouseClick(ui(*board).imgSluiten, Qt::LeftButton);
        QVERIFY(!shown->isVisible());
        QVERIFY(!env->app.loadedGrownUps());
        flushDeletes();
        QVERIFY(!view);
    }

    // The view for grown-ups opens behind a number in words, to be typed in digits: another each
    // time. A wrong try, or none, leaves the child on its map.
    void grownUpsGate_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("opens");
        const QString right = QString::number(GrownUpsGate::numberOf(0.25));
        QTest::newRow("the digits") << right << true;
        QTest::newRow("the digits, with a space") << right + QLatin1Char(' ') << true;
        QTest::newRow("another number") << QString::number(right.toInt() + 1) << false;
        QTest::newRow("the words") << GrownUpsGate::words(right.toInt()) << false;
        QTest::newRow("Annuleren") << QString() << false;
    }
    void grownUpsGate() {
        QFETCH(QString, typed);
        QFETCH(bool, opens);
        ProgressMap &shown = env->app.progressMap();
        shown.openOrRaise();
        env->session.random = [] { return 0.25; };
        env->dialogs.inputAnswers = QStringList{typed};
        const qsizetype before = env->dialogs.shown.size();
        QTest::mouseClick(control<QPushButton>(shown, QStringLiteral("grownUpsButton")), Qt::LeftButton);
        QCOMPARE(env->dialogs.shown.size(), before + 1);
        const ScriptedDialogs::Shown &asked = env->dialogs.shown.last();
        QCOMPARE(asked.title, QStringLiteral("Voor ouders en leerkrachten"));
        QVERIFY2(asked.prompt.endsWith(GrownUpsGate::words(GrownUpsGate::numberOf(0.25))),
                 qPrintable(asked.prompt));
        QCOMPARE(bool(env->app.loadedGrownUps()), opens);
        QVERIFY(shown.isVisible());
        if (GrownUpsView *view = env->app.loadedGrownUps())
            view->unload();
        flushDeletes();
    }

    // Whatever goes wrong with the class database is for the grown-ups: no box opens over the
    // game; the map's icon gets a quiet mark with words for a screen reader, and the view for
    // grown-ups says what it is, naming the address or the file.
    void classProblemMarksTheIcon_data() {
        QTest::addColumn<QString>("database");
        QTest::addColumn<QString>("said");
        // Port 1 on the loopback: nothing listens, the connection is refused at once.
        QTest::newRow("a password in tarvik.conf")
            << "postgresql://pc:geheim@127.0.0.1:1/klas" << confFile() + " staat een wachtwoord";
        QTest::newRow("a server that is away") << "postgresql://127.0.0.1:1/klas?user=pc&sslmode=disable"
                                               << "127.0.0.1:1/klas is niet bereikbaar";
    }
    void classProblemMarksTheIcon() {
        QFETCH(QString, database);
        QFETCH(QString, said);
        env.reset();
        QVERIFY(QDir().mkpath(QFileInfo(confFile()).path()));
        QFile conf(confFile());
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write("[progress]\ndatabase=" + database.toUtf8() + "\n");
        conf.close();
        env = std::make_unique<BoardEnv>();
        env->app.settings().setPlayerName(QStringLiteral("Sanne"));
        QPointer<frmTarvik> board = env->app.makeBoard();
        board->show();
        board->load();
        QTRY_VERIFY(progressMarked(*board));
        const BoardUi b = ui(*board);
        QVERIFY(!b.imgProgress->accessibleDescription().isEmpty());
        QVERIFY(b.imgProgress->toolTip().startsWith(QStringLiteral("Wat kan ik al?\n")));
        for (const ScriptedDialogs::Shown &box : std::as_const(env->dialogs.shown))
            QVERIFY2(!box.prompt.contains(QStringLiteral("klasdatabase")), qPrintable(box.prompt));

        GrownUpsView view(env->session, env->app.progress(), &env->app.classStatus());
        view.load();
        const auto *status = control<QLabel>(view, QStringLiteral("lblStatus"));
        QVERIFY2(status->text().contains(said), qPrintable(status->text()));
        QVERIFY(!status->text().contains(QStringLiteral("geheim")));
        QVERIFY(!status->isHidden());
        view.unload();
        delete board.data();
        QFile::remove(confFile());
    }
};

QTEST_MAIN(TstProgressMap)
#include "tst_progressmap.moc"
