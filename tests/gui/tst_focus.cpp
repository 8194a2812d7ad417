// Practice aimed at weak sums, on the board: with [progress] focus=true the facts that need
// practice light up far more often than the others; without it, the board draws the lit cell
// exactly as the game always did.
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "classdatabase.h"
#include "core/board/gamerules.h"
#include "forms/board/frmintro.h"
#include "platform/vbtimer.h"
#include "store/classserver.h"
#include "testsupport.h"

namespace {
constexpr int kDraws = 600;

// Facts of column die 1 need practice (their last answer was wrong); every other fact of the
// kind is known (three right answers, each quick).
bool needsPractice(const Progress::Fact &f) {
    return f.a == 1;
}

QList<Answer> history(const QString &player, char kind) {
    QList<Answer> answers;
    const QDateTime start(QDate(2026, 12, 1), QTime(10, 0), Qt::UTC);
    int n = 0;
    for (int a = 1; a <= 6; ++a)
        for (int b = 1; b <= 6; ++b)
            for (int k = 0; k < 3; ++k) {
                const Progress::Fact fact{kind, a, b};
                Answer x;
                x.player = player;
                x.playedAt = start.addSecs(++n);
                x.fact = fact;
                x.correct = !(needsPractice(fact) && k == 2); // the newest one wrong
                x.given = x.correct ? QStringLiteral("ok") : QStringLiteral("?");
                x.ms = 1500;
                answers << x;
            }
    return answers;
}

// Rolls the eleven dice and lets the board choose the lit cell, kDraws times; the lit facts.
QList<Progress::Fact> draws(TestBoard &board) {
    QList<Progress::Fact> lit;
    GameRules &rules = board.rules();
    for (int i = 0; i < kDraws; ++i) {
        for (int die = 0; die < 11; ++die)
            rules.rollDie(die);
        board.BerekenOplossingen();
        board.KiesOefening();
        const int k = rules.gekozenVak();
        lit << Progress::Fact{Progress::Fact::kindOf(rules.soortOef()), rules.waardeSteen(Table::column(k)),
                              rules.waardeSteen(5 + Table::row(k))};
    }
    return lit;
}

// The same through the timers of a board the application made (each roll shows the next reward
// picture too, so it takes longer); the lit facts as its labels show them.
QList<Progress::Fact> drawsByTimers(frmTarvik &board, int count) {
    const BoardUi b = ui(board);
    QList<Progress::Fact> lit;
    for (int i = 0; i < count; ++i) {
        for (VbTimer *die : b.tmrTarviksteen)
            Q_EMIT die->timer();
        Q_EMIT b.tmrTijd->timer();
        lit << Progress::Fact{Progress::Fact::kindOf(b.lblOperand2->text() == QLatin1String("x") ? 2 : 1),
                              b.lblGetal1->text().toInt(), b.lblGetal2->text().toInt()};
    }
    return lit;
}

double sharePractised(const QList<Progress::Fact> &lit) {
    return double(std::count_if(lit.begin(), lit.end(), needsPractice)) / lit.size();
}
} // namespace

class TstFocus : public QObject {
    Q_OBJECT
    QTemporaryDir config;
    QByteArray oldConfig;

    void setFocus(const char *value, const QByteArray &more = {}) {
        QVERIFY(QDir().mkpath(config.filePath(QStringLiteral("tarvik"))));
        QFile conf(config.filePath(QStringLiteral("tarvik/tarvik.conf")));
        QVERIFY(conf.open(QIODevice::WriteOnly | QIODevice::Truncate));
        conf.write(QByteArray("[progress]\nfocus=") + value + "\n" + more);
    }

  private Q_SLOTS:
    void initTestCase() {
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    }
    void cleanupTestCase() { qputenv("XDG_CONFIG_HOME", oldConfig); }

    // The same seeded draws with focus off and on. Off, a fact of column die 1 is lit as often as
    // the lit cell's column die shows a one: 1 in 6. On, weight 8 against 1: when a column die
    // shows a one (1 - (5/6)^5, 60% of the rolls) its six cells win about 48 to 24, so some 40%.
    void weakFactsComeMoreOften() {
        QList<Progress::Fact> lit[2];
        for (int on = 0; on < 2; ++on) {
            setFocus("false");
            BoardEnv env;
            env.session.random = Session::seededRandom(20261216);
            env.app.settings().setPlayerName(QStringLiteral("Sanne"));
            QVERIFY(env.app.progress().record(history(QStringLiteral("sanne "), '+')));
            TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
            if (on) {
                // Switched on as the map's box does, while the board is up; a change of the file
                // behind the program's back is not read while it runs.
                QVERIFY(env.app.settings().setFocus(true));
                setFocus("false");
            }
            board.Form_Load();
            lit[on] = draws(board);
        }
        const double off = sharePractised(lit[0]), on = sharePractised(lit[1]);
        qInfo("facts that need practice: %.0f%% of the lit cells without focus, %.0f%% with", off * 100,
              on * 100);
        QVERIFY2(off < 0.25, qPrintable(QString::number(off)));
        QVERIFY2(on > 2 * off && on > 0.3, qPrintable(QString::number(on)));
        // Never the same fact twice in a row while the table shows another.
        for (int i = 1; i < lit[1].size(); ++i)
            QVERIFY2(!(lit[1][i] == lit[1][i - 1]), qPrintable(QString::number(i)));
    }

    // With a class database, practice follows the child from computer to computer: what was
    // answered on another one (on the server only) makes the facts that need practice light up
    // on this one, whose own file is empty.
    void practiceFollowsTheChild() {
        if (!ClassDatabase::missing().isEmpty())
            QSKIP(qPrintable(ClassDatabase::missing()));
        ClassDatabase database;
        QVERIFY(database.ok());
        {
            QTemporaryDir other;
            ProgressStore elsewhere(other.filePath(QStringLiteral("progress.sqlite")));
            QVERIFY(elsewhere.record(history(QStringLiteral("Sanne"), '+')));
            ClassServer server(database.address());
            QVERIFY(server.send(elsewhere.waiting(1000)));
        }
        const ServerAddress a = database.address();
        setFocus("true", QStringLiteral("database=postgresql://%1:%2/%3?user=%4&sslmode=disable\n")
                             .arg(a.host, QString::number(a.port), a.database, a.user)
                             .toUtf8());
        // In the program's own order: the splash makes the board, then asks the name.
        BoardEnv env;
        env.session.random = Session::seededRandom(20261216);
        env.dialogs.inputAnswers << QStringLiteral("Sanne");
        QVERIFY(env.app.classSender());
        QSignalSpy read(env.app.classSender(), &ClassSender::historyRead);
        QPointer<frmIntro> intro = env.app.makeIntro();
        Q_EMIT control<VbTimer>(*intro, QStringLiteral("Timer1"))->timer();
        QCOMPARE(env.app.settings().playerName(), QStringLiteral("Sanne"));
        QTRY_VERIFY(std::any_of(read.cbegin(), read.cend(),
                                [](const QList<QVariant> &r) { return r.first().toString() == "Sanne"; }));
        QPointer<frmTarvik> board = topWindow<frmTarvik>();
        QVERIFY(board);
        board->load();
        const double on = sharePractised(drawsByTimers(*board, kDraws / 2));
        QVERIFY2(on > 0.3, qPrintable(QString::number(on)));
        QCOMPARE(env.app.progress().waitingCount(), 0); // nothing recorded here
        delete board.data();
    }

    // Off, the lit cell is the game's own draw: int(r x 30) of the one draw it takes, whatever
    // the history says.
    void offIsTheGamesOwnDraw() {
        setFocus("false");
        BoardEnv env;
        QList<double> taken;
        env.session.random = [generator = Session::seededRandom(7), &taken]() {
            taken << generator();
            return taken.last();
        };
        env.app.settings().setPlayerName(QStringLiteral("Sanne"));
        QVERIFY(env.app.progress().record(history(QStringLiteral("Sanne"), '+')));
        TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
        board.Form_Load();
        GameRules &rules = board.rules();
        for (int i = 0; i < kDraws; ++i) {
            for (int die = 0; die < 11; ++die)
                rules.rollDie(die);
            board.BerekenOplossingen();
            const qsizetype before = taken.size();
            board.KiesOefening();
            QCOMPARE(taken.size(), before + 1);
            QCOMPARE(rules.gekozenVak(), int(taken.last() * 30));
        }
    }
};

QTEST_MAIN(TstFocus)
#include "tst_focus.moc"
