/*
 * Keeps the shared services by reference, so they must outlive the session, and builds the random
 * sources: both factories wrap a new VbRandom in the same drawing function, one with a seed, one
 * without.
 */
#include "platform/session.h"

#include <QCoreApplication>
#include <memory>

#include "platform/vbrandom.h"

Session::Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links,
                 AppPaths::ProgramFolder paths, Look look, Random random)
    : dialogs(dialogs), sound(sound), player(player), links(links), paths(std::move(paths)), look(look),
      random(std::move(random)), quit([](int code) { QCoreApplication::exit(code); }) {}

namespace {
// Draws from one generator, shared by every copy of the function.
Session::Random drawsFrom(std::shared_ptr<VbRandom> generator) {
    // std::function copies its callable; holding the generator by shared_ptr keeps the copies on
    // one sequence.
    return [generator = std::move(generator)] {
        generator->Randomize();
        return generator->Rnd();
    };
}
} // namespace

Session::Random Session::clockRandom() {
    return drawsFrom(std::make_shared<VbRandom>());
}

Session::Random Session::seededRandom(std::uint64_t seed) {
    return drawsFrom(std::make_shared<VbRandom>(seed));
}
