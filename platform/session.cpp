#include "platform/session.h"

#include <QCoreApplication>

#include "platform/vbrandom.h"

Session::Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links,
                 AppPaths::ProgramFolder paths, Random random)
    : dialogs(dialogs), sound(sound), player(player), links(links), paths(std::move(paths)),
      random(std::move(random)), quit([](int code) { QCoreApplication::exit(code); }) {}

Session::Random Session::clockRandom() {
    return [] {
        VbRandom::Randomize();
        return VbRandom::Rnd();
    };
}
