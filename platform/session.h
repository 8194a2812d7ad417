#pragma once
#include <QString>
#include <cstdint>
#include <functional>

#include "platform/apppaths.h"
#include "platform/look.h"

class Dialogs;
class LinkOpener;
class MediaPlayer;
class SoundOut;

// What the windows share, made once in main() and handed to each window through its
// constructor (tests make their own): the platform's boxes, sound, music player and link opener,
// the program folder, the windows' scale, the program's private temporary folder, the game's
// random draws and how the program ends. The windows that exist once are kept
// by the application (app/), not here.
class Session {
  public:
    // One draw in [0, 1).
    using Random = std::function<double()>;
    // Ends the program with an exit code.
    using Quit = std::function<void(int)>;

    Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links,
            AppPaths::ProgramFolder paths, Look look = Look(), Random random = clockRandom());
    Session(const Session &) = delete;
    Session &operator=(const Session &) = delete;

    // The program's own generator, re-seeded from the clock before every draw; a new one for
    // each call, shared by the copies of what it returns.
    static Random clockRandom();
    // A generator with a fixed sequence that the clock never changes (tests).
    static Random seededRandom(std::uint64_t seed);

    Dialogs &dialogs;
    SoundOut &sound;
    MediaPlayer &player;
    LinkOpener &links;
    // The program folder: pictures, sounds, the help text and the shipped top 10.
    AppPaths::ProgramFolder paths;
    // The scale of every window, chosen at start (scale 1 unless one is given).
    const Look look;
    // Where the program's passing files go (mode 0700), removed with the session.
    AppPaths::PrivateTempDir tempDir;
    Random random;
    // QCoreApplication::exit unless a test sets its own.
    Quit quit;
};
