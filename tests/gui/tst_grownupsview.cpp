// The grown-ups' view on a real SQLite file with a scripted history of three players: the players
// and their days, the chart's values per player and kind, the hardest facts in their order, the
// CSV export through a scripted save dialog (and where it must refuse), the erase after the
// question, the keyboard, and a file that holds no one yet.
#include <QChart>
#include <QChartView>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QListWidget>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <memory>

#include "forms/progress/grownupsview.h"
#include "platform/dialogs.h"
#include "platform/session.h"
#include "platformsupport.h"
#include "store/progressstore.h"

using Progress::Fact;

namespace {
// Noon UTC of 16 December 2026 and the days around it: the same local day in every time zone
// from -11 to +11 hours.
QDateTime noon(int day = 0) {
    return QDateTime(QDate(2026, 12, 16).addDays(day), QTime(12, 0), Qt::UTC);
}
QDate dayOf(int day) {
    return QDate(2026, 12, 16).addDays(day);
}

Answer answer(const QString &player, int day, Fact fact, bool correct, qint64 ms) {
    static int second = 0;
    const int solution = fact.kind == 'x' ? fact.a * fact.b : fact.a + fact.b;
    return Answer{player,  noon(day).addSecs(++second),
                  fact,    QString::number(correct ? solution : solution + 1),
                  correct, ms};
}

// Sanne played on three days, the first of them long ago; Daan on one; the third player has a
// name that is no file name.
QList<Answer> history() {
    const QString sanne = QStringLiteral("Sanne"), daan = QStringLiteral("Daan");
    return {
        answer(sanne, -40, {'x', 6, 6}, false, 9000),
        answer(sanne, -40, {'x', 6, 6}, false, 9000),
        answer(sanne, -40, {'x', 6, 6}, false, 9000),
        // Day -2: + three answers, two right; x three wrong.
        answer(sanne, -2, {'+', 3, 4}, true, 2000),
        answer(sanne, -2, {'+', 3, 4}, false, 4000),
        answer(sanne, -2, {'+', 2, 2}, true, 1000),
        answer(sanne, -2, {'x', 3, 4}, false, 6000),
        answer(sanne, -2, {'x', 3, 4}, false, 7000),
        answer(sanne, -2, {'x', 2, 5}, false, 9000),
        // Today: + one right; x one right, one wrong.
        answer(sanne, 0, {'+', 5, 5}, true, 3000),
        answer(sanne, 0, {'x', 3, 4}, true, 5000),
        answer(sanne, 0, {'x', 1, 1}, false, 500),
        answer(daan, -1, {'+', 1, 2}, true, 1500),
        answer(QStringLiteral("Ans/../x"), -1, {'x', 2, 2}, true, 2500),
    };
}

// The view over a store in a folder of its own, loaded and shown.
struct ViewEnv {
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    RecordingSound sound;
    RecordingPlayer player;
    RecordingLinks links;
    Session session;
    ProgressStore store;
    QPointer<GrownUpsView> view;

    explicit ViewEnv(const QList<Answer> &answers = history(), const Look &look = Look())
        : session(dialogs, sound, player, links, AppPaths::ProgramFolder(builtAppDir()), look),
          store(dir.filePath(QStringLiteral("progress.sqlite"))) {
        store.setClock([] { return noon(); });
        if (!answers.isEmpty() && !store.record(answers))
            qFatal("the history was not recorded");
        view = new GrownUpsView(session, store);
        view->load();
        view->show();
        if (!QTest::qWaitForWindowExposed(view))
            qFatal("the view did not show");
    }
    ~ViewEnv() { delete view; }

    template <class T = QWidget> T *find(const char *name) const {
        T *c = view->findChild<T *>(QString::fromLatin1(name));
        if (!c)
            qFatal("no control %s", name);
        return c;
    }
    QStringList items(const char *list) const {
        QStringList out;
        const auto *l = find<QListWidget>(list);
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
        return out;
    }
    QLineSeries *series(const char *name) const {
        for (QAbstractSeries *s : find<QChartView>("chtProgress")->chart()->series())
            if (s->objectName() == QLatin1String(name))
                return qobject_cast<QLineSeries *>(s);
        qFatal("no series %s", name);
    }
    QStringList players() {
        QStringList names;
        for (const ProgressStore::PlayerDays &p : store.players())
            names << p.name;
        return names;
    }
};

// A point of the chart: a day, the share of right answers in percent, the median in seconds.
struct Point {
    int day;
    double share;
    double seconds;
};
} // namespace
Q_DECLARE_METATYPE(QList<Point>)

class TstGrownUpsView : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The Dutch dates and decimals, whatever the machine's own language is.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Dutch)); }
    void playersAndTheirDays();
    void chartOfPlayerAndKind_data();
    void chartOfPlayerAndKind();
    void hardestFacts_data();
    void hardestFacts();
    void exportCsv_data();
    void exportCsv();
    void erasePlayer_data();
    void erasePlayer();
    void keyboardAndEscape();
    void emptyFile();
    void screenshot();
};

void TstGrownUpsView::playersAndTheirDays() {
    ViewEnv env;
    QCOMPARE(env.items("lstPlayers"), (QStringList{"Ans/../x", "Daan", "Sanne"}));
    QVERIFY(env.view->choosePlayer(QStringLiteral("  sanne ")));
    QCOMPARE(env.view->currentPlayer(), QStringLiteral("Sanne"));
    // Newest first, each with the figures of the chosen kind.
    QStringList days = env.items("lstDays");
    QCOMPARE(days.size(), 3);
    QVERIFY2(days[0].endsWith(QStringLiteral("16 dec. 2026: 1 som, 100 % goed, 3,0 s")), qPrintable(days[0]));
    QVERIFY2(days[1].endsWith(QStringLiteral("14 dec. 2026: 3 sommen, 67 % goed, 2,0 s")),
             qPrintable(days[1]));
    QVERIFY2(days[2].endsWith(QStringLiteral("6 nov. 2026: geen plussommen")), qPrintable(days[2]));
    env.view->chooseKind('x');
    days = env.items("lstDays");
    QVERIFY2(days[0].endsWith(QStringLiteral("16 dec. 2026: 2 sommen, 50 % goed, 2,8 s")),
             qPrintable(days[0]));
    QVERIFY2(days[2].endsWith(QStringLiteral("6 nov. 2026: 3 sommen, 0 % goed, 9,0 s")), qPrintable(days[2]));
    // Another player: its own days only.
    QVERIFY(env.view->choosePlayer(QStringLiteral("Daan")));
    days = env.items("lstDays");
    QCOMPARE(days.size(), 1);
    QVERIFY2(days[0].endsWith(QStringLiteral("15 dec. 2026: geen keersommen")), qPrintable(days[0]));
    QVERIFY(!env.view->choosePlayer(QStringLiteral("Niemand")));
}

void TstGrownUpsView::chartOfPlayerAndKind_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<char>("kind");
    QTest::addColumn<QList<Point>>("points");
    QTest::newRow("Sanne +") << "Sanne" << '+' << QList<Point>{{-2, 200.0 / 3, 2.0}, {0, 100, 3.0}};
    // An even number of answers: the median lies between the middle two.
    QTest::newRow("Sanne x") << "Sanne" << 'x' << QList<Point>{{-40, 0, 9.0}, {-2, 0, 7.0}, {0, 50, 2.75}};
    QTest::newRow("Daan +, one day") << "Daan" << '+' << QList<Point>{{-1, 100, 1.5}};
    QTest::newRow("Daan x, none") << "Daan" << 'x' << QList<Point>{};
}

void TstGrownUpsView::chartOfPlayerAndKind() {
    QFETCH(QString, player);
    QFETCH(char, kind);
    QFETCH(QList<Point>, points);
    ViewEnv env;
    // The kind first, then the player, and the other way round: the chart follows both.
    env.view->chooseKind(kind == 'x' ? '+' : 'x');
    QVERIFY(env.view->choosePlayer(player));
    env.view->chooseKind(kind);
    QCOMPARE(env.view->kind(), kind);

    const QList<QPointF> share = env.series("serShareRight")->points();
    const QList<QPointF> time = env.series("serMedianTime")->points();
    QCOMPARE(share.size(), points.size());
    QCOMPARE(time.size(), points.size());
    auto *days =
        env.find<QChartView>("chtProgress")->chart()->findChild<QDateTimeAxis *>(QStringLiteral("axDays"));
    auto *seconds =
        env.find<QChartView>("chtProgress")->chart()->findChild<QValueAxis *>(QStringLiteral("axSeconds"));
    QVERIFY(days && seconds);
    for (int i = 0; i < points.size(); ++i) {
        const qint64 x = QDateTime(dayOf(points[i].day), QTime(12, 0)).toMSecsSinceEpoch();
        QCOMPARE(qint64(share[i].x()), x);
        QCOMPARE(qint64(time[i].x()), x);
        QCOMPARE(share[i].y(), points[i].share);
        QCOMPARE(time[i].y(), points[i].seconds);
        // Every point lies inside the axes.
        QVERIFY(days->min().toMSecsSinceEpoch() < x && x < days->max().toMSecsSinceEpoch());
        QVERIFY(time[i].y() < seconds->max());
    }
}

void TstGrownUpsView::hardestFacts_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QStringList>("lines");
    // Most wrong first, then the slowest; 6 x 6, wrong three times 40 days ago, is too old, and
    // 2 + 2 is the sixth.
    QTest::newRow("Sanne") << "Sanne"
                           << QStringList{"3 x 4: 2 van 3 fout, 6,0 s", "2 x 5: 1 van 1 fout, 9,0 s",
                                          "3 + 4: 1 van 2 fout, 3,0 s", "1 x 1: 1 van 1 fout, 0,5 s",
                                          "5 + 5: 0 van 1 fout, 3,0 s"};
    QTest::newRow("Daan") << "Daan" << QStringList{"1 + 2: 0 van 1 fout, 1,5 s"};
}

void TstGrownUpsView::hardestFacts() {
    QFETCH(QString, player);
    QFETCH(QStringList, lines);
    ViewEnv env;
    QVERIFY(env.view->choosePlayer(player));
    QCOMPARE(env.items("lstHardest"), lines);
}

void TstGrownUpsView::exportCsv_data() {
    QTest::addColumn<QString>("player");
    QTest::addColumn<QString>("suggested");
    // The answer of the save dialog: a name in the test's folder, "" for Cancel, or one of the
    // places named below.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("rows");         // -1: nothing written
    QTest::addColumn<int>("messageStyle"); // -1: no message
    QTest::newRow("saved") << "Sanne"
                           << "tarvik-Sanne.csv"
                           << "answers.csv" << 12 << int(Dialogs::Information);
    QTest::newRow("a name that is no file name") << "Ans/../x"
                                                 << "tarvik-Ans-x.csv"
                                                 << "ans.csv" << 1 << int(Dialogs::Information);
    QTest::newRow("cancelled") << "Sanne"
                               << "tarvik-Sanne.csv"
                               << "" << -1 << -1;
    QTest::newRow("through a symbolic link") << "Sanne"
                                             << "tarvik-Sanne.csv"
                                             << "<link>" << -1 << int(Dialogs::Exclamation);
    QTest::newRow("the record itself") << "Sanne"
                                       << "tarvik-Sanne.csv"
                                       << "<store>" << -1 << int(Dialogs::Exclamation);
    QTest::newRow("a folder that is not there") << "Sanne"
                                                << "tarvik-Sanne.csv"
                                                << "no/such/folder/a.csv" << -1 << int(Dialogs::Exclamation);
}

void TstGrownUpsView::exportCsv() {
    QFETCH(QString, player);
    QFETCH(QString, suggested);
    QFETCH(QString, answer);
    QFETCH(int, rows);
    QFETCH(int, messageStyle);
    ViewEnv env;
    QTemporaryDir out;
    // What a link points at, which must stay as it is.
    const QString victim = out.filePath(QStringLiteral("victim.txt"));
    {
        QFile f(victim);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep me");
    }
    QString target;
    if (answer == QLatin1String("<link>")) {
        target = out.filePath(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(victim, target));
    } else if (answer == QLatin1String("<store>")) {
        target = env.store.file();
    } else if (!answer.isEmpty()) {
        target = out.filePath(answer);
    }
    env.dialogs.saveAnswers << target;
    QVERIFY(env.view->choosePlayer(player));
    env.find<QPushButton>("cmdExport")->click();

    QCOMPARE(env.dialogs.shown.size(), messageStyle < 0 ? 1 : 2);
    QCOMPARE(env.dialogs.shown[0].style, -2);
    QCOMPARE(env.dialogs.shown[0].prompt, QDir::home().filePath(suggested));
    if (messageStyle >= 0) {
        QCOMPARE(env.dialogs.shown[1].style & 0x70, messageStyle);
        QVERIFY(env.dialogs.shown[1].prompt.contains(QDir::toNativeSeparators(target)));
    }
    if (rows >= 0) {
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + rows + 1); // the last line ends too
        QCOMPARE(lines[0], QByteArray("\xEF\xBB\xBFid,player,played_at,kind,a,b,given,correct,ms\r"));
        const QByteArray quoted = QByteArray(",\"") + player.toUtf8() + QByteArray("\",");
        for (int i = 1; i <= rows; ++i)
            QVERIFY2(lines[i].contains(quoted), lines[i].constData());
    }
    // Nothing else was touched: the link's file, and every player in the record.
    QFile kept(victim);
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("keep me"));
    QCOMPARE(env.players().size(), 3);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files).size(),
             (rows >= 0 ? 2 : 1) + (answer == QLatin1String("<link>") ? 1 : 0));
}

void TstGrownUpsView::erasePlayer_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("left");
    QTest::newRow("yes") << int(Dialogs::Yes) << QStringList{"Ans/../x", "Daan"};
    QTest::newRow("no") << int(Dialogs::No) << QStringList{"Ans/../x", "Daan", "Sanne"};
}

void TstGrownUpsView::erasePlayer() {
    QFETCH(int, answer);
    QFETCH(QStringList, left);
    ViewEnv env;
    QVERIFY(env.view->choosePlayer(QStringLiteral("Sanne")));
    env.dialogs.msgAnswers << answer;
    env.find<QPushButton>("cmdErase")->click();

    QCOMPARE(env.dialogs.shown.size(), answer == Dialogs::Yes ? 2 : 1);
    QCOMPARE(env.dialogs.shown[0].style & 7, int(Dialogs::YesNo));
    // What was erased where.
    if (answer == Dialogs::Yes)
        QCOMPARE(env.dialogs.shown[1].prompt, QStringLiteral("Sanne is gewist op deze computer."));
    QVERIFY2(env.dialogs.shown[0].prompt.contains(QStringLiteral("Sanne")),
             qPrintable(env.dialogs.shown[0].prompt));
    QCOMPARE(env.players(), left);
    QCOMPARE(env.items("lstPlayers"), left);
    // The others keep every answer.
    QCOMPARE(env.store.days(QStringLiteral("Daan"), '+').size(), 1);
    QCOMPARE(env.store.days(QStringLiteral("Ans/../x"), 'x').size(), 1);
    if (answer == Dialogs::Yes) {
        // The list, the days, the chart and the hardest facts show a player that is there.
        const QString shown = env.view->currentPlayer();
        QVERIFY(left.contains(shown));
        QCOMPARE(env.items("lstDays").size(), 1);
        QCOMPARE(env.items("lstHardest").size(), 1);
        QVERIFY2(env.items("lstHardest")[0].startsWith(shown == QLatin1String("Daan") ? "1 + 2" : "2 x 2"),
                 qPrintable(shown));
        QCOMPARE(env.store.days(QStringLiteral("Sanne"), '+').size(), 0);
    } else {
        QCOMPARE(env.view->currentPlayer(), QStringLiteral("Sanne"));
        QCOMPARE(env.store.days(QStringLiteral("Sanne"), 'x').size(), 3);
    }
}

void TstGrownUpsView::keyboardAndEscape() {
    ViewEnv env;
    env.view->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(env.view));
    // Tab goes round every control, each with a Dutch accessible name.
    QStringList order;
    for (int i = 0; i < 9; ++i) {
        QWidget *w = QApplication::focusWidget();
        QVERIFY(w);
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        order << w->objectName();
        QTest::keyClick(w, Qt::Key_Tab);
    }
    QCOMPARE(order, (QStringList{"lstPlayers", "lstDays", "optAddition", "lstHardest", "chkReadAloud",
                                 "cmdExport", "cmdErase", "cmdClose", "lstPlayers"}));
    // An access key goes to the players, the arrow keys choose the player and the kind.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L, Qt::AltModifier);
    QCOMPARE(QApplication::focusWidget(), env.find("lstPlayers"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QCOMPARE(env.view->currentPlayer(), QStringLiteral("Daan"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), env.find("optAddition"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(env.view->kind(), 'x');
    // An access key presses a button (as a short animated click): Alt+W asks about Daan.
    env.dialogs.msgAnswers << Dialogs::No;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
    QTRY_COMPARE(env.dialogs.shown.size(), 1);
    QVERIFY(env.dialogs.shown[0].prompt.contains(QStringLiteral("Daan")));

    QSignalSpy closed(env.view.data(), &GrownUpsView::closed);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(closed.size(), 1);
    QVERIFY(!env.view->isVisible());
    QTRY_VERIFY(env.view.isNull());
}

void TstGrownUpsView::emptyFile() {
    ViewEnv env(QList<Answer>{});
    QVERIFY(env.items("lstPlayers").isEmpty());
    QVERIFY(env.items("lstDays").isEmpty());
    QVERIFY(env.view->currentPlayer().isEmpty());
    QVERIFY(!env.find<QPushButton>("cmdExport")->isEnabled());
    QVERIFY(!env.find<QPushButton>("cmdErase")->isEnabled());
    QVERIFY(env.series("serShareRight")->points().isEmpty());
    QVERIFY(env.find<QLabel>("lblPrivacy")->text().contains(QStringLiteral("op deze computer")));
    QSignalSpy closed(env.view.data(), &GrownUpsView::closed);
    env.find<QPushButton>("cmdClose")->click();
    QCOMPARE(closed.size(), 1);
}

// The view for the README: a few weeks of one child's practice.
void TstGrownUpsView::screenshot() {
    QList<Answer> answers;
    for (const Answer &a : history())
        if (a.player != QLatin1String("Sanne"))
            answers << a;
    for (int day = -20; day <= 0; day += 2) {
        for (int k = 0; k < 12; ++k) {
            const Fact fact{'x', 1 + k % 6, 1 + (k - day) % 6};
            // Better and faster as the weeks go.
            const bool right = ((k * 7 - day) % 10 + 10) % 10 < 5 + (day + 20) / 5;
            answers << answer(QStringLiteral("Sanne"), day, fact, right, 4000 - 120 * day + 300 * (k % 4));
        }
    }
    ViewEnv env(answers);
    QVERIFY(env.view->choosePlayer(QStringLiteral("Sanne")));
    env.view->chooseKind('x');
    QVERIFY(env.series("serShareRight")->points().size() >= 10);
    QVERIFY(env.view->grab().save(screensDir() + QStringLiteral("/grown-ups.png")));
}

QTEST_MAIN(TstGrownUpsView)
#include "tst_grownupsview.moc"
