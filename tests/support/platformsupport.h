#pragma once
// Helpers shared by the tests of the platform and of the forms: scripted dialogs, recorded
// sounds, a prepared program folder, and screenshots.
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/sound/soundout.h"

// Answers the boxes from a script and records what was shown.
class ScriptedDialogs : public Dialogs {
  public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };
    QList<Shown> shown;
    QList<int> msgAnswers;                     // taken in order; 1 (OK) when empty, 6 for a Yes/No box
    QStringList inputAnswers;                  // taken in order; empty (Cancel) when none left
    QStringList saveAnswers;                   // paths taken in order; empty (Cancel) when none left
    std::function<void(const Shown &)> onShow; // runs while the box is "open"

    int msgBox(const QString &prompt, int style, const QString &title) override {
        shown.append({prompt, style, title});
        if (onShow)
            onShow(shown.last());
        if (!msgAnswers.isEmpty())
            return msgAnswers.takeFirst();
        return (style & 7) == 4 ? Dialogs::Yes : Dialogs::OK;
    }
    QString inputBox(const QString &prompt, const QString &title) override {
        shown.append({prompt, -1, title});
        if (onShow)
            onShow(shown.last());
        return inputAnswers.isEmpty() ? QString() : inputAnswers.takeFirst();
    }
    // Recorded with the suggested path as its prompt and style -2.
    QString saveFileName(const QString &title, const QString &suggestedPath, const QString &) override {
        shown.append({suggestedPath, -2, title});
        if (onShow)
            onShow(shown.last());
        return saveAnswers.isEmpty() ? QString() : saveAnswers.takeFirst();
    }
    QStringList titles() const {
        QStringList t;
        for (const Shown &s : shown)
            t << s.title;
        return t;
    }
};

// Records the sounds played, instead of playing them.
class RecordingSound : public SoundOut {
  public:
    QList<QByteArray> played;
    void playMemory(const QByteArray &wav) override { played.append(wav); }
};

// Records what the music procedures ask of the player; the play state is scripted.
class RecordingPlayer : public MediaPlayer {
  public:
    QStringList calls;
    int state = 0;
    bool playingAfterPlay = true;
    void setFileName(const QString &path) override { calls << QStringLiteral("file ") + path; }
    int playState() override { return state; }
    void play() override {
        calls << QStringLiteral("play");
        if (playingAfterPlay)
            state = 2;
    }
    void stop() override {
        calls << QStringLiteral("stop");
        state = 0;
    }
    void setNumeric(int id, int value) override { calls << QStringLiteral("set %1 %2").arg(id).arg(value); }
    // Each turn down (true) and up (false), apart from the calls.
    QList<bool> ducked;
    void setDucked(bool on) override { ducked << on; }
};

// Records the links instead of opening a mail program or a browser.
class RecordingLinks : public LinkOpener {
  public:
    QList<QUrl> opened;
    bool handled = true; // false: a desktop without a handler
    bool openUrl(const QUrl &url) override {
        opened.append(url);
        return handled;
    }
};

// The program folder made by the build, or a copy of it named by TARVIK_APP_DIR (a test run as
// another account gets a copy that account can reach).
inline QString builtAppDir() {
    return qEnvironmentVariable("TARVIK_APP_DIR", QStringLiteral(TARVIK_APP_DIR));
}

// A copy of the built program folder in a temporary folder; tests hand it to what they test as
// the program folder and can then damage or remove its files freely. The current directory is
// left alone.
class ProgramFolderCopy {
  public:
    QTemporaryDir dir;
    ProgramFolderCopy() { copyTree(builtAppDir(), dir.path()); }
    AppPaths::ProgramFolder programFolder(AppPaths::Layout layout = AppPaths::Layout::Portable) const {
        return AppPaths::ProgramFolder(dir.path(), layout);
    }
    QString path(const QString &rel = QString()) const {
        return rel.isEmpty() ? dir.path() : dir.path() + QLatin1Char('/') + rel;
    }

    static void copyTree(const QString &from, const QString &to) {
        QDir src(from);
        QDir().mkpath(to);
        for (const QString &d : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            copyTree(from + QLatin1Char('/') + d, to + QLatin1Char('/') + d);
        for (const QString &f : src.entryList(QDir::Files)) {
            if (f == QLatin1String("tarvik"))
                continue;
            QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
            QFile(to + QLatin1Char('/') + f).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
    }
};

inline QString screensDir() {
    QDir().mkpath(QStringLiteral(TARVIK_SCREENS_DIR));
    return QStringLiteral(TARVIK_SCREENS_DIR);
}

// Whether a shared library whose file name starts with `name` is mapped into this process.
inline bool libraryMapped(const QByteArray &name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : maps.readAll().split('\n'))
        if (line.mid(line.lastIndexOf('/') + 1).startsWith(name))
            return true;
    return false;
}
