#pragma once
#include <QByteArray>
#include <QPixmap>
#include <QString>
#include <QVector>
#include <QWidget>
#include <array>

#include "scores/scorefile.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class VbImage;
class VbTimer;

// The board: the main window and the owner of the whole game state. Its procedures are
// spread over the modules: the roll, the table and the answer check in board/, the score
// file in scores/, the animated picture in animation/, the settings in panels/, the music
// handlers in sound/.
class frmTarvik : public QWidget {
    Q_OBJECT
public:
    explicit frmTarvik(QWidget *parent = nullptr);
    ~frmTarvik() override;

    // The one board, or nullptr when it is not loaded.
    static frmTarvik *instance();

    // The load handler: leaves the board as at the start of a game, with the current settings.
    void Form_Load();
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

    // Score file and top 10 (scores/).
    void LeesScores();
    void SchrijfScores();
    void VerwerkScore();
    // Tells the player once per session that the top 10 cannot be saved (the reason goes to
    // stderr every time); the game goes on.
    void reportScoreFailure(const QString &why, const QString &file = QString());

    // Closing (scores/).
    void imgSluiten_Click();

    // Animated picture (animation/).
    void LaadAnimGif(const QString &gifPad, QVector<VbImage *> &beelden);
    void tmrAnimGif_Timer();
    // True while LaadAnimGif cuts frames; input to the board is refused meanwhile.
    bool cutting() const { return m_cutting; }

    // Settings panel and information screen (panels/).
    void imgInstellen_Click();
    void cmdInstellen_Click();
    void imgInfo_Click();

    // Help (help/).
    void imgHelp_Click();
    void Form_Click();

    // Music (sound/).
    void imgMuziek_Click();
    void imgMuziek2_Click();
    void optMuziek_Click(int index);
    void cmdMuziekKeuze_Click();

    void tmrTitel_Timer();

    // ---- controls (names as on the form) ----
    std::array<VbImage *, 11> imgTarviksteen{};
    std::array<QPushButton *, 30> cmdAntwoord{};
    QFrame *Line1 = nullptr, *Line2 = nullptr, *Line3 = nullptr, *Line4 = nullptr;
    QLabel *lblOperand = nullptr;
    QPushButton *cmdRollen = nullptr;
    QLabel *lblOpdracht = nullptr;
    VbImage *img01 = nullptr;
    QVector<VbImage *> imgAnimGif;
    VbImage *imgControle = nullptr;
    QLabel *lbl1 = nullptr, *lblScore = nullptr, *lbl2 = nullptr, *lblMaxScore = nullptr;
    QPushButton *cmdOpnieuw = nullptr;
    QFrame *shp1 = nullptr;
    VbImage *imgInfo = nullptr, *imgMuziek = nullptr, *imgMuziek2 = nullptr, *imgHelp = nullptr,
            *imgInstellen = nullptr, *imgSluiten = nullptr;
    VbImage *imgGoed = nullptr, *imgFout = nullptr;

    QGroupBox *fraAntwoord = nullptr;
    QLabel *lblGetal1 = nullptr, *lblOperand2 = nullptr, *lblGetal2 = nullptr, *Label3 = nullptr;
    QLineEdit *txtAntwoord = nullptr;
    QPushButton *cmdOK = nullptr;

    QGroupBox *fraInstellen2 = nullptr, *fraInstellen3 = nullptr, *fraInstellen = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr, *opt4 = nullptr, *opt5 = nullptr,
                 *opt6 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr;

    QGroupBox *fraMuziek = nullptr;
    std::array<QRadioButton *, 7> optMuziek{};
    QPushButton *cmdMuziekKeuze = nullptr;

    // ---- timers ----
    std::array<VbTimer *, 11> tmrTarviksteen{};
    VbTimer *tmrTijd = nullptr;
    VbTimer *tmrTitel = nullptr;
    VbTimer *tmrAnimGif = nullptr;

    // ---- hidden storage texts ----
    std::array<QString, 30> txtOplossing;
    QString txtIndex;
    QString txtGetal1;
    QString txtGetal2;
    QString txtOplossing2;
    QString txtAantalOef = QStringLiteral("10");
    QString txtAnimGif;

    // ---- state ----
    QString titelTekst;
    int fotoNummer = 0;
    qint16 gekozenVak = 0;
    QByteArray geluidGoed;
    QByteArray geluidFout;
    qint16 teller = 0;
    qint16 soortOef = 1;
    qint16 aantalGemaakt = 0;
    qint16 punten = 0;
    int keuze = 0;
    // waardeSteen1..11 as waardeSteen[0..10]; 0 before the first roll.
    std::array<int, 11> waardeSteen{};

    // Top-10 table (scores/).
    TopTabel top;
    // Working values of VerwerkScore.
    QString nieuweNaam, nieuweScore, nieuwNiveau;
    qint16 plaats = 0;
    // The score file of the answer check under way; empty outside it.
    QString scoreFile;
    // The player has been told once this session that the top 10 cannot be saved.
    bool scoreFailureShown = false;

    // Animated picture (animation/).
    qint32 huidigBeeld = 0;
    qint32 laatsteBeeld = 0;
    qint32 animIndex = 0;

    // The twelve die faces, loaded once: [0..5] set B faces 1..6, [6..11] set C.
    std::array<QPixmap, 12> facePictures;
    const QPixmap &facePicture(int die, int face) const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    friend class CutScope;
    // Deletes the board from the event loop; during a cut, once the cut has ended.
    void unloadLater();

    bool m_cutting = false;
    bool m_unloadHeld = false;

    void buildLayout();
    void loadFacePictures();
    void showRewardPicture();
};
