// Bad input from outside: every file the program reads missing, empty, truncated, a directory,
// unreadable or garbage, and strange player names. Each time a whole session is played: the
// splash and name, two answers, the help window, a tune change, the top 10 and the farewell.
// The program must keep running, end with status 0, and lose nothing that was in the score file.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/scores/scorefile.h"
#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "forms/sound/frmmuziek.h"
#include "platform/sound/soundbackend.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// Damages one of the program's files or takes an odd player name, then checks that a whole session
// still runs to its end. Each row gets its own program folder copy with kOldScores written into
// it; damagedFiles also spoils one target there. Both tests hand the folder to playSession, which
// drives the windows by clicks and hand-fired timers and returns what it saw as an Outcome. Last,
// the score file is read back and compared with what it held before.
const QByteArray kOldScores = "\"Oma\",50,2\r\n\"Opa\",40,1\r\n\"Tante, Els\",30,2\r\n";

// The order matters: damagedFiles_data stores a row's index into hows as a plain int and
// damagedFiles casts it back to Damage, so a new kind goes in at the same place in both lists.
enum class Damage { Missing, Empty, Truncated, Directory, Unreadable, Garbage };

void damage(const QString &path, Damage how) {
    QFile f(path);
    QByteArray bytes;
    if (f.open(QIODevice::ReadOnly))
        bytes = f.readAll();
    f.close();
    // Removed only after the bytes are read, which Truncated needs, and before the switch, since
    // neither a directory nor a link can be made where the file still stands.
    QFile::remove(path);
    switch (how) {
    case Damage::Missing:
        break;
    case Damage::Empty:
        QFile(path).open(QIODevice::WriteOnly);
        break;
    case Damage::Truncated: {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        // Two fifths cut a record in half: kOldScores has 43 bytes, 43 * 2 / 5 gives 17, which is
        // Oma's whole line of 12 bytes and the first 5 of Opa's. A file of one or two bytes keeps
        // 1 instead of 0.
        out.write(bytes.left(std::max<qsizetype>(1, bytes.size() * 2 / 5)));
        break;
    }
    case Damage::Directory:
        // The folder inside keeps the directory from being empty; damagedFiles looks for it again
        // after the session.
        QDir().mkpath(path + QStringLiteral("/inside"));
        break;
    case Damage::Unreadable:
        // We run as root, who reads through any permission: a link to nowhere cannot be read.
        QFile::link(path + QStringLiteral(".nowhere"), path);
        break;
    case Damage::Garbage: {
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        QByteArray junk;
        // A fixed pattern, so a failure can be repeated. The step 7919 is odd, so each run of 256
        // bytes holds every byte value once, quotes, commas and line ends among them: 13, 252, 235
        // and so on.
        for (int i = 0; i < 5000; ++i)
            junk.append(char((i * 7919 + 13) % 256));
        out.write(junk);
        break;
    }
    }
}
} // namespace

class TstBadInput : public QObject {
    Q_OBJECT
    QString oldCwd;

    struct Outcome {
        // Stays -1 when the session never quits or the board never opens, so the comparison with 0
        // fails.
        int exitCode = -1;
        QString farewellName;
        QStringList topLines;
    };

    // One whole session in the program folder copy.
    Outcome playSession(ProgramFolderCopy &folder, const QString &name) {
        Outcome out;
        QDir::setCurrent(folder.path());
        const std::unique_ptr<SoundBackend::Devices> audio = SoundBackend::make();
        ScriptedDialogs dialogs;
        RecordingLinks links;
        // The session is handed the objects made above, so they are declared first and outlive it;
        // app in turn is built on the session and is taken down before it.
        auto session = std::make_unique<Session>(dialogs, audio->sound(), audio->player(), links,
                                                 folder.programFolder());
        dialogs.inputAnswers = {name};
        session->quit = [&out](int code) { out.exitCode = code; };
        auto app = std::make_unique<TestApp>(*session);

        auto *intro = app->makeIntro();
        // Timers are not waited for: the test emits their signal itself, here and below, so no
        // step depends on real time.
        Q_EMIT control<VbTimer>(*intro, QStringLiteral("Timer1"))->timer();
        frmTarvik *board = topWindow<frmTarvik>();
        if (!board)
            return out;
        for (int n = 0; n < 2; ++n) {
            ui(*board).cmdRollen->click();
            for (VbTimer *t : ui(*board).tmrTarviksteen)
                Q_EMIT t->timer();
            Q_EMIT ui(*board).tmrTijd->timer();
            answerLit(*board, n == 0 ? shownSolution(*board) : QStringLiteral("x"));
        }
        QTest::mouseClick(ui(*board).imgHelp, Qt::LeftButton);
        if (frmHelp *help = topWindow<frmHelp>())
            for (int i = 0; i < 400; ++i)
                Q_EMIT control<VbTimer>(*help, QStringLiteral("tmrVeld"))->timer();
        QTest::mouseClick(ui(*board).imgMuziek2, Qt::LeftButton);
        control<QRadioButton>(*board, QStringLiteral("optMuziek%1").arg(3))->click();
        control<QPushButton>(*board, QStringLiteral("cmdMuziekKeuze"))->click();
        QTest::mouseClick(ui(*board).imgMuziek, Qt::LeftButton);
        QTest::mouseClick(ui(*board).imgSluiten, Qt::LeftButton); // Yes: the top 10
        if (frmScores1 *top = app->loadedScores()) {
            const QListWidget *list = control<QListWidget>(*top, QStringLiteral("lstScores"));
            // The lines are copied out before cmdSluiten is clicked, so the Outcome needs nothing
            // from a window that may be gone.
            for (int i = 0; i < list->count(); ++i)
                out.topLines << list->item(i)->text();
            control<QPushButton>(*top, QStringLiteral("cmdSluiten"))->click();
        }
        if (frmEinde *einde = app->loadedEinde()) {
            out.farewellName = control<QLabel>(*einde, QStringLiteral("lblNaam"))->text();
            Q_EMIT control<VbTimer>(*einde, QStringLiteral("Timer1"))->timer();
        }
        flushDeletes();
        deleteAllWindows();
        app.reset();
        session.reset();
        flushDeletes();
        QDir::setCurrent(oldCwd);
        return out;
    }

    // Records run from 1 to 10; index 0 is skipped so that whatever stands there cannot count as a
    // match. The name must match exactly, case included.
    static bool holds(const TopTable &t, const QString &name) {
        return std::find(t.topNaam.begin() + 1, t.topNaam.end(), name) != t.topNaam.end();
    }
    // Gives an empty array for a file that is missing, a directory or a dead link, so damagedFiles
    // then has no old names to ask for.
    static QByteArray readAll(const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private Q_SLOTS:
    void initTestCase() { oldCwd = QDir::currentPath(); }

    void damagedFiles_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("how");
        const QStringList files{"Beeld/tarviksteen3B.jpg", "Beeld/tarviksteen6C.jpg", "Beeld/pup5.jpg",
                                "Beeld/hond.gif",          "Beeld/tarviksteen.gif",   "Geluid/goed.wav",
                                "Geluid/fout.wav",         "Geluid/cooleys.mid",      "Geluid/pipeswed.mid",
                                "Data/Help.txt",           "Data/scores1.dat"};
        const char *hows[] = {"missing", "empty", "truncated", "directory", "unreadable", "garbage"};
        for (const QString &f : files)
            for (int h = 0; h < 6; ++h)
                QTest::addRow("%s %s", qPrintable(f), hows[h]) << f << h;
        // Whole folders gone.
        QTest::newRow("Beeld folder missing") << "Beeld" << int(Damage::Missing);
        QTest::newRow("Geluid folder missing") << "Geluid" << int(Damage::Missing);
        QTest::newRow("Data folder missing") << "Data" << int(Damage::Missing);
    }
    void damagedFiles() {
        QFETCH(QString, file);
        QFETCH(int, how);
        ProgramFolderCopy folder;
        const QString scores = folder.path(QStringLiteral("Data/scores1.dat"));
        {
            QFile f(scores);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldScores);
        }
        const QString target = folder.path(file);
        if (QFileInfo(target).isDir() && how == int(Damage::Missing))
            QVERIFY(QDir(target).removeRecursively());
        else
            damage(target, Damage(how));
        // Taken after the damage and before the session: only records that survived the damage
        // have to come back. With a picture damaged that is all three names, with the score file
        // missing none.
        const QByteArray before = readAll(scores);

        const Outcome out = playSession(folder, QStringLiteral("Pim"));
        QCOMPARE(out.exitCode, 0);
        QCOMPARE(out.farewellName, QStringLiteral("Pim"));
        QCOMPARE(out.topLines.size(), 10);

        // There is no file to read back in this case, and the session must not clear the directory
        // away to make one.
        if (file == QLatin1String("Data/scores1.dat") && how == int(Damage::Directory)) {
            QVERIFY(QFileInfo(scores).isDir()); // left as it was
            QVERIFY(QFileInfo(scores + QStringLiteral("/inside")).isDir());
            return;
        }
        // The score file now holds ten good records with the player's entry, and every
        // record that was readable before is still there.
        TopTable t;
        ScoreFile::readFile(scores, t);
        QVERIFY(holds(t, QStringLiteral("Pim")));
        const QByteArray after = readAll(scores);
        QCOMPARE(after.count("\r\n"), 10);
        TopTable old;
        QBuffer buf;
        buf.setData(before);
        buf.open(QIODevice::ReadOnly);
        ScoreFile::read(buf, old);
        for (int i = 1; i <= 10; ++i)
            if (!old.topNaam[i].isEmpty())
                QVERIFY2(holds(t, old.topNaam[i]), qPrintable(old.topNaam[i] + QStringLiteral(" lost")));
    }

    void strangeNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("0 characters") << ""
                                      << "vriendje";
        QTest::newRow("15 characters") << "Annemarie-Sofie"
                                       << "Annemarie-Sofie";
        QTest::newRow("25 characters") << QString(25, QLatin1Char('k')) << QString(25, QLatin1Char('k'));
        // The names stand in double quotes in the file, so quotes inside a name are stored as
        // single ones; a comma may stay, as in Tante, Els.
        QTest::newRow("200 characters, quotes and commas")
            << QString(190, QLatin1Char('a')) + QStringLiteral("\"Bo\", x")
            << QString(190, QLatin1Char('a')) + QStringLiteral("'Bo', x");
        QTest::newRow("10000 characters")
            << QString(10000, QLatin1Char('z')) << QString(10000, QLatin1Char('z'));
        // Each line break character becomes one space, so the first break leaves two and the
        // second one. Stored raw, the first would give the file an eleventh line end.
        QTest::newRow("line breaks") << "Lien\r\nvan\nDijk"
                                     << "Lien  van Dijk";
        QTest::newRow("emoji") << QStringLiteral("Noor 🐶🎲") << QStringLiteral("Noor 🐶🎲");
    }
    void strangeNames() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        ProgramFolderCopy folder;
        const QString scores = folder.path(QStringLiteral("Data/scores1.dat"));
        {
            QFile f(scores);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(kOldScores);
        }
        const Outcome out = playSession(folder, name);
        QCOMPARE(out.exitCode, 0);
        // The farewell shows the name as typed, or vriendje for an empty one; the score file and
        // the top 10 carry the stored form.
        QCOMPARE(out.farewellName, name.isEmpty() ? QStringLiteral("vriendje") : name);
        TopTable t;
        ScoreFile::readFile(scores, t);
        QVERIFY(holds(t, stored));
        for (const char *old : {"Oma", "Opa", "Tante, Els"})
            QVERIFY(holds(t, QString::fromLatin1(old)));
        QCOMPARE(readAll(scores).count("\r\n"), 10);
        bool listed = false;
        for (const QString &line : out.topLines)
            listed = listed || line.contains(stored);
        QVERIFY(listed);
    }
};

QTEST_MAIN(TstBadInput)
#include "tst_badinput.moc"
