// The top-10 window, the farewell screen, the closing icon, and the score file as the answer
// check leaves it.
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <memory>

#include "forms/board/frmtarvik.h"
#include "forms/help/frmhelp.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// Compared character by character in farewell(), so the runs of spaces inside the literals belong
// to the expected text. The compiler joins the two literals into one string.
const QString kLabel1 =
    QStringLiteral("Vond je het de moeite waard ?                  Fijn zo !                "
                   "Bedankt voor je moeite en ...          tot een volgende keer !");

// A file that cannot be opened gives a marker instead of an empty array, so a missing file can
// never compare equal to an empty one.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Replaces whatever the file held. The bytes go out untranslated, which is why the test data spell
// out \r\n. The folder must exist already. A failing QVERIFY2 returns from this helper only: the
// test is marked as failed, but its caller runs on.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// The list of the top-10 window and a label of a form, found by their names.
QListWidget *scoreList(const frmScores1 &f) {
    return control<QListWidget>(f, QStringLiteral("lstScores"));
}
QLabel *label(const QWidget &form, const char *name) {
    return control<QLabel>(form, QString::fromLatin1(name));
}
// The tests use this to read the interval and to emit the timer signal themselves instead of
// waiting for it.
VbTimer *timer1(const frmEinde &e) {
    return control<VbTimer>(e, QStringLiteral("Timer1"));
}

// Gives n unused places in the form the score file has for them: no name, score 0, level 0. A file
// holds ten records, so one real record is followed by emptyRecords(9), and two by
// emptyRecords(8).
QByteArray emptyRecords(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += "\"\",0,0\r\n";
    return b;
}
} // namespace

// Qt Test runs the private slots in the order they are declared and calls init() and cleanup()
// around each data row. Each row thus gets its own program folder, session and application through
// env, and nothing stored by one test reaches the next. Quitting is replaced by a recorder, so the
// farewell can be run to its end without ending the test program.
class TstScoresGui : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    // Points into env, so it is valid only from init() until cleanup() resets env.
    ScriptedDialogs *dialogs = nullptr;
    // The exit codes the application asked for, in order, as caught by the handler that init()
    // installs.
    QList<int> quitCodes;
    // The handler the session had before init() replaced it; farewellTimerEndsForReal() puts it
    // back.
    Session::Quit realQuit;

    Session &session() { return env->session; }
    TestApp &app() { return env->app; }

    // Built anew at each call, because the folder changes with env.
    QString scorePath() const { return env->folder.path(QStringLiteral("Data/scores1.dat")); }

    // Closing the board deletes it, so tests that click it shut or look at it afterwards hold the
    // result in a QPointer.
    frmTarvik *makeBoard() {
        auto *b = app().makeBoard();
        b->show();
        return b;
    }
    // One roll and a right answer to an addition: one point.
    static void answerRightOnce(frmTarvik *b) {
        roll(*b);
        answerRight(*b);
    }

  private Q_SLOTS:
    void init() {
        // No top 10 yet: the file goes before the application is made.
        env = std::make_unique<BoardEnv>([](ProgramFolderCopy &folder) {
            // The folder must be there even without a score file, since writeBytes() creates files
            // but no folders.
            QDir().mkpath(folder.path(QStringLiteral("Data")));
            QFile::remove(folder.path(QStringLiteral("Data/scores1.dat")));
        });
        dialogs = &env->dialogs;
        quitCodes.clear();
        // Must be saved before the next statement overwrites it.
        realQuit = session().quit;
        // Only notes the code and returns, so the event loop keeps running and the test can look
        // at what is left on screen.
        session().quit = [this](int code) { quitCodes << code; };
        // The default player; tests about other names overwrite it before they make a window.
        app().settings().setPlayerName(QStringLiteral("Anna"));
    }
    // The order matters. Deletions already pending run first, then the remaining windows go, then
    // the deletions that this posted. Only after that may env be destroyed, as it owns the session
    // and the application those windows were made with.
    void cleanup() {
        flushDeletes();
        deleteAllWindows();
        flushDeletes();
        env.reset();
    }

    void scoresWindow() {
        // Written before the first call of scores(), because the table is read when the window is
        // made. The records cover a short name, a name with a comma inside the quotes and a
        // non-ASCII letter, and a name of 30 characters. Three records must still give ten lines.
        writeBytes(scorePath(),
                   "\"Bob\",12,2\r\n\"Zoë, de 2e\",3,1\r\n\"Lange naam van dertig tekens!!\",1,1\r\n");
        frmScores1 *f = &app().scores();
        // A second call hands out the window that exists instead of making another.
        QCOMPARE(&app().scores(), f);
        QVERIFY(!f->isVisible()); // loaded, not shown
        QCOMPARE(f->windowTitle(), QStringLiteral("  TARVIK  -  DE TOP 10."));
        QCOMPARE(label(*f, "Label3")->text(), QStringLiteral("Gebruikers :"));
        QCOMPARE(label(*f, "Label5")->text(), QStringLiteral("S"));
        QCOMPARE(label(*f, "Label6")->text(), QStringLiteral("N"));
        QCOMPARE(label(*f, "Label2")->text(), QStringLiteral("S = Score"));
        QCOMPARE(label(*f, "Label4")->text(), QStringLiteral("N = Niveau"));
        QPushButton *cmdSluiten = control<QPushButton>(*f, QStringLiteral("cmdSluiten"));
        QCOMPARE(cmdSluiten->text(), QStringLiteral("Sluiten"));
        QVERIFY(cmdSluiten->isDefault());
        // Goes with the close() at the end of this test: the title bar offers no close button
        // either.
        QVERIFY(!(f->windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!control<QWidget>(*f, QStringLiteral("picDisabled"))->isEnabled());
        QVERIFY(!scoreList(*f)->isEnabled());
        // The columns are lined up with spaces, which works only in a fixed-pitch font. QFontInfo
        // tells about the font really in use, not the one asked for.
        QVERIFY(QFontInfo(scoreList(*f)->font()).fixedPitch());
        QVERIFY(QFontInfo(scoreList(*f)->font()).bold());

        QCOMPARE(scoreList(*f)->count(), 10);
        // Names are padded to 25 characters: "Bob" has 3 and gets 22 spaces, "Zoë, de 2e" has 10
        // and gets 15. Padding counts characters, not UTF-8 bytes, or the ë would shift the
        // columns by one.
        QCOMPARE(scoreList(*f)->item(0)->text(),
                 QStringLiteral("1. Bob") + QString(22, ' ') + QStringLiteral("  12    2"));
        QCOMPARE(scoreList(*f)->item(1)->text(),
                 QStringLiteral("2. Zoë, de 2e") + QString(15, ' ') + QStringLiteral("  3    1"));
        // With 30 characters this name is past the 25 of the column. It gets no padding and is not
        // cut, so its score stands further to the right.
        QCOMPARE(scoreList(*f)->item(2)->text(), QStringLiteral("3. Lange naam van dertig tekens!!  1    1"));
        // A place without a record is listed with 25 spaces for the name and zeros for score and
        // level.
        QCOMPARE(scoreList(*f)->item(3)->text(),
                 QStringLiteral("4. ") + QString(25, ' ') + QStringLiteral("  0    0"));
        // The number 10 takes the place of the space that follows the dot in the other lines, so
        // the prefix stays three characters wide.
        QVERIFY(scoreList(*f)->item(9)->text().startsWith(QStringLiteral("10.") + QString(25, ' ') +
                                                          QStringLiteral("  0")));

        // Shown, it is centred and still lists the file as it was.
        app().scores().showCentred();
        QVERIFY(f->isVisible());
        const QRect avail = f->screen()->availableGeometry();
        // Two pixels of play, because halving odd widths and heights rounds.
        QVERIFY(qAbs(f->geometry().center().x() - avail.center().x()) <= 2);
        QVERIFY(qAbs(f->geometry().center().y() - avail.center().y()) <= 2);
        QCOMPARE(scoreList(*f)->count(), 10);
        // All ten lines fit in the list's fixed size, since it cannot be scrolled.
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The rectangle is in viewport coordinates and its bottom() is the last row inside it. In
        // a viewport 200 pixels high, bottom() may therefore be 199 at most.
        const QRect last = scoreList(*f)->visualItemRect(scoreList(*f)->item(9));
        QVERIFY2(last.top() >= 0 && last.bottom() < scoreList(*f)->viewport()->height(),
                 qPrintable(QStringLiteral("entry 10 at %1..%2 of %3")
                                .arg(last.top())
                                .arg(last.bottom())
                                .arg(scoreList(*f)->viewport()->height())));
        // Rules out that the ten lines fit merely because they are squashed below the height of
        // their letters.
        QVERIFY(last.height() >= QFontMetrics(scoreList(*f)->font()).ascent());
        // Only "Sluiten" or Enter leaves it.
        f->close();
        // The window refused the close request and is still there.
        QVERIFY(f->isVisible());
    }

    // The score book is the model: every update tells its table, before and after the entry,
    // and a file that cannot be written is told as saveFailed with the file; the book itself
    // shows no window and no message.
    void bookTellsTableAndFailure_data() {
        QTest::addColumn<bool>("writable");
        QTest::newRow("written") << true;
        QTest::newRow("cannot be written") << false;
    }
    void bookTellsTableAndFailure() {
        QFETCH(bool, writable);
        writeBytes(scorePath(), "\"Bob\",5,2\r\n" + emptyRecords(9));
        ScoreBook book(session().paths);
        QList<TopTable> told;
        QStringList failed;
        connect(&book, &ScoreBook::changed, this, [&](const TopTable &t) { told << t; });
        connect(&book, &ScoreBook::saveFailed, this, [&](const QString &file) { failed << file; });
        if (!writable) {
            // A folder in the file's place: it reads as nothing and cannot be written, for root too.
            QVERIFY(QFile::remove(scorePath()));
            QVERIFY(QDir().mkpath(scorePath()));
        }
        book.record(QStringLiteral("Anna"), 7, 1);
        book.record(QStringLiteral("Anna"), 3, 2);

        // Two calls of record(), each telling the table twice: 2 * 2 = 4.
        QCOMPARE(told.size(), 4);
        // One failure for each record() that could not write, naming the full path of the score
        // file.
        QCOMPARE(failed, writable ? QStringList() : QStringList({scorePath(), scorePath()}));
        // Read back from the file when it was written; kept in memory when it was not.
        const TopTable &last = told.last();
        // The places in the table count from 1, so index 1 is the best score.
        QCOMPARE(last.topNaam[1], QStringLiteral("Anna"));
        QCOMPARE(last.topScore[1], 7.0);
        QCOMPARE(last.topNaam[2], writable ? QStringLiteral("Bob") : QStringLiteral("Anna"));
        QCOMPARE(last.topNaam[3], writable ? QStringLiteral("Anna") : QString());
        // Loading again after a failed write must not lose the entry that exists in memory alone.
        QCOMPARE(book.load().topNaam[1], QStringLiteral("Anna"));
        QVERIFY(env->dialogs.shown.isEmpty());
        QVERIFY(!app().loadedScores()); // this book has no view
        if (writable)
            QVERIFY(fileBytes(scorePath()).startsWith("\"Anna\",7,1\r\n\"Bob\",5,2\r\n\"Anna\",3,2\r\n"));
    }

    // The top-10 window shows the table it is given and never reads the file itself: its load
    // handler lists what it holds, and only the score book brings the file's news.
    void windowShowsTheGivenTable() {
        // The file changes behind the window's back, which makes visible who reads it: load() must
        // go on listing Bob, while record() must bring up Zoë.
        writeBytes(scorePath(), "\"Bob\",12,2\r\n" + emptyRecords(9));
        frmScores1 *f = &app().scores();
        QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. Bob ")));
        writeBytes(scorePath(), "\"Zoë\",20,1\r\n" + emptyRecords(9));
        f->load();
        QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. Bob ")));
        // A fresh table has ten empty places, so only the last one is filled here; that also
        // checks that index 10 ends up in the tenth line.
        TopTable given;
        given.topNaam[10] = QStringLiteral("Tien");
        given.topScore[10] = 1;
        f->showTable(given);
        QCOMPARE(scoreList(*f)->count(), 10);
        QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. ") + QString(25, ' ') + "  0"));
        QVERIFY(scoreList(*f)->item(9)->text().startsWith(QStringLiteral("10.Tien ")));
        // The book reads the file before it adds the entry, so Zoë with 20 comes first and Anna
        // with 1 second. Tien was only in the table given to the window and is gone.
        app().scoreBook().record(QStringLiteral("Anna"), 1, 1);
        // The news reached the existing window; no new one was made for it.
        QCOMPARE(&app().scores(), f);
        QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. Zoë ")));
        QVERIFY(scoreList(*f)->item(1)->text().startsWith(QStringLiteral("2. Anna ")));
    }

    void enterPressesSluiten_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        // Key 0 stands for no key: the test clicks the button instead.
        QTest::newRow("click") << 0;
    }
    void enterPressesSluiten() {
        QFETCH(int, key);
        // Guarded, because the window deletes itself on the way out and the test has to see that
        // happen.
        QPointer<frmScores1> f = &app().scores();
        f->showCentred();
        if (key)
            QTest::keyClick(f.data(), Qt::Key(key));
        else
            QTest::mouseClick(control<QPushButton>(*f, QStringLiteral("cmdSluiten")), Qt::LeftButton);
        QVERIFY(app().loadedEinde());
        QVERIFY(app().loadedEinde()->isVisible());
        // The application lets go of the window at once, while the object itself lives until the
        // deferred deletion is run by flushDeletes().
        QVERIFY(!app().loadedScores());
        flushDeletes();
        QVERIFY(f.isNull());
    }

    void farewell_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("picture"); // what stands in Beeld/hond.gif
        QTest::newRow("name, picture")
            << QStringLiteral("Anna") << QStringLiteral("Anna") << QStringLiteral("good");
        QTest::newRow("empty name") << QString() << QStringLiteral("vriendje") << QStringLiteral("good");
        QTest::newRow("markup shown as typed")
            << QStringLiteral("<b>Pim</b>") << QStringLiteral("<b>Pim</b>") << QStringLiteral("good");
        QTest::newRow("picture missing")
            << QStringLiteral("Anna") << QStringLiteral("Anna") << QStringLiteral("missing");
        QTest::newRow("picture damaged")
            << QStringLiteral("Anna") << QStringLiteral("Anna") << QStringLiteral("damaged");
    }
    // The picture and the name are set up before einde() makes the form. A missing or damaged
    // picture must leave the image empty and the rest of the screen, including its timer, working
    // as usual.
    void farewell() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QFETCH(QString, picture);
        const QString hond = env->folder.path(QStringLiteral("Beeld/hond.gif"));
        QDir().mkpath(env->folder.path(QStringLiteral("Beeld")));
        // Each row starts without the picture; for "missing" it stays that way.
        QFile::remove(hond);
        if (picture == QLatin1String("good")) {
            QImage img(40, 30, QImage::Format_RGB32);
            img.fill(Qt::darkYellow);
            QVERIFY(img.save(hond, "PNG")); // read by its contents, whatever the name says
        } else if (picture == QLatin1String("damaged")) {
            // Begins like a GIF but has no image behind it, so recognising the format is not
            // enough to load it.
            writeBytes(hond, "GIF89a\x10\x00\x10\x00 not really");
        }
        app().settings().setPlayerName(name);

        frmEinde *e = &app().einde();
        e->showMaximised();
        QCOMPARE(&app().einde(), e); // one at a time
        QVERIFY(e->isVisible());
        QVERIFY(e->windowState() & Qt::WindowMaximized);
        QCOMPARE(e->windowTitle(), QStringLiteral("  TARVIK."));
        QCOMPARE(label(*e, "Label2")->text(), QStringLiteral("Bedankt,"));
        QCOMPARE(label(*e, "lblNaam")->text(), shown);
        // With automatic detection a label would take the tags in "<b>Pim</b>" as markup and show
        // a bold Pim.
        QCOMPARE(label(*e, "lblNaam")->textFormat(), Qt::PlainText);
        QCOMPARE(label(*e, "Label1")->text(), kLabel1);
        // Only the good picture may give an image; the other two rows expect an empty one.
        QCOMPARE(control<VbImage>(*e, QStringLiteral("imgEinde"))->picture().isNull(),
                 picture != QLatin1String("good"));
        QCOMPARE(timer1(*e)->interval(), 3500);
        QVERIFY(timer1(*e)->enabled());

        // Emitted by hand, which saves the 3.5 seconds of the interval.
        Q_EMIT timer1(*e)->timer();
        QCOMPARE(quitCodes, QList<int>{0});
        // The recorder did not end the program, so the windows can still be checked: the farewell
        // has to hide them itself when it asks to quit.
        for (QWidget *w : QApplication::topLevelWidgets())
            QVERIFY2(!w->isVisible(), qPrintable(w->objectName()));
    }

    void closing_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("answered"); // an answer was given before closing
        QTest::newRow("Yes") << 6 << false;
        QTest::newRow("Yes after an answer") << 6 << true;
        QTest::newRow("No") << 7 << false;
    }
    // Follows the way out of the game. Yes leads through the top 10 to the farewell, No goes to
    // the farewell directly. Either way the board and its help window are gone first, and quitting
    // is asked for once, by the farewell's timer.
    void closing() {
        QFETCH(int, answer);
        QFETCH(bool, answered);
        writeBytes(scorePath(), "\"Bob\",12,2\r\n" + emptyRecords(9));
        QPointer<frmTarvik> board = makeBoard();
        if (answered)
            answerRightOnce(board);
        // An open help window is the extra load here: closing the board has to take it along.
        QTest::mouseClick(ui(*board).imgHelp, Qt::LeftButton);
        QPointer<frmHelp> help = topWindow<frmHelp>();
        QVERIFY(help);
        // Forgets the messages from the answer given earlier, so that the count below is about the
        // closing question alone.
        dialogs->shown.clear();
        // Has to be ready before the click, since the question is asked and answered while the
        // click is being handled.
        dialogs->msgAnswers = {answer};

        QTest::mouseClick(ui(*board).imgSluiten, Qt::LeftButton);

        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].prompt, QStringLiteral("Wil je de 10 hoogste scores zien ?"));
        QCOMPARE(dialogs->shown[0].style, 68);
        QCOMPARE(dialogs->shown[0].title, QStringLiteral("EINDE van TARVIK."));
        // The help window is out of sight already; that it and the board are really deleted shows
        // only after flushDeletes().
        QVERIFY(!topWindow<frmHelp>());
        flushDeletes();
        QVERIFY(board.isNull());
        QVERIFY(help.isNull());

        if (answer == 6) {
            frmScores1 *f = app().loadedScores();
            QVERIFY(f && f->isVisible());
            // The farewell waits until the top 10 is closed, which the Enter key does further
            // down.
            QVERIFY(!app().loadedEinde());
            QCOMPARE(f->windowTitle(), QStringLiteral("  TARVIK  -  DE TOP 10."));
            QCOMPARE(scoreList(*f)->count(), 10);
            QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. Bob ")));
            // Anna's one point was recorded during the game and comes below Bob's 12.
            if (answered)
                QVERIFY(scoreList(*f)->item(1)->text().startsWith(QStringLiteral("2. Anna ")));
            QTest::keyClick(f, Qt::Key_Return);
            flushDeletes();
            QVERIFY(!app().loadedScores());
        } else {
            // The window may exist hidden, but must not be on screen.
            QVERIFY(!app().loadedScores() || !app().loadedScores()->isVisible());
        }
        frmEinde *e = app().loadedEinde();
        QVERIFY(e && e->isVisible());
        QCOMPARE(label(*e, "lblNaam")->text(), QStringLiteral("Anna"));
        // Showing the farewell does not quit yet; that takes its timer.
        QVERIFY(quitCodes.isEmpty());
        Q_EMIT timer1(*e)->timer();
        QCOMPARE(quitCodes, QList<int>{0});
    }

    void answerEntersScore_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("named") << QStringLiteral("Anna") << QStringLiteral("Anna");
        QTest::newRow("empty name becomes vriendje") << QString() << QStringLiteral("vriendje");
        // Names stand between double quotes in the file, so a quote inside a name is stored as an
        // apostrophe.
        QTest::newRow("quote in the name") << QStringLiteral("An\"na") << QStringLiteral("An'na");
    }
    // One right answer must reach the file, the hidden window and the player settings. The
    // replaced quote is a matter of the file and the list: the settings keep the name as typed.
    void answerEntersScore() {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        writeBytes(scorePath(), "\"Bob\",5,1\r\n" + emptyRecords(9));
        app().settings().setPlayerName(name);
        QPointer<frmTarvik> board = makeBoard();
        answerRightOnce(board);
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("1"));
        // Two records and eight empty places make ten. The new score of 1 at level 1 comes below
        // Bob's 5.
        const QByteArray expected = "\"Bob\",5,1\r\n\"" + stored.toUtf8() + "\",1,1\r\n" + emptyRecords(8);
        QCOMPARE(fileBytes(scorePath()), expected);
        // The top-10 window was loaded hidden and lists the file.
        frmScores1 *f = app().loadedScores();
        QVERIFY(f && !f->isVisible());
        QCOMPARE(scoreList(*f)->count(), 10);
        QVERIFY(scoreList(*f)->item(1)->text().startsWith(QStringLiteral("2. ") + stored + QLatin1Char(' ')));
        // The name used is kept: the farewell thanks the same player.
        QCOMPARE(app().settings().playerName(), name.isEmpty() ? QStringLiteral("vriendje") : name);
        if (name.isEmpty()) {
            // Answering No skips the top 10, so the farewell is loaded by the time the click
            // returns.
            dialogs->msgAnswers = {7};
            QTest::mouseClick(ui(*board).imgSluiten, Qt::LeftButton);
            QCOMPARE(label(*app().loadedEinde(), "lblNaam")->text(), QStringLiteral("vriendje"));
        }
    }

    void badScoreFile_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("missing file") << QStringLiteral("missing");
        QTest::newRow("missing Data folder") << QStringLiteral("noData");
        QTest::newRow("directory where the file goes") << QStringLiteral("dir");
        QTest::newRow("Data is a regular file") << QStringLiteral("dataFile");
        QTest::newRow("damaged file") << QStringLiteral("damaged");
    }
    // Two right answers are given with the score file in a bad state. Each answer is recorded by
    // itself, so a score of 1 and then 2 gives two entries for Anna.
    void badScoreFile() {
        QFETCH(QString, kind);
        const QString data = env->folder.path(QStringLiteral("Data"));
        const QByteArray keep = "\"kept\",9,1\r\n";
        if (kind == QLatin1String("noData")) {
            QVERIFY(QDir(data).removeRecursively());
        } else if (kind == QLatin1String("dir")) {
            QVERIFY(QDir().mkpath(scorePath()));
            // Besides being a folder, the path now has contents, which the check at the end
            // expects back untouched.
            writeBytes(scorePath() + QStringLiteral("/inside"), keep);
        } else if (kind == QLatin1String("dataFile")) {
            QVERIFY(QDir(data).removeRecursively());
            // With a file named Data, neither the folder nor the score file in it can be made.
            writeBytes(data, keep);
        } else if (kind == QLatin1String("damaged")) {
            // Two records are usable. The line without fields, the one with letters for numbers
            // and the blank one are to be skipped without losing the lines after them.
            writeBytes(scorePath(), "garbage\r\n\"kept\",9,1\r\n\"x\",y,z\r\n\r\n\"Bob\",2,2\r\n");
        }
        QPointer<frmTarvik> board = makeBoard();
        answerRightOnce(board);
        // The game goes on.
        QVERIFY(ui(*board).cmdRollen->isVisible());
        // The highest score on the board is that of this game: it is 1 even in the row where the
        // file holds a 9.
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("1"));
        answerRightOnce(board);
        QCOMPARE(ui(*board).lblScore->text(), QStringLiteral("2"));
        QCOMPARE(ui(*board).lblMaxScore->text(), QStringLiteral("2"));

        frmScores1 *f = app().loadedScores();
        QVERIFY(f);
        QCOMPARE(scoreList(*f)->count(), 10);
        if (kind == QLatin1String("dir")) {
            QVERIFY(QFileInfo(scorePath()).isDir());
            QCOMPARE(fileBytes(scorePath() + QStringLiteral("/inside")), keep);
        } else if (kind == QLatin1String("dataFile")) {
            QCOMPARE(fileBytes(data), keep);
        } else if (kind == QLatin1String("damaged")) {
            // The records already there are kept, with the new ones placed below equal scores.
            QCOMPARE(fileBytes(scorePath()),
                     QByteArray("\"kept\",9,1\r\n\"Bob\",2,2\r\n\"Anna\",2,1\r\n\"Anna\",1,1\r\n") +
                         emptyRecords(6));
        } else {
            // For the missing file and the missing folder alike, the first answer creates what is
            // needed.
            QCOMPARE(fileBytes(scorePath()),
                     QByteArray("\"Anna\",2,1\r\n\"Anna\",1,1\r\n") + emptyRecords(8));
        }
        if (kind == QLatin1String("dir") || kind == QLatin1String("dataFile")) {
            // Not stored, but the table in memory goes on.
            QVERIFY(scoreList(*f)->item(0)->text().startsWith(QStringLiteral("1. Anna ")));
        }
    }

    void farewellTimerEndsForReal() {
        // Without a handler the timer ends the event loop with code 0 (here a local loop). Last,
        // since an ended application refuses to start further event loops.
        session().quit = realQuit;
        frmEinde *e = &app().einde();
        e->showMaximised();
        // Put off until the loop below runs, because a quit asked for before exec() would find no
        // loop to end.
        QTimer::singleShot(0, timer1(*e), &VbTimer::timer);
        QEventLoop loop;
        QTimer guard;
        guard.setSingleShot(true);
        // If the quit never comes, the loop ends after 10 seconds with 99, which cannot be
        // mistaken for the expected 0.
        connect(&guard, &QTimer::timeout, &loop, [&loop] { loop.exit(99); });
        guard.start(10000);
        QCOMPARE(loop.exec(), 0);
    }
};

// Supplies main() with a QApplication. The moc output is included after it because the class with
// Q_OBJECT is declared in this source file.
QTEST_MAIN(TstScoresGui)
#include "tst_scores_gui.moc"
