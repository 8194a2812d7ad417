// The music procedures, the music form, the board's music icons and choice frame, the start-up's
// music steps and the answer sounds, against recording stand-ins of the player and sound output.
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "forms/sound/frmmuziek.h"
#include "forms/sound/muziek.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "testsupport.h"

class TstMuziek : public QObject {
    Q_OBJECT
    std::unique_ptr<BoardEnv> env;
    ScriptedDialogs *dialogs = nullptr;
    RecordingSound *sound = nullptr;
    RecordingPlayer *player = nullptr;

    TestApp &app() { return env->app; }

    QString tune(const QString &file) const {
        return QStringLiteral("file ") + QDir::currentPath() + "/Geluid/" + file;
    }
    // The board, with the music form loaded and the calls of its load handler forgotten.
    frmTarvik *board() {
        app().muziek();
        auto *b = topWindow<frmTarvik>();
        if (!b)
            b = app().makeBoard();
        b->show();
        player->calls.clear();
        return b;
    }
    // Rolls and answers the exercise, right or wrong (one more than the solution).
    static void answer(frmTarvik *b, bool right) {
        roll(*b);
        const QString solution = shownSolution(*b);
        answerLit(*b, right ? solution : QString::number(solution.toInt() + 1));
    }
    QByteArray soundFile(const QString &file) const {
        QFile f(env->folder.path("Geluid/" + file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

  private Q_SLOTS:
    void init() {
        env = std::make_unique<BoardEnv>();
        dialogs = &env->dialogs;
        sound = &env->sound;
        player = &env->player;
    }
    void cleanup() {
        deleteAllWindows();
        env.reset();
    }

    void startUp_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<bool>("playingAfterPlay");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("endState");
        const QString c = QStringLiteral("cooleys.mid");
        // Filled in with the real path in the test.
        QTest::newRow("reports playing")
            << 0 << true << QStringList{c, "play", "stop", "play", c, "play", "stop", "play"} << 2;
        QTest::newRow("never reports playing")
            << 0 << false << QStringList{c, "play", "play", "play", c, "play", "play", "play"} << 0;
        QTest::newRow("in between") << 1 << false << QStringList{c, "play", c, "play"} << 1;
    }
    void startUp() {
        QFETCH(int, state);
        QFETCH(bool, playingAfterPlay);
        QFETCH(QStringList, calls);
        QFETCH(int, endState);
        for (QString &s : calls)
            if (s.endsWith(QLatin1String(".mid")))
                s = tune(s);
        player->state = state;
        player->playingAfterPlay = playingAfterPlay;
        QPointer<frmIntro> intro = app().makeIntro();
        intro->show();
        int asked = 0;
        dialogs->onShow = [&](const ScriptedDialogs::Shown &s) {
            if (s.style != -1)
                return;
            ++asked;
            // The music is all done before the board is up and the name is asked.
            QCOMPARE(player->calls, calls);
            QVERIFY(topWindow<frmTarvik>() && topWindow<frmTarvik>()->isVisible());
            QVERIFY(app().loadedMuziek());
        };
        Q_EMIT control<VbTimer>(*intro, QStringLiteral("Timer1"))->timer();
        QCOMPARE(asked, 1);
        QCOMPARE(player->calls, calls);
        QCOMPARE(player->state, endState);
        frmMuziek *m = app().loadedMuziek();
        QVERIFY(m && !m->isVisible());
        QCOMPARE(m->windowTitle(), QStringLiteral("MUZIEK"));
        QCOMPARE(control<QLineEdit>(*m, QStringLiteral("txtMuziek"))->text(), QStringLiteral("7"));
        QCOMPARE(control<QLineEdit>(*m, QStringLiteral("txtMuziek2"))->text(), QStringLiteral("7"));
        QCOMPARE(m->tuneNumber(), QStringLiteral("7"));
        // Only messages of the board itself, none about music.
        for (const auto &s : dialogs->shown)
            QVERIFY2(s.style == -1 || !s.prompt.contains(QLatin1String("mid")), qPrintable(s.prompt));
        QTRY_VERIFY(!intro);
    }

    void otherWorkingDirectory() {
        // The tunes are looked for under the current directory, not the program folder.
        QTemporaryDir elsewhere;
        QDir::setCurrent(elsewhere.path());
        Muziek::StartMuziek(app().muziek());
        QCOMPARE(player->calls.first(), QStringLiteral("file ") + elsewhere.path() + "/Geluid/cooleys.mid");
        QVERIFY(dialogs->shown.isEmpty());
        QDir::setCurrent(env->folder.path());
    }

    void choice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("file");
        QTest::newRow("0") << 0 << "even dansen ?"
                           << "5"
                           << "duits.mid";
        QTest::newRow("1") << 1 << "Iers deuntje 1"
                           << "1"
                           << "wilucome.mid";
        QTest::newRow("2") << 2 << "kleine symfonie"
                           << "2"
                           << "ballet.mid";
        QTest::newRow("3") << 3 << "Iers deuntje 2"
                           << "7"
                           << "pipeswed.mid";
        QTest::newRow("4") << 4 << "piano-muziek"
                           << "4"
                           << "furelise2.mid";
        QTest::newRow("5") << 5 << "Iers deuntje 3"
                           << "3"
                           << "highreel.mid";
        QTest::newRow("6") << 6 << "regendansje"
                           << "6"
                           << "singingrain.mid";
    }
    void choice() {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(QString, tag);
        QFETCH(QString, file);
        frmTarvik *b = board();
        QCOMPARE(control<QRadioButton>(*b, QStringLiteral("optMuziek%1").arg(index))->text(), caption);
        QVERIFY(!control<QGroupBox>(*b, QStringLiteral("fraMuziek"))->isVisible());
        QTest::mouseClick(ui(*b).imgMuziek2, Qt::LeftButton);
        QVERIFY(control<QGroupBox>(*b, QStringLiteral("fraMuziek"))->isVisible());
        QVERIFY(!ui(*b).imgMuziek2->isEnabled());
        QTest::mouseClick(ui(*b).imgMuziek2, Qt::LeftButton); // disabled: nothing
        QTest::mouseClick(control<QRadioButton>(*b, QStringLiteral("optMuziek%1").arg(index)),
                          Qt::LeftButton);
        QVERIFY(control<QRadioButton>(*b, QStringLiteral("optMuziek%1").arg(index))->isChecked());
        QCOMPARE(app().loadedMuziek()->tuneNumber(), tag);
        QVERIFY(player->calls.isEmpty()); // the music changes only with "O.K."
        QTest::mouseClick(control<QPushButton>(*b, QStringLiteral("cmdMuziekKeuze")), Qt::LeftButton);
        QVERIFY(!control<QGroupBox>(*b, QStringLiteral("fraMuziek"))->isVisible());
        QVERIFY(ui(*b).imgMuziek2->isEnabled());
        QCOMPARE(player->calls, (QStringList{"stop", tune(file), "set 1030 20", "play"}));
    }

    void okWithoutChoicePlaysTuneSeven() {
        frmTarvik *b = board();
        QTest::mouseClick(ui(*b).imgMuziek2, Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>(*b, QStringLiteral("cmdMuziekKeuze")), Qt::LeftButton);
        QCOMPARE(player->calls, (QStringList{"stop", tune("pipeswed.mid"), "set 1030 20", "play"}));
        // The music icon then stops and restarts that same tune.
        player->calls.clear();
        QTest::mouseClick(ui(*b).imgMuziek, Qt::LeftButton);
        QTest::mouseClick(ui(*b).imgMuziek, Qt::LeftButton);
        QCOMPARE(player->calls, (QStringList{"stop", "play"}));
    }

    void kiesMuziekNumbers_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("file");
        QTest::newRow("8, the start-up tune") << "8"
                                              << "cooleys.mid";
        QTest::newRow("0") << "0"
                           << "";
        QTest::newRow("9") << "9"
                           << "";
        QTest::newRow("not a number") << "x"
                                      << "";
    }
    void kiesMuziekNumbers() {
        QFETCH(QString, number);
        QFETCH(QString, file);
        board();
        control<QLineEdit>(*app().loadedMuziek(), QStringLiteral("txtMuziek"))->setText(number);
        Muziek::KiesMuziek(app().muziek());
        QStringList expected{"stop"};
        if (!file.isEmpty())
            expected << tune(file);
        expected << "set 1030 20"
                 << "play";
        QCOMPARE(player->calls, expected);
    }

    void iconToggles_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing: off") << 2 << QStringList{"stop"};
        QTest::newRow("stopped: on") << 0 << QStringList{"play"};
        QTest::newRow("in between: nothing") << 1 << QStringList{};
        QTest::newRow("other state: nothing") << 3 << QStringList{};
    }
    void iconToggles() {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        frmTarvik *b = board();
        player->state = state;
        QTest::mouseClick(ui(*b).imgMuziek, Qt::LeftButton);
        QCOMPARE(player->calls, calls);
    }

    void unloadStopsOnlyWhenPlaying_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("calls");
        QTest::newRow("playing") << 2 << QStringList{"stop"};
        QTest::newRow("stopped") << 0 << QStringList{};
    }
    void unloadStopsOnlyWhenPlaying() {
        QFETCH(int, state);
        QFETCH(QStringList, calls);
        app().muziek();
        player->calls.clear();
        player->state = state;
        app().unloadMuziek();
        QVERIFY(!app().loadedMuziek());
        QCOMPARE(player->calls, calls);
    }

    void answerSounds_data() {
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("sounds");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("title");
        QTest::newRow("right") << true << true << "goed.wav"
                               << "PRIMA !";
        QTest::newRow("wrong") << false << true << "fout.wav"
                               << "OEPS ! FOUT !";
        QTest::newRow("right, sounds off") << true << false << ""
                                           << "PRIMA !";
        QTest::newRow("wrong, sounds off") << false << false << ""
                                           << "OEPS ! FOUT !";
    }
    void answerSounds() {
        QFETCH(bool, right);
        QFETCH(bool, sounds);
        QFETCH(QString, file);
        QFETCH(QString, title);
        frmTarvik *b = board();
        control<QCheckBox>(*b, QStringLiteral("chkGeluid"))->setChecked(sounds);
        int playedAtBox = -1;
        dialogs->onShow = [&](const ScriptedDialogs::Shown &s) {
            if (s.title == title)
                playedAtBox = sound->played.size();
        };
        answer(b, right);
        // The sound comes first, before the picture and the box.
        QCOMPARE(playedAtBox, sounds ? 1 : 0);
        if (sounds) {
            QFile f(env->folder.path("Geluid/" + file));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(sound->played.first(), f.readAll());
        }
    }

    void missingSoundFile() {
        QVERIFY(QFile::remove(env->folder.path("Geluid/goed.wav")));
        frmTarvik *b = board();
        QVERIFY(QFileInfo::exists(env->folder.path("Geluid/goed.wav")));
        QCOMPARE(QFileInfo(env->folder.path("Geluid/goed.wav")).size(), 0);
        answer(b, true);
        QCOMPARE(dialogs->titles().last(), QStringLiteral("PRIMA !"));
        QCOMPARE(sound->played, QList<QByteArray>{QByteArray()});
        // The other sound is there as before.
        answer(b, false);
        QCOMPARE(sound->played.size(), 2);
        QVERIFY(!sound->played[1].isEmpty());
        QCOMPARE(sound->played[1], soundFile(QStringLiteral("fout.wav")));
    }

    void missingSoundFolder() {
        QVERIFY(QDir(env->folder.path("Geluid")).removeRecursively());
        frmTarvik *b = board();
        QVERIFY(!QFileInfo::exists(env->folder.path("Geluid")));
        answer(b, true);
        answer(b, false);
        QCOMPARE(sound->played, QList<QByteArray>({QByteArray(), QByteArray()}));
        for (const auto &s : dialogs->shown)
            QVERIFY2(!s.prompt.contains(QLatin1String("wav")), qPrintable(s.prompt));
    }

    void changedSoundTakesEffectAtNextLoad() {
        frmTarvik *b = board();
        const QByteArray before = soundFile(QStringLiteral("fout.wav"));
        QVERIFY(!before.isEmpty());
        QFile f(env->folder.path("Geluid/fout.wav"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("RIFFnieuw");
        f.close();
        answer(b, false);
        QCOMPARE(sound->played.last(), before);
        b->load(); // the load handler, as "Nog eens" runs it
        answer(b, false);
        QCOMPARE(sound->played.last(), QByteArray("RIFFnieuw"));
    }
};

QTEST_MAIN(TstMuziek)
#include "tst_muziek.moc"
