#pragma once
#include <QObject>
#include <QPointer>

class Session;
class frmEinde;
class frmIntro;
class frmMuziek;
class frmScores1;
class frmTarvik;

// The top of the program: makes the windows that exist at most once and outlive the board (the
// hidden music form, the top 10, the farewell), makes the splash and the board, and wires them
// all with signals. Nothing below includes it; main() makes one, tests make their own.
class App : public QObject {
    Q_OBJECT
  public:
    explicit App(Session &session, QObject *parent = nullptr);
    // Unloads the windows still loaded.
    ~App() override;
    App(const App &) = delete;
    App &operator=(const App &) = delete;

    // The splash; its start-up starts the music and makes and shows the board.
    frmIntro *makeIntro();
    // A board wired to the music form, the top 10 and the farewell; not shown yet.
    frmTarvik *makeBoard();

    // The hidden music form; loading it runs its load handler, which starts the music.
    frmMuziek &muziek();
    frmMuziek *loadedMuziek() const;
    void unloadMuziek();

    // The top-10 window; loading it (hidden) runs its load handler.
    frmScores1 &scores();
    // The loaded top-10 window, or nullptr when there is none or it is unloading.
    frmScores1 *loadedScores() const;

    // The farewell screen; loading it runs its load handler.
    frmEinde &einde();
    // The loaded farewell screen, or nullptr when there is none or it is unloading.
    frmEinde *loadedEinde() const;

  private:
    // The splash's start-up: the music form (its load handler starts the tune), then the
    // start-up's own start and toggle pair.
    void startMusic();
    void showBoard();

    Session &m_session;
    QPointer<frmMuziek> m_muziek;
    QPointer<frmScores1> m_scores;
    QPointer<frmEinde> m_einde;
};
