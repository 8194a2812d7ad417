// The score file: records, display lines, and what happens to bad or unwritable files.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <sys/resource.h>

#include "core/scores/scorefile.h"

namespace {
// Fills entries 1 to 10 with recognisable values: entry 3 becomes "old3", 103 and level 9. A test
// can then tell an entry that a read left alone from one that it filled or cleared.
TopTable sentinelTable() {
    TopTable t;
    for (int i = 1; i <= 10; ++i) {
        t.topNaam[i] = QStringLiteral("old%1").arg(i);
        t.topScore[i] = 100 + i;
        t.topNiveau[i] = 9;
    }
    return t;
}

// Runs the writer into memory, which gives the exact bytes without touching the disk.
QByteArray written(const TopTable &t) {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ScoreFile::write(buf, t);
    return buf.data();
}

// The table comes in by value, so the read changes a copy and the caller's table stays available
// for comparison.
TopTable readBytes(const QByteArray &bytes, TopTable t = sentinelTable()) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    ScoreFile::read(buf, t);
    return t;
}

// The marker keeps a path that can't be opened from passing for an empty file.
QByteArray fileBytes(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// A failed QVERIFY here marks the test as failed but returns only from this helper. The file is
// flushed and closed when f goes out of scope.
void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A device whose writes fail, as a full disk would.
class FailingDevice : public QIODevice {
  protected:
    // -1 is how a QIODevice reports an error. Both functions are pure virtual in the base class,
    // so the read side has to exist although only writing is tested.
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *, qint64) override { return -1; }
};
} // namespace

// Qt Test calls a slot's _data() partner first to fill a table of rows, then runs the slot once
// for each row. The class has no fields: the tests build their own tables and temporary folders,
// so none depends on another having run.
class TestScoreFile : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void recordBytes();
    void roundTrip_data();
    void roundTrip();
    void reading_data();
    void reading();
    void displayLine_data();
    void displayLine();
    void displayColumns();
    void missingFileKeepsTable();
    void writeCreatesDataFolder();
    void unwritable_data();
    void unwritable();
    void interruptedWriteKeepsOldFile();
    void failingDevice();
};

void TestScoreFile::recordBytes() {
    TopTable t;
    t.topNaam[1] = QStringLiteral("vriendje");
    t.topScore[1] = 12;
    t.topNiveau[1] = 1;
    t.topNaam[2] = QStringLiteral("Zoë");
    t.topScore[2] = 2.5;
    t.topNiveau[2] = 2;
    const QByteArray bytes = written(t);
    // A whole score is written without a fraction, 2.5 with a point, and the ë as the two UTF-8
    // bytes C3 AB.
    QByteArray expected = "\"vriendje\",12,1\r\n\"Zo\xC3\xAB\",2.5,2\r\n";
    // The writer puts out all ten records, so entries that were never filled still take a line
    // with an empty name and zeros.
    for (int i = 3; i <= 10; ++i)
        expected += "\"\",0,0\r\n";
    QCOMPARE(bytes, expected);
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count("\r\n"), 10);
}

void TestScoreFile::roundTrip_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("score");
    QTest::addColumn<QString>("readBack");
    QTest::newRow("plain") << QStringLiteral("vriendje") << 12.0 << QStringLiteral("vriendje");
    QTest::newRow("comma") << QStringLiteral("Jan, Piet") << 3.0 << QStringLiteral("Jan, Piet");
    QTest::newRow("comma and digits") << QStringLiteral("a,1,2") << 3.0 << QStringLiteral("a,1,2");
    QTest::newRow("spaces") << QStringLiteral("  An  Bo  ") << 4.0 << QStringLiteral("  An  Bo  ");
    // A quote would end the field: it is stored as an apostrophe.
    QTest::newRow("quote") << QStringLiteral("Jan \"de\" Man") << 5.0 << QStringLiteral("Jan 'de' Man");
    QTest::newRow("only quote") << QStringLiteral("\"") << 5.0 << QStringLiteral("'");
    QTest::newRow("empty") << QString() << 0.0 << QString();
    QTest::newRow("30 characters") << QStringLiteral("abcdefghijklmnopqrstuvwxyz1234") << 50.0
                                   << QStringLiteral("abcdefghijklmnopqrstuvwxyz1234");
    QTest::newRow("non-ASCII") << QStringLiteral("Zoë Ærø ß € 😀") << 7.0 << QStringLiteral("Zoë Ærø ß € 😀");
    QTest::newRow("fraction") << QStringLiteral("x") << 2.5 << QStringLiteral("x");
    QTest::newRow("large") << QStringLiteral("x") << 32767.0 << QStringLiteral("x");
}

void TestScoreFile::roundTrip() {
    QFETCH(QString, name);
    QFETCH(double, score);
    QFETCH(QString, readBack);
    TopTable t;
    for (int i = 1; i <= 10; ++i) {
        t.topNaam[i] = name;
        t.topScore[i] = score;
        // The levels alternate 2, 1, 2, 1, so records that shift by one entry show up even though
        // names and scores are the same throughout.
        t.topNiveau[i] = i % 2 + 1;
    }
    // The read goes into a sentinel table, so a record that is lost on the way back shows as
    // "old1", 101 and so on instead of passing unnoticed.
    const TopTable back = readBytes(written(t));
    for (int i = 1; i <= 10; ++i) {
        QCOMPARE(back.topNaam[i], readBack);
        QCOMPARE(back.topScore[i], score);
        QCOMPARE(back.topNiveau[i], double(i % 2 + 1));
    }
}

void TestScoreFile::reading_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("names"); // entries 1..n read from the file
    QTest::addColumn<QList<double>>("scores");

    QTest::newRow("empty file") << QByteArray() << QStringList() << QList<double>();
    QTest::newRow("short file") << QByteArray("\"a\",3,1\r\n\"b\",2,2\r\n\"c\",1,1\r\n")
                                << QStringList{"a", "b", "c"} << QList<double>{3, 2, 1};
    QByteArray twelve;
    // Scores run down from 19 for p1 to 8 for p12; the table must end at p10 with 10.
    for (int i = 1; i <= 12; ++i)
        twelve += "\"p" + QByteArray::number(i) + "\"," + QByteArray::number(20 - i) + ",1\r\n";
    QStringList tenNames;
    QList<double> tenScores;
    for (int i = 1; i <= 10; ++i) {
        tenNames << QStringLiteral("p%1").arg(i);
        tenScores << 20 - i;
    }
    QTest::newRow("long file: past the tenth ignored") << twelve << tenNames << tenScores;
    QTest::newRow("LF only") << QByteArray("\"a\",3,1\n\"b\",2,1\n") << QStringList{"a", "b"}
                             << QList<double>{3, 2};
    QTest::newRow("no final line end")
        << QByteArray("\"a\",3,1\r\n\"b\",2,1") << QStringList{"a", "b"} << QList<double>{3, 2};
    // In order, the bad lines are: empty, without fields, a score that is no number, one number
    // too few, a name without quotes, an empty score, nan, inf, a missing closing quote, and only
    // blanks. A skipped line uses up no entry, so "b" lands in entry 2 right after "a".
    QTest::newRow("garbage lines skipped")
        << QByteArray("\r\n\"a\",3,1\r\ngarbage\r\n\"x\",abc,1\r\n\"x\",1\r\nx,1,1\r\n\"x\",,1\r\n"
                      "\"x\",nan,1\r\n\"x\",1,inf\r\n\"x,1,1\r\n   \r\n\"b\",2,1\r\n")
        << QStringList{"a", "b"} << QList<double>{3, 2};
    // The length is given because the data starts with a zero byte, at which a QByteArray made
    // from the bare literal would end: 6 bytes of junk line and 9 of record make 15.
    QTest::newRow("binary junk") << QByteArray("\x00\x01\xff\xfe\r\n\"a\",1,1\r\n", 15) << QStringList{"a"}
                                 << QList<double>{1};
    // The bytes EB, 80, 93 and 94 are not valid UTF-8 as they stand here, and must come back as ë,
    // € and the curly quotes.
    QTest::newRow("Windows-1252") << QByteArray("\"Zo\xEB\",3,1\r\n\"\x80uro \x93x\x94\",2,1\r\n")
                                  << QStringList{QStringLiteral("Zoë"), QStringLiteral("€uro “x”")}
                                  << QList<double>{3, 2};
    // The mark stands before the opening quote of the first record, so it has to be dropped for
    // that record to count.
    QTest::newRow("UTF-8 with byte-order mark") << QByteArray("\xEF\xBB\xBF\"Zo\xC3\xAB\",3,1\r\n")
                                                << QStringList{QStringLiteral("Zoë")} << QList<double>{3};
    // An older writer stored a quote as it was; the record still reads whole.
    QTest::newRow("old quote inside") << QByteArray("\"Jan \"de\" Man\",4,1\r\n")
                                      << QStringList{QStringLiteral("Jan \"de\" Man")} << QList<double>{4};
    QTest::newRow("spaces around numbers")
        << QByteArray("\"a\", 3 , 1 \r\n") << QStringList{"a"} << QList<double>{3};
}

void TestScoreFile::reading() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, names);
    QFETCH(QList<double>, scores);
    const TopTable before = sentinelTable();
    const TopTable t = readBytes(bytes, before);
    for (int i = 1; i <= 10; ++i) {
        // The table counts from 1 and the lists from 0, hence names[i - 1].
        if (i <= names.size()) {
            QCOMPARE(t.topNaam[i], names[i - 1]);
            QCOMPARE(t.topScore[i], scores[i - 1]);
        } else {
            // Entries without a record keep their values.
            QCOMPARE(t.topNaam[i], before.topNaam[i]);
            QCOMPARE(t.topScore[i], before.topScore[i]);
            QCOMPARE(t.topNiveau[i], before.topNiveau[i]);
        }
    }
}

void TestScoreFile::displayLine_data() {
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("score");
    QTest::addColumn<double>("level");
    QTest::addColumn<QString>("line");
    // The name field is 25 characters wide, so "Jan" needs 22 spaces. With the three characters of
    // the number before it and two spaces after it, the score starts at index 30.
    const QString s22(22, QLatin1Char(' '));
    QTest::newRow("entry 1") << 1 << QStringLiteral("Jan") << 12.0 << 1.0
                             << QStringLiteral("1. Jan") + s22 + QStringLiteral("  12    1");
    // Two digits and the dot already fill the three characters, so no space follows.
    QTest::newRow("entry 10") << 10 << QStringLiteral("Jan") << 5.0 << 2.0
                              << QStringLiteral("10.Jan") + s22 + QStringLiteral("  5    2");
    QTest::newRow("empty, zeros") << 4 << QString() << 0.0 << 0.0
                                  << QStringLiteral("4. ") + QString(25, QLatin1Char(' ')) +
                                         QStringLiteral("  0    0");
    QTest::newRow("25 characters") << 2 << QString(25, QLatin1Char('a')) << 3.0 << 1.0
                                   << QStringLiteral("2. ") + QString(25, QLatin1Char('a')) +
                                          QStringLiteral("  3    1");
    // A name longer than the field pushes the score to the right, here by five places.
    QTest::newRow("30 characters, not cut")
        << 3 << QString(30, QLatin1Char('b')) << 3.0 << 1.0
        << QStringLiteral("3. ") + QString(30, QLatin1Char('b')) + QStringLiteral("  3    1");
    // The emoji takes two QChars, so the name has size 5 but counts as four characters and gets 21
    // spaces.
    QTest::newRow("non-ASCII counts characters")
        << 5 << QStringLiteral("Zoë😀") << 1.0 << 1.0
        << QStringLiteral("5. Zoë😀") + QString(21, QLatin1Char(' ')) + QStringLiteral("  1    1");
    QTest::newRow("fraction") << 6 << QStringLiteral("Jan") << 2.5 << 1.0
                              << QStringLiteral("6. Jan") + s22 + QStringLiteral("  2.5    1");
}

void TestScoreFile::displayLine() {
    QFETCH(int, entry);
    QFETCH(QString, name);
    QFETCH(double, score);
    QFETCH(double, level);
    QFETCH(QString, line);
    TopTable t;
    t.topNaam[entry] = name;
    t.topScore[entry] = score;
    t.topNiveau[entry] = level;
    QCOMPARE(ScoreFile::line(entry, t), line);
}

void TestScoreFile::displayColumns() {
    TopTable t;
    for (int i = 1; i <= 10; ++i) {
        t.topNaam[i] = QString(i, QLatin1Char('n'));
        // Scores run from 7 to 70, so both one-digit and two-digit scores must start in the same
        // column.
        t.topScore[i] = i * 7;
        t.topNiveau[i] = 1;
    }
    for (int i = 1; i <= 10; ++i) {
        const QString line = ScoreFile::line(i, t);
        QCOMPARE(line.mid(3, i), t.topNaam[i]);                                        // name in column 4
        QCOMPARE(line.mid(30, QString::number(i * 7).size()), QString::number(i * 7)); // score in column 31
        QVERIFY(!line.endsWith(QLatin1Char(' ')));
    }
}

void TestScoreFile::missingFileKeepsTable() {
    QTemporaryDir dir;
    TopTable t = sentinelTable();
    // The new temporary folder has no Data folder either, so both the folder and the file are
    // missing.
    ScoreFile::readFile(dir.filePath(QStringLiteral("Data/scores1.dat")), t);
    QCOMPARE(t.topNaam, sentinelTable().topNaam);
    QCOMPARE(t.topScore, sentinelTable().topScore);
}

void TestScoreFile::writeCreatesDataFolder() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Data/scores1.dat"));
    // Makes sure the folder is really absent, so that the successful write below proves that
    // writeFile() created it.
    QVERIFY(!QDir(dir.filePath(QStringLiteral("Data"))).exists());
    const TopTable t = sentinelTable();
    QVERIFY(ScoreFile::writeFile(path, t));
    QCOMPARE(fileBytes(path), written(t));
    // Starts from an empty table rather than the sentinel one, so the values compared below can
    // only come from the file.
    TopTable back;
    ScoreFile::readFile(path, back);
    QCOMPARE(back.topNaam, t.topNaam);
    QCOMPARE(back.topScore, t.topScore);
    QCOMPARE(back.topNiveau, t.topNiveau);
}

void TestScoreFile::unwritable_data() {
    QTest::addColumn<QString>("kind");
    QTest::newRow("directory where the file goes") << QStringLiteral("dir");
    QTest::newRow("Data is a regular file") << QStringLiteral("dataFile");
}

void TestScoreFile::unwritable() {
    QFETCH(QString, kind);
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("Data"));
    const QString path = data + QStringLiteral("/scores1.dat");
    // This is a valid record: if the reader picked it up, entry 1 would change from "old1" to
    // "kept".
    QByteArray keep = "\"kept\",9,1\r\n";
    if (kind == QLatin1String("dir")) {
        // mkpath() turns the score file's own name into a folder. The file placed inside it shows
        // whether a failed write emptied or replaced that folder.
        QVERIFY(QDir().mkpath(path));
        writeBytes(path + QStringLiteral("/inside.txt"), keep);
    } else {
        // With a regular file called Data, the folder for the scores can't be created.
        writeBytes(data, keep);
    }
    TopTable t = sentinelTable();
    ScoreFile::readFile(path, t); // nothing to read: the table stays
    QCOMPARE(t.topNaam, sentinelTable().topNaam);
    QVERIFY(!ScoreFile::writeFile(path, t));
    // Whatever stood there is untouched.
    if (kind == QLatin1String("dir")) {
        QVERIFY(QFileInfo(path).isDir());
        QCOMPARE(fileBytes(path + QStringLiteral("/inside.txt")), keep);
        // The list must match exactly, so a temporary file listed beside the folder would fail the
        // test.
        QCOMPARE(QDir(data).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"scores1.dat"});
    } else {
        QCOMPARE(fileBytes(data), keep);
    }
}

void TestScoreFile::interruptedWriteKeepsOldFile() {
    // A file-size limit makes the write fail part-way, as a full disk would; it works as root too.
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("Data"));
    QVERIFY(QDir().mkpath(data));
    const QString path = data + QStringLiteral("/scores1.dat");
    TopTable old;
    old.topNaam[1] = QStringLiteral("kept");
    old.topScore[1] = 9;
    old.topNiveau[1] = 1;
    // This write has to come before the limit is set: the old file is 84 bytes, 12 for the first
    // record and 8 for each of the nine empty ones, which is already more than the 40 allowed
    // later.
    QVERIFY(ScoreFile::writeFile(path, old));
    const QByteArray before = fileBytes(path);

    TopTable bigger = sentinelTable();
    // The first record alone is now over 500 bytes, far past the limit.
    bigger.topNaam[1] = QString(500, QLatin1Char('x'));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write call fail with an error instead, so this must come before setrlimit().
    auto *oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down. The hard limit keeps its value, so the process may raise the
    // soft one again without special rights.
    small.rlim_cur = 40;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = ScoreFile::writeFile(path, bigger);
    // The limit and the handler are put back before the result is checked, because a failing
    // QVERIFY returns at once and would leave both in place for the rest of the run. The limit
    // goes first, so the default handler is never active while it is still low.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    QVERIFY(!ok);
    // The old content must survive byte for byte, which rules out writing the new table straight
    // over the old file.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QDir(data).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"scores1.dat"});
}

void TestScoreFile::failingDevice() {
    FailingDevice dev;
    // Opening works, since the base class only records the mode; the failure comes with the
    // writing itself, and write() must report it by returning false.
    dev.open(QIODevice::WriteOnly);
    QVERIFY(!ScoreFile::write(dev, sentinelTable()));
}

// The guiless main creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestScoreFile)
#include "tst_scorefile.moc"
