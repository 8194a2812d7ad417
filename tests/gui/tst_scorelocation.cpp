// Which top-10 file the answer check reads and writes: the program folder's own when it is a
// portable folder the player can write, else the player's XDG data folder, unless tarvik.conf
// (the player's, then the system's) names a shared file. A file that does not exist yet starts
// from the empty top 10 that comes with the program (here marked with an entry "Sjabloon").
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <unistd.h>

#include "store/scorelocation.h"
#include "testsupport.h"

namespace {
const QByteArray kShipped = "\"Sjabloon\",4,1\r\n" + QByteArray("\"\",0,0\r\n").repeated(9);

void writeConf(const QString &dir, const QString &file) {
    QDir().mkpath(dir + QStringLiteral("/tarvik"));
    QFile f(dir + QStringLiteral("/tarvik/tarvik.conf"));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("[scores]\nfile=" + file.toUtf8() + "\n");
}
} // namespace

class TstScoreLocation : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // A score file or a record of the answers that cannot be written: the game goes on, and the
    // first failure of the run shows one message naming the file, though every answer fails
    // again; every failure of the score file is a warning of tarvik.scores.
    void unwritableFileToldOnce_data() {
        QTest::addColumn<bool>("scores");
        QTest::newRow("the top 10") << true;
        QTest::newRow("the record of the answers") << false;
    }
    void unwritableFileToldOnce() {
        QFETCH(bool, scores);
        BoardEnv env;
        const QString file =
            scores ? env.folder.path(QStringLiteral("Data/scores1.dat")) : env.progressFile();
        QFile::remove(file);
        QVERIFY(QDir().mkpath(file)); // a folder where the file should be fails for root too
        QSignalSpy progressProblems(&env.app.progress(), &ProgressStore::problem);
        TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
        board.show();
        const QRegularExpression cannotSave(
            QStringLiteral("^cannot save the top 10 in %1: .+").arg(QRegularExpression::escape(file)));
        for (int n = 0; n < 3; ++n) {
            roll(board);
            if (scores)
                QTest::ignoreMessage(QtWarningMsg, cannotSave);
            answerRight(board);
        }
        QStringList titles = env.dialogs.titles();
        QCOMPARE(titles.count(QStringLiteral("PRIMA !")), 3);
        QCOMPARE(titles.count(QStringLiteral("TARVIK")), 1);
        const auto told = std::find_if(env.dialogs.shown.begin(), env.dialogs.shown.end(),
                                       [](const auto &s) { return s.title == QLatin1String("TARVIK"); });
        QVERIFY2(told->prompt.contains(file), qPrintable(told->prompt));
        QCOMPARE(told->style, 48);
        QCOMPARE(board.rules().punten(), int(3));
        // The store tells every failure; the application shows the first.
        if (!scores)
            QVERIFY2(progressProblems.size() >= 3, qPrintable(QString::number(progressProblems.size())));
    }

    // A shared file that the player may write in a folder the player may not change (nothing
    // new can be made there: no lock file, no file to rename over it) is rewritten in place.
    void sharedFileInAFolderThatCannotBeChanged() {
        if (::geteuid() == 0)
            QSKIP("root writes in any folder; this runs in the unprivileged run of this test");
        QTemporaryDir root;
        const QString shared = root.path() + QStringLiteral("/klas");
        const QString file = shared + QStringLiteral("/top10.dat");
        QVERIFY(QDir().mkpath(shared));
        {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kShipped + "\"Oud\",1,1\r\n"); // a longer old file: the rewrite cuts it
        }
        QVERIFY(QFile::setPermissions(shared, QFile::ReadOwner | QFile::ExeOwner));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           root.path() + QStringLiteral("/config"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope,
                           root.path() + QStringLiteral("/etc-xdg"));
        writeConf(root.path() + QStringLiteral("/config"), file);
        {
            BoardEnv env;
            env.app.settings().setPlayerName(QStringLiteral("Pim"));
            TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
            board.show();
            roll(board);
            answerRight(board);
            QCOMPARE(env.dialogs.titles().join(QLatin1Char('|')), QStringLiteral("PRIMA !"));
        }
        QFile::setPermissions(shared, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QCOMPARE(bytes.count("\r\n"), 10);
        QVERIFY(bytes.startsWith("\"Sjabloon\",4,1\r\n\"Pim\",1,1\r\n"));
        QCOMPARE(QDir(shared).entryList(QDir::Files), QStringList{QStringLiteral("top10.dat")});
    }

    void chosenFile_data() {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("userConf");
        QTest::addColumn<QString>("systemConf");
        QTest::addColumn<bool>("xdgDataHome");
        QTest::addColumn<QString>("expected"); // below the test's root; "program" for the program folder
        QTest::newRow("build folder") << false << true << ""
                                      << "" << true << "program";
        QTest::newRow("installed") << true << true << ""
                                   << "" << true << "data/tarvik/scores1.dat";
        QTest::newRow("installed, no XDG_DATA_HOME") << true << true << ""
                                                     << "" << false << "home/.local/share/tarvik/scores1.dat";
        QTest::newRow("tarvik.conf of the player") << true << true << "klas/top10.dat"
                                                   << "" << true << "klas/top10.dat";
        QTest::newRow("tarvik.conf of the system") << true << true << ""
                                                   << "school/top10.dat" << true << "school/top10.dat";
        QTest::newRow("the player's tarvik.conf first") << true << true << "klas/top10.dat"
                                                        << "school/top10.dat" << true << "klas/top10.dat";
        QTest::newRow("tarvik.conf beside a build folder")
            << false << true << ""
            << "school/top10.dat" << true << "school/top10.dat";
        QTest::newRow("a folder that cannot be written") << false << false << ""
                                                         << "" << true << "data/tarvik/scores1.dat";
    }
    void chosenFile() {
        QFETCH(bool, installed);
        QFETCH(bool, writable);
        QFETCH(QString, userConf);
        QFETCH(QString, systemConf);
        QFETCH(bool, xdgDataHome);
        QFETCH(QString, expected);
        if (!writable && ::geteuid() == 0)
            QSKIP("root writes in any folder; this row runs in the unprivileged run of this test");

        QTemporaryDir root;
        const QString r = root.path() + QLatin1Char('/');
        const QByteArray oldHome = qgetenv("HOME"), oldData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", QFile::encodeName(r + QStringLiteral("home")));
        if (xdgDataHome)
            qputenv("XDG_DATA_HOME", QFile::encodeName(r + QStringLiteral("data")));
        else
            qunsetenv("XDG_DATA_HOME");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, r + QStringLiteral("config"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, r + QStringLiteral("etc-xdg"));
        if (!userConf.isEmpty())
            writeConf(r + QStringLiteral("config"), r + userConf);
        if (!systemConf.isEmpty())
            writeConf(r + QStringLiteral("etc-xdg"), r + systemConf);

        {
            BoardEnv env;
            const QString programFile = env.folder.path(QStringLiteral("Data/scores1.dat"));
            {
                QFile shipped(programFile);
                QVERIFY(shipped.open(QIODevice::WriteOnly | QIODevice::Truncate));
                shipped.write(kShipped);
            }
            env.session.paths = env.folder.programFolder(installed ? AppPaths::Layout::Installed
                                                                   : AppPaths::Layout::Portable);
            if (!writable) {
                QFile::setPermissions(env.folder.path(QStringLiteral("Data")),
                                      QFile::ReadOwner | QFile::ExeOwner);
                QFile::setPermissions(programFile, QFile::ReadOwner);
            }
            const QString want = expected == QLatin1String("program") ? programFile : r + expected;
            QCOMPARE(ScoreLocation::path(env.session.paths), want);

            env.app.settings().setPlayerName(QStringLiteral("Pim"));
            TestBoard board(env.session, env.app.scoreBook(), env.app.progress(), env.app.settings());
            board.show();
            roll(board);
            answerRight(board);
            QCOMPARE(env.dialogs.titles().join(QLatin1Char('|')), QStringLiteral("PRIMA !"));

            // Read (the shipped entry is still there) and written (the player's entry is added).
            QFile written(want);
            QVERIFY(written.open(QIODevice::ReadOnly));
            const QList<QByteArray> lines = written.readAll().split('\n');
            QCOMPARE(lines.value(0), QByteArray("\"Sjabloon\",4,1\r"));
            QCOMPARE(lines.value(1), QByteArray("\"Pim\",1,1\r"));
            // Nothing else was written: the program folder's file only where it is the chosen one.
            if (want != programFile) {
                QFile program(programFile);
                QVERIFY(program.open(QIODevice::ReadOnly));
                QCOMPARE(program.readAll(), kShipped);
            }
            for (const QString &other :
                 {QStringLiteral("data/tarvik/scores1.dat"),
                  QStringLiteral("home/.local/share/tarvik/scores1.dat"), QStringLiteral("klas/top10.dat"),
                  QStringLiteral("school/top10.dat")})
                if (r + other != want)
                    QVERIFY2(!QFile::exists(r + other), qPrintable(other));
            QFile::setPermissions(env.folder.path(QStringLiteral("Data")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        qputenv("HOME", oldHome);
        if (oldData.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", oldData);
    }
};

QTEST_MAIN(TstScoreLocation)
#include "tst_scorelocation.moc"
