#include "board/session.h"

#include <QCoreApplication>

#include "platform/vbrandom.h"
#include "scores/frmeinde.h"
#include "scores/frmscores1.h"
#include "sound/frmmuziek.h"

Session::Session(Dialogs &dialogs, SoundOut &sound, MediaPlayer &player, LinkOpener &links, Random random)
    : dialogs(dialogs), sound(sound), player(player), links(links), random(std::move(random)),
      quit([](int code) { QCoreApplication::exit(code); }) {}

Session::~Session() {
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

frmMuziek &Session::muziek() {
    if (!m_muziek) {
        m_muziek = new frmMuziek(player);
        m_muziek->Form_Load();
    }
    return *m_muziek;
}

frmMuziek *Session::loadedMuziek() const {
    return m_muziek.data();
}

void Session::unloadMuziek() {
    delete m_muziek.data();
}

frmScores1 &Session::scores() {
    if (!m_scores) {
        m_scores = new frmScores1(*this);
        m_scores->Form_Load();
    }
    return *m_scores;
}

frmScores1 *Session::loadedScores() const {
    return m_scores.data();
}

frmEinde &Session::einde() {
    if (!m_einde) {
        m_einde = new frmEinde(*this);
        m_einde->Form_Load();
    }
    return *m_einde;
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
