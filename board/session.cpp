/*
 * Makes the shared windows on first use and hands out the same one until it is deleted or reports
 * itself through forget(). The slots are QPointers, so a window destroyed elsewhere leaves an
 * empty slot, and the next request builds and loads a new one.
 */
#include "board/session.h"

#include <QCoreApplication>

#include "platform/vbrandom.h"
#include "scores/frmeinde.h"
#include "scores/frmscores1.h"
#include "sound/frmmuziek.h"

Session::Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links,
                 AppPaths::ProgramFolder paths, Random random)
    : dialogs(dialogs), sound(sound), player(player), links(links), paths(std::move(paths)),
      random(std::move(random)), quit([](int code) { QCoreApplication::exit(code); }) {}

Session::~Session() {
    // A slot that is already empty yields null, and deleting null does nothing.
    unloadMuziek();
    delete m_scores.data();
    delete m_einde.data();
}

Session::Random Session::clockRandom() {
    return [] {
        VbRandom::Randomize();
        return VbRandom::Rnd();
    };
}

namespace {
// The window of the slot; one is made, and its load handler run, when the slot is empty.
template <class T, class Make> T &loaded(QPointer<T> &slot, Make make) {
    if (!slot) {
        // The slot is filled before the load handler runs, so a handler that asks the session for
        // this window gets it instead of making another.
        slot = make();
        slot->Form_Load();
    }
    return *slot;
}
} // namespace

frmMuziek &Session::muziek() {
    return loaded(m_muziek, [this] { return new frmMuziek(player); });
}

frmMuziek *Session::loadedMuziek() const {
    return m_muziek.data();
}

void Session::unloadMuziek() {
    delete m_muziek.data();
}

frmScores1 &Session::scores() {
    return loaded(m_scores, [this] { return new frmScores1(*this); });
}

frmScores1 *Session::loadedScores() const {
    return m_scores.data();
}

frmEinde &Session::einde() {
    return loaded(m_einde, [this] { return new frmEinde(*this); });
}

frmEinde *Session::loadedEinde() const {
    return m_einde.data();
}

void Session::forget(const QObject *window) {
    if (m_scores == window)
        m_scores = nullptr;
    if (m_einde == window)
        m_einde = nullptr;
    if (m_muziek == window)
        m_muziek = nullptr;
}
