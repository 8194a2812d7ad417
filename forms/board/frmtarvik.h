#pragma once
#include <QByteArray>
#include <QElapsedTimer>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QVector>
#include <array>
#include <optional>

#include "core/board/gamerules.h"
#include "core/progress/facts.h"
#include "platform/form.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class FramePlayer;
class MusicChoice;
class PlayerSettings;
class ProgressStore;
class ReadAloud;
class ScoreBook;
class Session;
class SettingsPanel;
class frmGebruik;
class frmHelp;
class VbImage;
class VbTimer;

// The board: the main window. It lays out its controls, owns the parts of the game and wires
// them with connect: the rules (GameRules), the settings panel, the music choice and the animated
// picture (FramePlayer). Every answer is recorded in the score book it is given (the model of
// the top 10), and every answered exercise in the progress store (what the child knows of each
// sum); with practice aimed at weak sums switched on, that knowledge weighs the lit cell. Its procedures are
// short methods that call into them; all of them live in board/. What lies outside the board (the music form,
// the top-10 window, the farewell, the child's map) it asks for through its signals, which the application
// wires.
class frmTarvik : public Form {
    Q_OBJECT
  public:
    frmTarvik(Session &session, ScoreBook &scores, ProgressStore &progress, PlayerSettings &player,
              QWidget *parent = nullptr);
    ~frmTarvik() override;

    // What the player knows, read elsewhere (from a class database, in the background): the
    // facts' states follow it from now on, when it is the player of this board.
    void takeHistory(const QString &player, const Progress::History &history);

    // A quiet mark on the map's icon (a small dot in its corner), with words for a screen reader
    // and the tooltip: something waits for a grown-up. Nothing opens, the game goes on.
    void showProgressMark(bool on, const QString &words);

    // Read-aloud (the application's): while it is on, the board says each exercise as it lights
    // and the verdict on each answer, and shows the button "Zeg het nog eens" (F5 does the same).
    void setReadAloud(ReadAloud *readAloud);

  Q_SIGNALS:
    // The music icon: the music on or off.
    void musicToggled();
    // A tune of the music choice was clicked: its number ("1" to "8").
    void tuneSelected(const QString &number);
    // "O.K." of the music choice: play the tune last selected.
    void tuneConfirmed();
    // The closing question was answered: Yes wants the top 10, No the farewell. The board
    // unloads right after.
    void topTenWanted();
    void farewellWanted();
    // The icon "Wat kan ik al?": the child's map of the sums it knows.
    void progressWanted();

  protected:
    // The handlers and what the board holds: for the board itself, and for tests through a
    // subclass.

    // The load handler: leaves the board as at the start of a game, with the current settings.
    void Form_Load() override;
    void NieuwSpel();
    void WisBord();

    // Roll (dice timers, tmrTijd), the table and the exercise.
    void cmdRollen_Click();
    void tmrTarviksteen_Timer(int die); // die 0..10 = tmrTarviksteen1..11
    void tmrTijd_Timer();
    void ToonOpdracht();
    void VolgendeOpdracht();
    void BerekenOplossingen();
    void KiesOefening();

    // Answering.
    void cmdAntwoord_Click(int index);
    void cmdOK_Click();
    void ControleerAntwoord();
    void cmdOpnieuw_Click();

    // Closing.
    void imgSluiten_Click();

    // The animated picture (imgAnimGif, tmrAnimGif).
    FramePlayer &frames() { return *m_frames; }
    // True while the animated picture is being cut; input to the board is refused meanwhile.
    bool cutting() const;

    // Settings panel and information screen.
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgInfo_Click();

    // The child's map: asked for through progressWanted().
    void imgProgress_Click();
    // The map's icon carries its mark.
    bool progressMarked() const { return m_progressMarked; }

    // Help.
    void imgHelp_Click();
    void Form_Click();

    // Music.
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

    void tmrTitel_Timer();

    // The rules of the game: dice, solutions, the lit cell, points, count, kind and length.
    const GameRules &rules() const { return m_rules; }
    GameRules &rules() { return m_rules; }

    // The die faces: face 1..6 of die 0..10 as the board shows it.
    const QPixmap &facePicture(int die, int face) const;

    // What the player saw and heard last: the scrolling title, the reward picture (1..14),
    // the sound of a right or a wrong answer as loaded, the button of the last message box.
    const QString &titleText() const { return titelTekst; }
    int rewardPicture() const { return fotoNummer; }
    // The next roll shows the picture after n.
    void setRewardPicture(int n) { fotoNummer = n; }
    const QByteArray &answerSound(bool right) const { return right ? geluidGoed : geluidFout; }
    int lastChoice() const { return keuze; }

    void mousePressEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    // The board closes as it goes, and is deleted from the event loop once a cut has ended.
    void leave() override;

  private:
    // ---- controls (names as on the form) ----
    std::array<VbImage *, 11> imgTarviksteen{};
    std::array<QPushButton *, 30> cmdAntwoord{};
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    QLabel *lblOperand = nullptr;
    QPushButton *cmdRollen = nullptr;
    QLabel *lblOpdracht = nullptr;
    VbImage *img01 = nullptr;
    VbImage *imgControle = nullptr;
    QLabel *lbl1 = nullptr, *lblScore = nullptr, *lbl2 = nullptr, *lblMaxScore = nullptr;
    QPushButton *cmdOpnieuw = nullptr;
    QFrame *shp1 = nullptr;
    VbImage *imgInfo = nullptr, *imgMuziek = nullptr, *imgMuziek2 = nullptr, *imgHelp = nullptr,
            *imgInstellen = nullptr, *imgSluiten = nullptr;
    // The child's map of what it knows ("Wat kan ik al?"), at the end of the icon bar.
    VbImage *imgProgress = nullptr;
    VbImage *imgGoed = nullptr, *imgFout = nullptr;
    // "Zeg het nog eens": says the last sentence again; shown while read-aloud is on.
    VbImage *imgZeg = nullptr;

    QGroupBox *fraAntwoord = nullptr;
    QLabel *lblGetal1 = nullptr, *lblOperand2 = nullptr, *lblGetal2 = nullptr, *Label3 = nullptr;
    QLineEdit *txtAntwoord = nullptr;
    QPushButton *cmdOK = nullptr;

    // ---- timers ----
    std::array<VbTimer *, 11> tmrTarviksteen{};
    VbTimer *tmrTijd = nullptr;
    VbTimer *tmrTitel = nullptr;

    // ---- hidden storage texts ----
    QString txtAnimGif;

    // ---- state ----
    QString titelTekst;
    int fotoNummer = 0;
    QByteArray geluidGoed;
    QByteArray geluidFout;
    qint16 teller = 0;
    int keuze = 0;

    // The twelve die faces, loaded once: [0..5] set B faces 1..6, [6..11] set C.
    std::array<QPixmap, 12> facePictures;

    Session &m_session;
    GameRules m_rules;
    SettingsPanel *m_settings = nullptr;
    MusicChoice *m_music = nullptr;
    FramePlayer *m_frames = nullptr;
    ScoreBook &m_scores;
    ProgressStore &m_progress;
    // The player's name and the learning settings.
    PlayerSettings &m_player;
    // What the player knows of each fact: read from the progress store when practice aimed at
    // weak sums first needs it (for the player it was read for), then kept up by every answer.
    Progress::FactStates m_facts;
    QString m_factsPlayer;
    bool m_factsRead = false;
    // The fact lit last, so that it does not light up twice in a row.
    std::optional<Progress::Fact> m_previousFact;
    // From the click on the lit cell to OK.
    QElapsedTimer m_answerClock;
    bool m_progressMarked = false;
    // The map's icon as drawn without the mark.
    QPixmap m_progressIcon;
    bool m_unloadHeld = false;
    ReadAloud *m_readAloud = nullptr;

    void buildSayAgain();
    void showSayAgain();
    // Says text when read-aloud is on; the style of a box that follows it: Dialogs::SaidAloud
    // added when the text was said.
    int say(const QString &text);
    // The information screen and the help window while they are loaded.
    QPointer<frmGebruik> m_info;
    QPointer<frmHelp> m_help;

    // The controls, made in the order in which they lie on each other.
    void buildLayout();
    void buildTable();
    void buildDice();
    void buildLines();
    void buildExerciseLabels();
    void buildPictures();
    void buildScore();
    void buildIconBar();
    // The pictures of a right and a wrong answer, hidden: imgControle shows one of them.
    void buildVerdictPictures();
    void buildAnswerFrame();
    void buildPanels();
    void loadFacePictures();
    void showRewardPicture();
    // The fact of the lit cell: its kind, column die and row die; none before the dice rolled.
    std::optional<Progress::Fact> litFact() const;
    // The states of the facts for the current player, read from the store the first time.
    const Progress::FactStates &factStates();
    // Records the answer just checked, as typed, in the progress store and in the facts' states.
    void recordAnswer(const QString &typed, bool right);
    // The sign of the kind of exercise: "x" for multiplication (2), "+" otherwise.
    static QString operandText(int kind);
};
