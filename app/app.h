#pragma once
#include <QObject>
#include <QPointer>
#include <memory>

#include "app/translations.h"
#include "forms/speech/readaloud.h"
#include "store/classsender.h"
#include "store/classserver.h"
#include "store/classstatus.h"
#include "store/playersettings.h"
#include "store/progresslocation.h"
#include "store/progressstore.h"
#include "store/scorebook.h"

class Session;
class frmEinde;
class frmIntro;
class frmMuziek;
class frmScores1;
class frmTarvik;
class GrownUpsView;
class ProgressMap;

// The top of the program: makes the models (the player settings, the score book, the progress store), the
// windows that exist at most once and outlive the board (the hidden music form, the top 10, the farewell, the
// child's map), the splash and the board, and wires them all with signals. What the models report for the
// player (a file that cannot be written) it shows, each kind once per run. Nothing below includes it; main()
// makes one, tests make their own.
class App : public QObject {
    Q_OBJECT
  public:
    // The progress store keeps its answers in progressFile (by default where tarvik.conf says).
    explicit App(Session &session, const QString &progressFile = ProgressLocation::path(),
                 QObject *parent = nullptr);
    // Unloads the windows still loaded.
    ~App() override;
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // The splash; its start-up starts the music and makes and shows the board.
    frmIntro *makeIntro();

  protected:
    // What the program reaches through the splash's start-up and the windows' signals; tests
    // reach it directly through a subclass.

    // A board with the score book, wired to the music form, the top 10 and the farewell; not
    // shown yet.
    frmTarvik *makeBoard();

    // The player's name and the learning settings, read from tarvik.conf once; the windows follow it.
    PlayerSettings &settings() { return m_settings; }
    ReadAloud &readAloud() { return m_readAloud; }
    // The model of the top 10; the top-10 window follows it.
    ScoreBook &scoreBook() { return m_book; }
    // The record of every answer; opened on the first answer.
    ProgressStore &progress() { return m_progress; }
    // What the map and the view for grown-ups read: the class database when tarvik.conf names
    // one ([progress] database=), else the progress file.
    AnswerSource &answers();
    // What the view for grown-ups reads: the class database for a login that may read the whole
    // class (the teacher's), else this computer's own file.
    AnswerSource &grownUpsSource();
    // The sender of answers to the class database, or nullptr when none is named.
    ClassSender *classSender() const { return m_sender.get(); }
    // How the sending to the class database stands; the map's icon and the view for grown-ups
    // follow it.
    ClassStatus &classStatus() { return m_status; }

    // The hidden music form; loading it runs its load handler, which starts the music.
    frmMuziek &muziek();
    frmMuziek *loadedMuziek() const;
    void unloadMuziek();

    // The top-10 window; loading it (hidden) gives it the score book's table as read from the
    // file and runs its load handler.
    frmScores1 &scores();
    // The loaded top-10 window, or nullptr when there is none or it is unloading.
    frmScores1 *loadedScores() const;

    // The farewell screen; loading it runs its load handler.
    frmEinde &einde();
    // The loaded farewell screen, or nullptr when there is none or it is unloading.
    frmEinde *loadedEinde() const;

    // The child's map "Wat kan ik al?", made (hidden) the first time; closing it hides it.
    ProgressMap &progressMap();
    // The map when it was made, or nullptr.
    ProgressMap *loadedProgressMap() const;
    // The view for parents and teachers while it is loaded, or nullptr.
    GrownUpsView *loadedGrownUps() const;

  private:
    // The splash's start-up: the music form (its load handler starts the tune), then the
    // start-up's own start and toggle pair.
    void startMusic();
    void showBoard();
    // The farewell, from the board's closing or the top 10's "Sluiten".
    void showFarewell();
    // The board asked for the map: shown with the player's states as they are now, or brought to
    // the front with them.
    void showProgressMap();
    // The board is closing: the map and the view for grown-ups go off the screen with it.
    void hideProgressMap();
    // The map asked for the view for parents and teachers: loaded and shown, or brought to the
    // front read anew. When it closes, the map reads the file again (a player may be erased).
    void showGrownUps();
    // The player's name is known: with a class database, the board takes the player's answers
    // from every computer of the class.
    void nameGiven(const QString &name);
    // What the player is told of a file that cannot be written (the top 10, the record of the
    // answers, tarvik.conf): each kind once per run, in a box; the game goes on.
    enum class Notice { Scores, Progress, Settings };
    void tellOnce(Notice kind, const QString &message);
    // Asks the grown-ups' question; true when it was answered right.
    bool passGate();
    // Loads the top-10 window (hidden) with the given table.
    frmScores1 &loadScores(const TopTable &table);
    // The score book changed: the top-10 window lists the new table, loaded hidden the first time.
    void listScores(const TopTable &table);

    Session &m_session;
    PlayerSettings m_settings;
    // Installed before any window is made, so that every text is made in the player's language.
    Translations m_translations;
    // Read-aloud: the windows' sentences, said while [speech] read is on.
    ReadAloud m_readAloud;
    ScoreBook m_book;
    ProgressStore m_progress;
    std::unique_ptr<ClassServer> m_class;
    std::unique_ptr<ClassSender> m_sender;
    ClassStatus m_status;
    QPointer<frmMuziek> m_muziek;
    QPointer<frmScores1> m_scores;
    QPointer<frmEinde> m_einde;
    QPointer<ProgressMap> m_progressMap;
    QPointer<GrownUpsView> m_grownUps;
    QList<Notice> m_told;
};
