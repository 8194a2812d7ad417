#pragma once
#include <QPointer>
#include <QString>
#include <functional>

#include "platform/apppaths.h"

class Dialogs;
class LinkOpener;
class MediaPlayer;
class SoundOut;
class frmEinde;
class frmMuziek;
class frmScores1;

// What the windows share, made once in main() and handed to each window through its
// constructor (tests make their own): the platform's boxes, sound, music player and link opener,
// the program folder, the game's random draws, the player's name, how the program ends, and the windows that
// exist at most once and outlive the board: the hidden music form, the top 10 and the farewell.
class Session {
  public:
    // One draw in [0, 1).
    using Random = std::function<double()>;
    // Ends the program with an exit code.
    using Quit = std::function<void(int)>;

    Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links,
            AppPaths::ProgramFolder paths, Random random = clockRandom());
    // Unloads the windows still loaded.
    ~Session();
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The program's own generator, re-seeded from the clock before every draw.
    static Random clockRandom();

    Dialogs &dialogs;
    SoundOut &sound;
    MediaPlayer &player;
    LinkOpener &links;
    // The program folder: pictures, sounds, the help text and the shipped top 10.
    AppPaths::ProgramFolder paths;
    Random random;
    // QCoreApplication::exit unless a test sets its own.
    Quit quit;

    // The player's name, as the splash asked it; "vriendje" when nothing was typed.
    QString spelerNaam;

    // The hidden music form; loading it runs its load handler, which starts the music.
    frmMuziek &muziek();
    frmMuziek *loadedMuziek() const;
    void unloadMuziek();

    // The top-10 window; loading it (hidden) runs its load handler.
    frmScores1 &scores();
    frmScores1 *loadedScores() const;

    // The farewell screen; loading it runs its load handler.
    frmEinde &einde();
    frmEinde *loadedEinde() const;

    // A window tells that it is unloading: the next use loads a new one.
    void forget(const QObject *window);

  private:
    QPointer<frmMuziek> m_muziek;
    QPointer<frmScores1> m_scores;
    QPointer<frmEinde> m_einde;
};
