// The board's animated picture: cutting a GIF into image elements, the failure path, the
// frame file "tmp.gif", and the frame player's ticks.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

#include "forms/board/frmtarvik.h"
#include "gifcases.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

namespace {
// Only the first picture in the bytes is read. The result is ARGB32 because frames() converts the
// board's picture to the same format, so the comparison turns on pixels and not on storage format.
// Bytes that cannot be decoded give a null image, which the caller checks for.
QImage decode(const QByteArray &bytes) {
    QBuffer buf;
    buf.setData(bytes);
    buf.open(QIODevice::ReadOnly);
    QImageReader reader(&buf);
    return reader.read().convertToFormat(QImage::Format_ARGB32);
}

// Existing contents are replaced, and a short write counts as failure. The file closes on return,
// so the loader can open it straight afterwards.
bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The marker text keeps a failed open from passing for an empty file in a comparison.
QByteArray readFile(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

QByteArray threeFrames() {
    return GifCases::all().at(0).gif;
} // delays 100, 200, 300
} // namespace

// Each test gets a fresh board. It writes a GIF into the scratch directory, loads it by relative
// name through LaadAnimGif, and then checks the elements, the timer and the recorded dialogs.
// Except in timerPlays(), ticks that matter are sent by emitting the timer's signal, so the steps
// do not depend on real time.
class TstAnimGif : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    // Borrowed from env: set in init() and valid only until cleanup() resets env.
    ScriptedDialogs *dialogs = nullptr;
    // Built from objects that env holds, so it has to go before env does.
    std::unique_ptr<TestBoard> board;
    std::unique_ptr<QTemporaryDir> scratch; // the current directory while a test runs
    const QString kTitle = QStringLiteral("OEPS ! EEN FOUT !");
    const QString kText = QStringLiteral("Bestand niet gevonden.");

    void load(const QString &path) { board->frames().LaadAnimGif(path); }
    // The timer that plays the frames, found by its name.
    VbTimer *animTimer() const { return control<VbTimer>(*board, QStringLiteral("tmrAnimGif")); }
    // Returns nothing because QVERIFY leaves its function with a plain return.
    void loadBytes(const QByteArray &gif) {
        QVERIFY(writeFile(QStringLiteral("anim.gif"), gif));
        load(QStringLiteral("anim.gif"));
    }
    // Reads the hidden flag in element order. isVisible() would also depend on whether the parent
    // windows are showing.
    QList<bool> visible() const {
        QList<bool> v;
        for (VbImage *e : board->frames().elements())
            v << !e->isHidden();
        return v;
    }
    // The session's private temporary folder, where the frame file goes.
    QString privateDir() const { return env->session.tempDir.path(); }
    QString inPrivate(const QString &name) const { return privateDir() + QLatin1Char('/') + name; }
    // Something stands under the frame file's name: in the private folder, or (never) in the
    // current directory.
    bool standsThere(const char *name) const {
        // lstat looks at the name itself and does not follow links, so even a dangling link counts
        // as standing there. The second call resolves the bare name against the current directory.
        struct stat st;
        return ::lstat(QFile::encodeName(inPrivate(QString::fromLatin1(name))).constData(), &st) == 0 ||
               ::lstat(name, &st) == 0;
    }

  private Q_SLOTS:
    // The board is created and shown before the current directory moves to scratch, because its
    // load handler finds the board's own picture through the current directory. Files the tests
    // write afterwards land in scratch.
    void init() {
        env = std::make_unique<BoardEnv>();
        dialogs = &env->dialogs;
        board = std::make_unique<TestBoard>(env->session, env->app.scoreBook(), env->app.progress(),
                                            env->app.settings());
        board->show();
        scratch = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir::setCurrent(scratch->path()));
    }
    // The order matters: the board uses env's objects, and env must restore the current directory
    // before the scratch folder is deleted.
    void cleanup() {
        board.reset();
        env.reset(); // the current directory back where it was
        scratch.reset();
    }

    // The board's own picture, loaded by the load handler from the current directory.
    void boardAnimation() {
        QVERIFY(dialogs->shown.isEmpty());
        const QList<int> delays = {150, 120, 90, 80, 80, 80, 80, 90, 110, 130};
        QCOMPARE(board->frames().elements().size(), delays.size());
        for (int k = 0; k < delays.size(); ++k) {
            // A missing delay becomes -1, which matches no expected value.
            QCOMPARE(board->frames().delay(k).value_or(-1), delays[k]);
            QVERIFY(!board->frames().elements()[k]->picture().isNull());
        }
        QCOMPARE(board->frames().lastFrame(), 9);
        QCOMPARE(board->frames().currentFrame(), 0);
        QVERIFY(animTimer()->enabled());
        QCOMPARE(animTimer()->interval(), 150);
        QVERIFY(!QFile::exists(env->folder.path(QStringLiteral("tmp.gif"))));
        // The frame file's folder belongs to this program alone, outside the current directory.
        const QString priv = privateDir();
        // Both folders are ruled out: scratch is the current directory now, and env's folder is
        // where the board's picture is loaded from.
        QVERIFY(!priv.isEmpty() && !priv.startsWith(scratch->path()) && !priv.startsWith(env->folder.path()));
        // Qt reports the current user's rights next to the owner's. Masking the user bits leaves
        // owner, group and other, so a single group or other right makes the comparison fail.
        QCOMPARE(QFileInfo(priv).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        // Running the load handler again replaces the elements instead of adding to them.
        QPointer<VbImage> old = board->frames().elements()[5];
        // The handler needs the picture's folder as current directory for this one call;
        // afterwards the test returns to scratch.
        QDir::setCurrent(env->folder.path());
        board->Form_Load();
        QDir::setCurrent(scratch->path());
        // A QPointer turns null when its object is destroyed, so this proves the old element was
        // deleted and not merely dropped from the list.
        QVERIFY(old.isNull());
        QCOMPARE(board->frames().elements().size(), delays.size());
        QVERIFY(dialogs->shown.isEmpty());

        // A strip of what the board shows through one cycle and the first frame after it.
        VbImage *e0 = board->frames().elements()[0];
        // The margin takes in later frames, which may be offset from element 0. An element of 70 x
        // 72 gives an area of 116 x 118.
        const QRect area = e0->geometry().adjusted(-6, -6, 40, 40);
        // Room for eleven shots at three times their size with ten gaps of 4 pixels: for an area
        // 116 wide, 116 * 3 * 11 + 40 = 3868.
        QImage strip(area.width() * 3 * 11 + 10 * 4, area.height() * 3, QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter p(&strip);
        // Shot 0 is taken before any tick. Ticks 1 to 9 reach the last of the ten frames and tick
        // 10 wraps to frame 0.
        for (int tick = 0; tick <= 10; ++tick) {
            if (tick > 0)
                Q_EMIT animTimer()->timer();
            const QImage shot = board->grab(area).toImage();
            p.drawImage(QRect(tick * (area.width() * 3 + 4), 0, area.width() * 3, area.height() * 3), shot);
        }
        p.end();
        QCOMPARE(board->frames().currentFrame(), 0);
        QVERIFY(strip.save(screensDir() + QStringLiteral("/animgif_cycle.png")));
    }

    void frames_data() { GifCases::addRows(); }
    void frames() {
        QFETCH(QByteArray, gif);
        QFETCH(QList<QByteArray>, frames);
        QFETCH(QList<int>, delays);
        QFETCH(QList<QPoint>, offsets);

        animTimer()->setInterval(4321); // stays when the first delay is not a 16-bit number
        loadBytes(gif);
        QVERIFY2(dialogs->shown.isEmpty(), qPrintable(dialogs->shown.value(0).prompt));

        const QVector<VbImage *> &e = board->frames().elements();
        QCOMPARE(e.size(), frames.size());
        QCOMPARE(board->frames().lastFrame(), frames.size() - 1);
        QCOMPARE(board->frames().currentFrame(), 0);
        QCOMPARE(e[0]->geometry(), QRect(704, 472, 70, 72));
        QWidget *parent = e[0]->parentWidget();
        for (int k = 0; k < frames.size(); ++k) {
            const QImage want = decode(frames[k]);
            QVERIFY(!want.isNull());
            // The expected picture is the single-frame GIF from the test case, decoded by Qt
            // alone, so the cut is checked pixel by pixel.
            QCOMPARE(e[k]->picture().toImage().convertToFormat(QImage::Format_ARGB32), want);
            QCOMPARE(board->frames().delay(k).value_or(-1), delays[k]);
            // Element 0 is the reference for position, size and parent, and has no predecessor to
            // lie in front of.
            if (k == 0)
                continue;
            // 15 twips per GIF pixel from element 0; same size and stretch; hidden; in front.
            QCOMPARE(e[k]->x() * 15, e[0]->x() * 15 + 15 * offsets[k].x());
            QCOMPARE(e[k]->y() * 15, e[0]->y() * 15 + 15 * offsets[k].y());
            QCOMPARE(e[k]->size(), e[0]->size());
            QVERIFY(e[k]->stretch());
            QVERIFY(e[k]->isHidden());
            QCOMPARE(e[k]->parentWidget(), parent);
            // Qt paints later siblings over earlier ones, so a higher child index means lying in
            // front.
            QVERIFY(parent->children().indexOf(e[k]) > parent->children().indexOf(e[k - 1]));
        }
        QVERIFY(!e[0]->isHidden());
        QVERIFY(animTimer()->enabled());
        // 32767 is the largest signed 16-bit value: a first delay of 400 sets the interval to 400,
        // while 40000 would leave 4321.
        QCOMPARE(animTimer()->interval(), delays[0] <= 32767 ? delays[0] : 4321);
        QVERIFY(!standsThere("tmp.gif"));
    }

    // Pending events run between the frames: a queued call sees the array half filled.
    void eventsRunDuringTheSplit() {
        // Stays -1 if the queued call never runs.
        qsizetype seen = -1;
        QMetaObject::invokeMethod(
            board.get(), [&] { seen = board->frames().elements().size(); }, Qt::QueuedConnection);
        // The test does not return to an event loop before the check, so the call can run only if
        // the load itself processes events. It then sees element 0 and not yet the other two.
        loadBytes(threeFrames());
        QCOMPARE(seen, 1);
        QCOMPARE(board->frames().elements().size(), 3);
    }

    // A file that cannot be found shows the message and changes nothing; one that is found but
    // cannot be cut shows the same message and leaves the timer off.
    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("contents"); // written to "anim.gif" when not empty
        // Selects which outcome failures() expects: the earlier animation kept, or its frames
        // removed and the timer off.
        QTest::addColumn<bool>("found");
        // The length is given because the first byte is zero, where a plain C string would end.
        const QByteArray m("\x00\x21\xF9", 3);
        QTest::newRow("empty path") << QString() << QByteArray() << false;
        QTest::newRow("missing file") << QStringLiteral("nergens.gif") << QByteArray() << false;
        QTest::newRow("directory") << QStringLiteral("map.gif") << QByteArray() << false;
        // The contents are a valid GIF, so only the leading dot in the name can make this row
        // fail.
        QTest::newRow("hidden file") << QStringLiteral(".anim.gif") << threeFrames() << false;
        QTest::newRow("not a picture")
            << QStringLiteral("anim.gif") << QByteArray("Hello, this is no GIF at all.") << true;
        QTest::newRow("chunk too short")
            << QStringLiteral("anim.gif") << threeFrames().left(40) + m + m + "tail" << true;
        // The contents of this row and the next are valid too. failures() recognises both by row
        // name and sets up the obstacle, so the names must stay equal in both places.
        QTest::newRow("tmp.gif is a full folder") << QStringLiteral("anim.gif") << threeFrames() << true;
        QTest::newRow("read-only folder") << QStringLiteral("anim.gif") << threeFrames() << true;
    }
    // A good animation is loaded first, so that there is earlier state to keep or lose when the
    // second load fails.
    void failures() {
        QFETCH(QString, path);
        QFETCH(QByteArray, contents);
        QFETCH(bool, found);
        const QString row = QString::fromLatin1(QTest::currentDataTag());

        loadBytes(threeFrames());
        QCOMPARE(board->frames().elements().size(), 3);
        // The key changes when a pixmap is altered or replaced, so an equal key later shows that
        // the picture was left alone.
        const qint64 before = board->frames().elements()[0]->picture().cacheKey();
        QPointer<VbImage> second = board->frames().elements()[1];

        QVERIFY(QDir().mkpath(QStringLiteral("map.gif")));
        if (!contents.isEmpty())
            QVERIFY(writeFile(path, contents));
        if (row == QLatin1String("tmp.gif is a full folder")) {
            // A folder with a file in it can be neither opened for writing nor removed by a plain
            // delete.
            QVERIFY(QDir().mkpath(inPrivate(QStringLiteral("tmp.gif"))));
            QVERIFY(writeFile(inPrivate(QStringLiteral("tmp.gif/keep.txt")), "keep"));
        }
        if (row == QLatin1String("read-only folder")) {
            if (::geteuid() == 0)
                QSKIP("root writes into a read-only folder; the full-folder row fails the write instead");
            // Read and execute rights let the folder be entered and listed, but no file can be
            // created in it.
            QVERIFY(QFile::setPermissions(privateDir(), QFile::ReadOwner | QFile::ExeOwner));
        }
        dialogs->shown.clear();
        bool tmpWhileShown = false;
        // Looks at the moment the message appears, to show that the frame file is already gone by
        // then and not only after the load returns.
        dialogs->onShow = [&](const ScriptedDialogs::Shown &) { tmpWhileShown = standsThere("tmp.gif"); };
        load(path);
        dialogs->onShow = nullptr;
        // Done before the first check, since a failing check leaves the function and the temporary
        // folder could then not be emptied.
        QFile::setPermissions(privateDir(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(dialogs->shown[0].prompt, kText);
        QCOMPARE(dialogs->shown[0].title, kTitle);
        QCOMPARE(dialogs->shown[0].style, 48);
        if (!found) {
            QCOMPARE(board->frames().elements().size(), 3);
            QVERIFY(!second.isNull());
            QCOMPARE(board->frames().elements()[0]->picture().cacheKey(), before);
            QVERIFY(animTimer()->enabled());
            // 100 is the first delay of the animation loaded at the start.
            QCOMPARE(animTimer()->interval(), 100);
        } else {
            QVERIFY(second.isNull()); // the old frames were removed before the cut began
            QVERIFY(!animTimer()->enabled());
            QVERIFY(!animTimer()->isTicking());
        }
        if (row == QLatin1String("tmp.gif is a full folder")) {
            // The loader may not clear the folder's contents to make way for its own file; the
            // test removes the folder itself.
            QCOMPARE(readFile(inPrivate(QStringLiteral("tmp.gif/keep.txt"))), QByteArray("keep"));
            QVERIFY(QDir(inPrivate(QStringLiteral("tmp.gif"))).removeRecursively());
        } else
            QVERIFY(!standsThere("tmp.gif") && !tmpWhileShown);
    }

    // Whatever stands under "tmp.gif" is removed, never written through; the cut goes on.
    void standingTmp_data() {
        QTest::addColumn<QString>("kind");
        QTest::newRow("stale file") << QStringLiteral("file");
        QTest::newRow("link to a file") << QStringLiteral("link");
        QTest::newRow("dangling link") << QStringLiteral("dangling");
    }
    void standingTmp() {
        QFETCH(QString, kind);
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
        const QByteArray tmp = QFile::encodeName(inPrivate(QStringLiteral("tmp.gif")));
        if (kind == QLatin1String("file")) {
            QVERIFY(writeFile(inPrivate(QStringLiteral("tmp.gif")), "left over from an earlier run"));
        } else {
            // For the dangling kind the target is never created, so the link points at nothing.
            if (kind == QLatin1String("link"))
                QVERIFY(writeFile(target, "keep me"));
            QVERIFY(::symlink(QFile::encodeName(target).constData(), tmp.constData()) == 0);
        }
        loadBytes(threeFrames());
        QVERIFY(dialogs->shown.isEmpty());
        QCOMPARE(board->frames().elements().size(), 3);
        QVERIFY(!standsThere("tmp.gif"));
        // Unchanged text shows that the link was removed and its target not written to. In the
        // dangling case, writing through the link would have created the target.
        if (kind == QLatin1String("link"))
            QCOMPARE(readFile(target), QByteArray("keep me"));
        if (kind == QLatin1String("dangling"))
            QVERIFY(!QFileInfo::exists(target));
    }

    void ticksOneFrame() {
        loadBytes(GifCases::all().at(3).gif); // one extension, 400 ms
        QCOMPARE(board->frames().lastFrame(), 0);
        // With lastFrame() at 0 each tick wraps straight back to frame 0, which stays visible and
        // sets its own 400 ms again.
        for (int tick = 0; tick < 3; ++tick) {
            Q_EMIT animTimer()->timer();
            QCOMPARE(board->frames().currentFrame(), 0);
            QCOMPARE(visible(), QList<bool>({true}));
            QCOMPARE(animTimer()->interval(), 400);
            QVERIFY(animTimer()->enabled());
        }
    }

    void ticksThreeFrames() {
        loadBytes(threeFrames());
        QCOMPARE(animTimer()->interval(), 100);
        struct Step {
            int current;
            QList<bool> shown;
            int interval;
        };
        // Frames pile up: earlier ones stay visible as later ones appear, and the wrap hides all
        // but element 0. The interval is the delay of the frame just reached. The fourth step
        // repeats the first to show that a second cycle runs alike.
        const QList<Step> cycle = {{1, {true, true, false}, 200},
                                   {2, {true, true, true}, 300},
                                   {0, {true, false, false}, 100},
                                   {1, {true, true, false}, 200}};
        for (const Step &s : cycle) {
            Q_EMIT animTimer()->timer();
            QCOMPARE(board->frames().currentFrame(), s.current);
            QCOMPARE(visible(), s.shown);
            QCOMPARE(animTimer()->interval(), s.interval);
            QVERIFY(animTimer()->enabled());
        }
    }

    // A delay of 0 stops the ticks for good; one above 65535 ms is held at 65535.
    void tickDelays() {
        GifBuild::Gif g(8, 8, GifCases::palette());
        // gce() takes hundredths of a second, so 10, 0 and 24889 become 100, 0 and 248890 ms.
        g.gce(10).solid(0, 0, 8, 8, 0).gce(0).solid(0, 0, 8, 8, 1).gce(24889).solid(0, 0, 8, 8, 2).trailer();
        loadBytes(g.bytes());
        // The stored delay keeps its full value; only the timer's interval is limited.
        QCOMPARE(board->frames().delay(2).value_or(-1), 248890);
        Q_EMIT animTimer()->timer();
        QCOMPARE(animTimer()->interval(), 0);
        // An interval of 0 leaves the timer enabled yet not ticking, so the two states are checked
        // apart.
        QVERIFY(animTimer()->enabled());
        QVERIFY(!animTimer()->isTicking());
        // Sent by hand, as the stopped timer would not get the player to frame 2.
        Q_EMIT animTimer()->timer();
        QCOMPARE(board->frames().currentFrame(), 2);
        QCOMPARE(animTimer()->interval(), 65535);
    }

    // The real timer drives the player.
    void timerPlays() {
        loadBytes(threeFrames());
        QVERIFY(animTimer()->isTicking());
        // The waiting macro runs the event loop, which the timer needs. Frame 2 is due after 100 +
        // 200 = 300 ms and the wrap 300 ms later, so 5000 ms leaves ample room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(board->frames().currentFrame(), 2, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(board->frames().currentFrame(), 0, 5000);
    }
};

// Supplies main(), which runs every test slot, once per data row, between init() and cleanup().
// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
QTEST_MAIN(TstAnimGif)
#include "tst_animgif.moc"
