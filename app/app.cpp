#include "app/app.h"

#include <QDir>

#include "core/algemeen.h"
#include "core/language.h"
#include "core/progress/grownupsgate.h"
#include "platform/diagnostics.h"
#include "platform/dialogs.h"

#include "forms/board/frmintro.h"
#include "forms/board/frmtarvik.h"
#include "forms/progress/grownupsview.h"
#include "forms/progress/progressmap.h"
#include "forms/scores/frmeinde.h"
#include "forms/scores/frmscores1.h"
#include "forms/sound/frmmuziek.h"
#include "forms/sound/muziek.h"
#include "platform/session.h"
#include "platform/sound/soundout.h"

namespace {
// The language of tarvik.conf's [general] language, else the system's, else Dutch; a language
// asked for that the program does not speak is said on stderr, for the grown-up who wrote it.
QString chosenLanguage(const PlayerSettings &settings) {
    const QString asked = settings.language();
    if (!asked.trimmed().isEmpty() && Language::fromSetting(asked).isEmpty())
        qCWarning(Diagnostics::language, "tarvik.conf asks for the language \"%s\"; the program speaks %s",
                  qPrintable(asked), qPrintable(Language::codes().join(QStringLiteral(", "))));
    return Language::choose(asked, QLocale::system().uiLanguages());
}
} // namespace

App::App(Session &session, const QString &progressFile, QObject *parent)
    : QObject(parent), m_session(session), m_translations(chosenLanguage(m_settings)),
      m_readAloud(m_settings,
                  [code = m_translations.code()] { return Speech::makeSpeaker(Language::locale(code)); }),
      m_book(session.paths), m_progress(progressFile) {
    setObjectName(QStringLiteral("app"));
    // While a sentence is said the music is turned down; the boxes said aloud offer it again, with
    // a button the size of the board's.
    connect(&m_readAloud, &ReadAloud::speakingChanged, this,
            [this](bool speaking) { m_session.player.setDucked(speaking); });
    m_session.dialogs.setSayAgain(&m_readAloud.sayAgain(), m_session.look.twRect(0, 0, 810, 780).size());
    connect(&m_book, &ScoreBook::changed, this, &App::listScores);
    connect(&m_settings, &PlayerSettings::playerNameChanged, this, &App::nameGiven);
    // A file that cannot be written is said once; %1 is the file.
    connect(&m_book, &ScoreBook::saveFailed, this, [this](const QString &file) {
        //: A box over the game; %1 is the path of the top 10 file.
        tellOnce(Notice::Scores, tr("De 10 hoogste scores kunnen niet bewaard worden in het bestand\r\n\r\n"
                                    "%1\r\n\r\nHet spel gaat gewoon verder.")
                                     .arg(QDir::toNativeSeparators(file)));
    });
    connect(&m_progress, &ProgressStore::problem, this,
            [this](const QString &message) { tellOnce(Notice::Progress, message); });
    connect(&m_settings, &PlayerSettings::focusNotKept, this, [this](const QString &file) {
        //: A box over the game when a choice on the map cannot be saved; %1 is the settings file.
        tellOnce(Notice::Settings, tr("Je keuze kan niet bewaard worden in het bestand\r\n\r\n"
                                      "%1\r\n\r\nHet spel gaat gewoon verder.")
                                       .arg(QDir::toNativeSeparators(file)));
    });
    // What goes wrong with the class database is for the grown-ups: it is shown as a mark on the
    // map's icon and said in their view, never in a box over the game.
    QString problem;
    if (const std::optional<ServerAddress> server = ProgressLocation::server(&problem)) {
        m_status.setAddress(server->display());
        m_class = std::make_unique<ClassServer>(*server, &m_progress);
        m_sender = std::make_unique<ClassSender>(*server, m_progress.file());
        connect(&m_progress, &ProgressStore::recorded, m_sender.get(), &ClassSender::sendSoon);
        connect(m_sender.get(), &ClassSender::problem, &m_status, &ClassStatus::setProblem);
        connect(m_class.get(), &ClassServer::problem, &m_status, &ClassStatus::setProblem);
        connect(m_sender.get(), &ClassSender::roundDone, &m_status, [this](int, int waiting) {
            m_status.setWaiting(waiting);
            // Everything arrived: whatever was wrong with the server is over.
            if (waiting == 0)
                m_status.setProblem({});
        });
        // A window opening while the sender finds the server away does not wait for it too.
        connect(m_sender.get(), &ClassSender::away, m_class.get(), &ClassServer::noteAway);
    } else {
        m_status.setProblem(problem);
    }
}

AnswerSource &App::answers() {
    if (m_class)
        return *m_class;
    return m_progress;
}

AnswerSource &App::grownUpsSource() {
    // The whole class only for the teacher's role; a pupil's computer shows its own file.
    if (m_class && m_class->canReadClass())
        return *m_class;
    return m_progress;
}

void App::nameGiven(const QString &name) {
    if (m_sender)
        m_sender->readHistory(name);
}

void App::tellOnce(Notice kind, const QString &message) {
    if (m_told.contains(kind))
        return;
    m_told << kind;
    m_session.dialogs.msgBox(message, Dialogs::Exclamation, Algemeen::appTitle());
}

App::~App() {
    unloadMuziek();
    delete m_scores.data();
    delete m_einde.data();
    delete m_grownUps.data();
    delete m_progressMap.data();
}

namespace {
// The window of the slot; one is made, and its load handler run, when the slot is empty or
// its window is unloading.
template <class T, class Make> T &loaded(QPointer<T> &slot, Make make) {
    if (!slot || slot->isUnloading()) {
        slot = make();
        slot->load();
    }
    return *slot;
}

template <class T> T *ifLoaded(const QPointer<T> &slot) {
    return slot && !slot->isUnloading() ? slot.data() : nullptr;
}
} // namespace

frmIntro *App::makeIntro() {
    auto *intro = new frmIntro(m_session, m_settings);
    connect(intro, &frmIntro::musicWanted, this, &App::startMusic);
    connect(intro, &frmIntro::boardWanted, this, &App::showBoard);
    connect(intro, &frmIntro::speak, &m_readAloud, &ReadAloud::say);
    return intro;
}

void App::startMusic() {
    frmMuziek &form = muziek();
    Muziek::StartMuziek(form);
    Muziek::MuziekAanUit(form);
    Muziek::MuziekAanUit(form);
}

void App::showBoard() {
    frmTarvik *board = makeBoard();
    board->showMaximized();
    board->raise();
}

frmTarvik *App::makeBoard() {
    auto *board = new frmTarvik(m_session, m_book, m_progress, m_settings);
    board->setReadAloud(&m_readAloud);
    connect(board, &frmTarvik::musicToggled, this, [this] { Muziek::MuziekAanUit(muziek()); });
    connect(board, &frmTarvik::tuneSelected, this,
            [this](const QString &number) { muziek().setTuneNumber(number); });
    connect(board, &frmTarvik::tuneConfirmed, this, [this] { Muziek::KiesMuziek(muziek()); });
    // The next window shows before the board goes, so one stays on screen throughout.
    connect(board, &frmTarvik::topTenWanted, this, [this] { scores().showCentred(); });
    connect(board, &frmTarvik::farewellWanted, this, &App::showFarewell);
    connect(board, &frmTarvik::progressWanted, this, &App::showProgressMap);
    // With a class database, the facts' states come from every computer of the class: read in
    // the sender's thread, while the board shows.
    // The splash asks the name after it made the board (the settings tell it); a name known
    // before, as when the board is made again, is read now.
    if (m_sender) {
        connect(m_sender.get(), &ClassSender::historyRead, board, &frmTarvik::takeHistory);
        if (m_settings.hasPlayerName())
            m_sender->readHistory(m_settings.playerName());
    }
    const auto mark = [this, board = QPointer<frmTarvik>(board)] {
        if (board)
            board->showProgressMark(m_status.marked(), m_status.markText());
    };
    connect(&m_status, &ClassStatus::changed, board, mark);
    mark();
    connect(board, &frmTarvik::topTenWanted, this, &App::hideProgressMap);
    connect(board, &frmTarvik::farewellWanted, this, &App::hideProgressMap);
    return board;
}

frmMuziek &App::muziek() {
    return loaded(m_muziek, [this] { return new frmMuziek(m_session.player, m_session.look); });
}

frmMuziek *App::loadedMuziek() const {
    return m_muziek.data();
}

void App::unloadMuziek() {
    delete m_muziek.data();
}

frmScores1 &App::scores() {
    if (frmScores1 *window = loadedScores())
        return *window;
    return loadScores(m_book.load());
}

frmScores1 &App::loadScores(const TopTable &table) {
    m_scores = new frmScores1(table, m_session.look);
    // "Sluiten" leads on to the farewell.
    connect(m_scores, &frmScores1::closed, this, &App::showFarewell);
    m_scores->load();
    return *m_scores;
}

void App::listScores(const TopTable &table) {
    if (frmScores1 *window = loadedScores())
        window->showTable(table);
    else
        loadScores(table);
}

frmScores1 *App::loadedScores() const {
    return ifLoaded(m_scores);
}

frmEinde &App::einde() {
    return loaded(m_einde, [this] {
        auto *window = new frmEinde(m_session, m_settings);
        connect(window, &frmEinde::finished, this, [this] { m_session.quit(0); });
        connect(window, &frmEinde::speak, &m_readAloud, &ReadAloud::say);
        return window;
    });
}

void App::showFarewell() {
    einde().showMaximised();
}

frmEinde *App::loadedEinde() const {
    return ifLoaded(m_einde);
}

ProgressMap &App::progressMap() {
    if (!m_progressMap || m_progressMap->isUnloading()) {
        m_progressMap = new ProgressMap(m_session, m_settings, answers());
        connect(m_progressMap, &ProgressMap::grownUpsWanted, this, &App::showGrownUps);
        connect(m_progressMap, &ProgressMap::speak, &m_readAloud, &ReadAloud::say);
    }
    return *m_progressMap;
}

ProgressMap *App::loadedProgressMap() const {
    return ifLoaded(m_progressMap);
}

void App::showProgressMap() {
    progressMap().openOrRaise();
}

void App::hideProgressMap() {
    if (GrownUpsView *view = loadedGrownUps())
        view->unload();
    if (ProgressMap *map = loadedProgressMap())
        map->hide();
}

GrownUpsView *App::loadedGrownUps() const {
    return ifLoaded(m_grownUps);
}

bool App::passGate() {
    const int number = GrownUpsGate::numberOf(m_session.random());
    const QString typed =
        m_session.dialogs.inputBox(GrownUpsGate::question(number), tr("Voor ouders en leerkrachten"));
    return GrownUpsGate::accepts(typed, number);
}

void App::showGrownUps() {
    if (GrownUpsView *view = loadedGrownUps()) {
        view->refresh();
    } else {
        // A wrong answer, or none, leaves the child on its map.
        if (!passGate())
            return;
        if (m_sender)
            m_status.setRefused(m_progress.refusedCount());
        m_grownUps = new GrownUpsView(m_session, grownUpsSource(), &m_status);
        connect(m_grownUps, &GrownUpsView::closed, this, [this] {
            if (ProgressMap *map = loadedProgressMap(); map && map->isVisible())
                map->refresh();
        });
        m_grownUps->showReadAloud(m_settings.readAloud());
        connect(m_grownUps, &GrownUpsView::readAloudToggled, &m_settings, &PlayerSettings::setReadAloud);
        connect(&m_settings, &PlayerSettings::readAloudChanged, m_grownUps, &GrownUpsView::showReadAloud);
        m_grownUps->load();
    }
    m_grownUps->show();
    m_grownUps->raise();
    m_grownUps->activateWindow();
}
