/*
 * Builds the game board and puts it into its starting state. The constructor makes the controls,
 * the face pictures and the timers first, and Form_Load then uses them to cut the animation, reset
 * the rules and clear the table through NieuwSpel and WisBord. Positions are given in twips and
 * turned into pixels by the session's Look, so the board scales as a whole. The dice and cells are
 * arrays whose index gives both the place on the board and the number passed to the click and
 * timer handlers. Leaving the board closes it at once, but its deletion waits while the frame
 * player is still cutting.
 */
#include "forms/board/frmtarvik.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>

#include "core/board/table.h"
#include "core/progress/facts.h"
#include "forms/animation/frameplayer.h"
#include "forms/panels/settingspanel.h"
#include "forms/sound/musicchoice.h"
#include "forms/speech/readaloud.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/session.h"
#include "platform/sound/geluid.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"

using namespace Controls;

// The order in the body matters. Form_Load touches nearly everything made before it: WisBord needs
// the cells, the dice and the loaded face pictures, and the last lines of Form_Load switch timers
// off, so those must exist by then.
frmTarvik::frmTarvik(Session &session, ScoreBook &scores, ProgressStore &progress, PlayerSettings &player,
                     QWidget *parent)
    : Form(parent), m_session(session), m_rules(session.random), m_scores(scores), m_progress(progress),
      m_player(player), m_facts(player.timeLimitMs()) {
    setObjectName(QStringLiteral("frmTarvik"));
    // Qt::CustomizeWindowHint drops the default decorations and only the title bar is asked for
    // again, so the window gets no close button. Players leave through the closing icon, and
    // closeEvent deals with the other ways.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("- "));
    setAccessibleName(QStringLiteral("TARVIK"));
    Controls::fillBackground(this, Controls::kFormGrey);
    // The board is 12060 by 8460 twips. The edge lines made in buildLines stand at 12000 and 8400,
    // so they fall 60 twips inside the window.
    resize(session.look.tw(12060), session.look.tw(8460));

    buildLayout();
    loadFacePictures();
    LastWindow::keepOnScreen(this);

    // tmrTijd is on in the form's design; the load handler switches it off before it can fire.
    tmrTijd = new VbTimer(this, 3000, true);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    connect(tmrTijd, &VbTimer::timer, this, &frmTarvik::tmrTijd_Timer);
    // The lambda keeps its own copy of i, so each timer reports its die, 0 to 10. The object names
    // count from 1 instead: the timer of die 0 is tmrTarviksteen1.
    for (int i = 0; i < 11; ++i) {
        tmrTarviksteen[i] = new VbTimer(this, 60, false);
        tmrTarviksteen[i]->setObjectName(QStringLiteral("tmrTarviksteen%1").arg(i + 1));
        connect(tmrTarviksteen[i], &VbTimer::timer, this, [this, i] { tmrTarviksteen_Timer(i); });
    }
    tmrTitel = new VbTimer(this, 600, true);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    connect(tmrTitel, &VbTimer::timer, this, &frmTarvik::tmrTitel_Timer);

    Form_Load();
}

frmTarvik::~frmTarvik() = default;

void frmTarvik::buildLayout() {
    // In this order: a control made later lies in front of those made before, and Tab follows it.
    // The table first, so that everything else lies in front of it.
    buildTable();
    buildDice();
    buildLines();
    buildExerciseLabels();
    buildPictures();
    buildScore();
    buildIconBar();
    buildSayAgain();
    buildVerdictPictures();
    const Look &look = m_session.look;
    //: The button that rolls the dice; keep it short.
    cmdRollen = makeButton(look, this, "cmdRollen", tr("Rol ze !"), look.twRect(2880, 4080, 1695, 735),
                           look.font(QStringLiteral("Arial"), 18, true), QColor(255, 255, 0));
    connect(cmdRollen, &QPushButton::clicked, this, &frmTarvik::cmdRollen_Click);
    buildAnswerFrame();
    buildPanels();
}

// Makes the 30 cells row by row, five to a row: k % 5 is the column and k / 5 the row, both from
// 0. Cell 7 is in column 2 and row 1, so it lies at 1440 + 1920 = 3360 and 2040 + 840 = 2880
// twips, and its spoken name counts from 1: column 3 of row 2.
void frmTarvik::buildTable() {
    const Look &look = m_session.look;
    const QFont arial276b = look.font(QStringLiteral("Arial"), 27.6, true);
    for (int k = 0; k < 30; ++k) {
        auto *b =
            makeButton(look, this, "", QStringLiteral("?"),
                       look.twRect(1440 + 960 * (k % 5), 2040 + 840 * (k / 5), 735, 735), arial276b, kGrey);
        // The button is made with an empty name, because its real name depends on the index and is
        // set here.
        b->setObjectName(QStringLiteral("cmdAntwoord%1").arg(k));
        b->setProperty("index", k);
        //: Spoken name of a cell of the table: %1 is its column (1-5), %2 its row (1-6).
        b->setAccessibleName(tr("Vak %1 van rij %2").arg(k % 5 + 1).arg(k / 5 + 1));
        b->setAccessibleDescription(tr("Antwoordvak"));
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, k] { cmdAntwoord_Click(k); });
        cmdAntwoord[k] = b;
    }
}

// Dice 0 to 4 stand above the columns and dice 5 to 10 to the left of the rows. They use the same
// steps of 960 and 840 twips as the cells, so a change to the grid in buildTable has to be made
// here too. Die 7, for example, lies at 2040 + 840 * 2 = 3720 twips from the top, level with the
// third row, and its spoken row number is 7 - 4 = 3.
void frmTarvik::buildDice() {
    const Look &look = m_session.look;
    for (int i = 0; i < 11; ++i) {
        const QRect geo = i < 5 ? look.twRect(1440 + 960 * i, 960, 750, 690)
                                : look.twRect(240, 2040 + 840 * (i - 5), 750, 690);
        imgTarviksteen[i] = makeImage(look, this, QStringLiteral("imgTarviksteen%1").arg(i), geo, false);
        //: %1 is the column's number (1-5).
        imgTarviksteen[i]->setAccessibleName(i < 5 ? tr("Dobbelsteen van kolom %1").arg(i + 1)
                                                   //: %1 is the row's number (1-6).
                                                   : tr("Dobbelsteen van rij %1").arg(i - 4));
    }
}

void frmTarvik::buildLines() {
    const Look &look = m_session.look;
    // The lines are 3 and 2 pixels wide at scale 1, centred on their twip positions.
    const int thick = look.px(3), thin = look.px(2);
    // The length is the difference of two converted positions, not one converted length, so that
    // rounding cannot move the far end away from where tw(6000) falls. Halving is in whole pixels:
    // a thickness of 3 gives 1, which leaves one pixel on either side of the middle one.
    Line4 =
        makeLine(this, "Line4",
                 QRect(look.tw(240), look.tw(1800) - thick / 2, look.tw(6000) - look.tw(240), thick), kNavy);
    Line3 =
        makeLine(this, "Line3",
                 QRect(look.tw(1200) - thick / 2, look.tw(960), thick, look.tw(6960) - look.tw(960)), kNavy);
    Line1 = makeLine(this, "Line1", QRect(0, look.tw(8400) - thin / 2, look.tw(12000), thin),
                     QColor(128, 128, 128));
    Line2 = makeLine(this, "Line2", QRect(look.tw(12000) - thin / 2, 0, thin, look.tw(8400)),
                     QColor(128, 128, 128));
    Line4->setAccessibleName(tr("Lijn onder de bovenste dobbelstenen"));
    Line3->setAccessibleName(tr("Lijn naast de linker dobbelstenen"));
    Line1->setAccessibleName(tr("Rand van het speelveld"));
    Line2->setAccessibleName(tr("Rand van het speelveld"));
}

void frmTarvik::buildExerciseLabels() {
    const Look &look = m_session.look;
    lblOperand =
        makeLabel(look, this, "lblOperand", QStringLiteral("+"), look.twRect(360, 960, 735, 975),
                  look.font(QStringLiteral("Arial"), 36, true), kDarkRed, Qt::AlignHCenter | Qt::AlignTop);
    lblOpdracht = makeLabel(
        look, this, "lblOpdracht", tr("Klik op de blauwe knop."), look.twRect(1800, 240, 4000, 400),
        look.font(QStringLiteral("Arial"), 15.6, true, true), kNavy, Qt::AlignLeft | Qt::AlignTop, true);
    lblOpdracht->hide();
}

void frmTarvik::buildPictures() {
    const Look &look = m_session.look;
    img01 = makeImage(look, this, QStringLiteral("img01"), look.twRect(6240, 120, 5655, 6135), true);
    img01->setBorder(true);
    //: Spoken name of the reward picture beside the table.
    img01->setAccessibleName(tr("Beloningsprent"));
    VbImage *animGif0 =
        makeImage(look, this, QStringLiteral("imgAnimGif0"), look.twRect(10560, 7080, 1050, 1080), true);
    animGif0->setAccessibleName(tr("Bewegende dobbelsteen"));
    // The player is a child of the board and goes with it. It receives only frame 0 here; the
    // other frames are made on the same parent when Form_Load starts the cut.
    m_frames = new FramePlayer(this, animGif0, m_session.dialogs, look, m_session.tempDir);
    // The board is unloaded only once a cut is over.
    connect(m_frames, &FramePlayer::cutFinished, this, [this] {
        // Completes what leave() had to put off. The signal comes while LaadAnimGif is still
        // returning, so the board is deleted with deleteLater() and not on the spot.
        if (m_unloadHeld)
            deleteLater();
    });
    imgControle =
        makeImage(look, this, QStringLiteral("imgControle"), look.twRect(6000, 7440, 735, 735), true);
    //: Spoken name of the picture that shows whether the last answer was right.
    imgControle->setAccessibleName(tr("Goed of fout"));
    imgControle->hide();
}

// The score labels are made visible here, but NieuwSpel hides them again before the constructor
// ends. The button for a new game starts both hidden and disabled, the state that NieuwSpel also
// returns it to.
void frmTarvik::buildScore() {
    const Look &look = m_session.look;
    const QFont arial156b = look.font(QStringLiteral("Arial"), 15.6, true);
    const QFont arial276b = look.font(QStringLiteral("Arial"), 27.6, true);
    //: Label before the score (a number follows on its right); keep it short.
    lbl1 = makeLabel(look, this, "lbl1", tr("Je punten :"), look.twRect(6960, 7440, 1935, 375), arial156b,
                     kBlue);
    lblScore = makeLabel(look, this, "lblScore", QStringLiteral("0"), look.twRect(8880, 7200, 735, 615),
                         arial276b, kDarkRed, Qt::AlignLeft | Qt::AlignTop, true);
    //: Label before the number of exercises done; keep it short.
    lbl2 =
        makeLabel(look, this, "lbl2", tr("Oefening :"), look.twRect(6960, 7920, 1815, 375), arial156b, kBlue);
    lblMaxScore = makeLabel(look, this, "lblMaxScore", QStringLiteral("0"), look.twRect(8880, 7680, 735, 615),
                            arial276b, kDarkRed);
    //: The button that starts a new game; keep it short.

    cmdOpnieuw = makeButton(look, this, "cmdOpnieuw", tr("Nog eens"), look.twRect(6840, 6480, 1935, 735),
                            look.font(QStringLiteral("Arial"), 18, true), kGreen);
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmTarvik::cmdOpnieuw_Click);
}

// Draws the bar and then the icons from one table. The icons are children of the board, not of the
// bar, so their positions count from the board's corner, and the bar must be made first to lie
// behind them.
void frmTarvik::buildIconBar() {
    const Look &look = m_session.look;
    shp1 = new QFrame(this);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(look.twRect(240, 7560, 4332, 732));
    shp1->setFrameShape(QFrame::Box);
    shp1->setLineWidth(look.px(1));
    //: Spoken name of the bar that holds the icons.
    shp1->setAccessibleName(tr("Knoppenbalk"));
    // A child widget does not paint its own background by default; without this the yellow set in
    // the palette below would not show.
    shp1->setAutoFillBackground(true);
    {
        QPalette p = shp1->palette();
        p.setColor(QPalette::Window, kLightYellow);
        shp1->setPalette(p);
    }
    // One icon of the bar: slot is the address of the member that receives the image, left its
    // place in twips, and handler the method that a click runs.
    struct Icon {
        VbImage **slot;
        const char *name;
        int left;
        const char *tip;
        const char *res;
        void (frmTarvik::*handler)();
    };
    // The icons stand 600 twips apart and are 504 wide, which leaves gaps of 96. The last one ends
    // at 3960 + 504 = 4464, inside the bar's right edge at 240 + 4332 = 4572; an eighth would need
    // a wider bar. QT_TR_NOOP only marks a text for translation, and tr() in the loop looks it up.
    const Icon icons[] = {
        {&imgInfo, "imgInfo", 360, QT_TR_NOOP("Over KORAND"), ":/res/info.svg", &frmTarvik::imgInfo_Click},
        {&imgMuziek, "imgMuziek", 960, QT_TR_NOOP("MUZIEK : aan / uit"), ":/res/muziek.svg",
         &frmTarvik::imgMuziek_Click},
        {&imgMuziek2, "imgMuziek2", 1560, QT_TR_NOOP("ACHTERGRONDMUZIEK : maak je keuze"),
         ":/res/muziekkeuze.svg", &frmTarvik::imgMuziek2_Click},
        {&imgHelp, "imgHelp", 2160, QT_TR_NOOP("HELP : Uitleg"), ":/res/help.svg", &frmTarvik::imgHelp_Click},
        {&imgInstellen, "imgInstellen", 2760, QT_TR_NOOP("INSTELLINGEN"), ":/res/instellen.svg",
         &frmTarvik::imgInstellen_Click},
        {&imgSluiten, "imgSluiten", 3360, QT_TR_NOOP("AFSLUITEN"), ":/res/sluiten.svg",
         &frmTarvik::imgSluiten_Click},
        //: The icon of the child's map of the sums it knows.
        {&imgProgress, "imgProgress", 3960, QT_TR_NOOP("Wat kan ik al?"), ":/res/progress.svg",
         &frmTarvik::imgProgress_Click},
    };
    for (const Icon &ic : icons) {
        VbImage *img =
            makeImage(look, this, QString::fromLatin1(ic.name), look.twRect(ic.left, 7680, 504, 504), true);
        img->setToolTip(tr(ic.tip));
        img->setAccessibleName(tr(ic.tip));
        img->setPicture(loadPicture(QString::fromLatin1(ic.res), img->size())); // drawn at its size
        img->setCursor(Qt::PointingHandCursor);
        img->setFocusPolicy(Qt::StrongFocus); // Tab reaches the icons; Space or Enter clicks them
        connect(img, &VbImage::clicked, this, ic.handler);
        *ic.slot = img;
    }
}

// Makes the picture that repeats the last spoken text, with F5 as its key. It stays hidden until
// showSayAgain finds read-aloud switched on.
void frmTarvik::buildSayAgain() {
    const Look &look = m_session.look;
    // Beside the icon bar, a little larger than a die: big enough for a small hand.
    imgZeg = makeImage(look, this, QStringLiteral("imgZeg"), look.twRect(4860, 7500, 810, 780), true);
    imgZeg->setCursor(Qt::PointingHandCursor);
    imgZeg->setFocusPolicy(Qt::StrongFocus);
    imgZeg->setAccessibleName(tr("Zeg het nog eens"));
    imgZeg->setToolTip(imgZeg->accessibleName());
    imgZeg->hide();
    connect(imgZeg, &VbImage::clicked, this, [this] {
        // The pointer is tested at each click, because this connection is made in the constructor,
        // before setReadAloud can have supplied an object.
        if (m_readAloud)
            m_readAloud->again();
    });
    auto *again = new QShortcut(QKeySequence(Qt::Key_F5), this);
    again->setObjectName(QStringLiteral("sayAgainKey"));
    connect(again, &QShortcut::activated, this, [this] {
        if (m_readAloud)
            m_readAloud->again();
    });
}

// Attaches the speaker after the board has been built. With null the board works on in silence:
// say() then returns 0 and the repeat picture is left as it was.
void frmTarvik::setReadAloud(ReadAloud *readAloud) {
    m_readAloud = readAloud;
    if (!readAloud)
        return;
    connect(readAloud, &ReadAloud::voiceChanged, this, &frmTarvik::showSayAgain);
    connect(&m_player, &PlayerSettings::readAloudChanged, this, &frmTarvik::showSayAgain);
    // The signals report later changes only, so the present state is fetched once here.
    showSayAgain();
}

// Brings the picture's words, image and visibility in line with read-aloud. A missing voice
// changes the words and the image but does not hide the picture; only read-aloud being off or not
// attached does.
void frmTarvik::showSayAgain() {
    const bool missing = m_readAloud && m_readAloud->voice() == Speaker::Voice::Missing;
    const QString words = SayAgain::words(missing);
    imgZeg->setToolTip(words);
    imgZeg->setAccessibleName(words);
    imgZeg->setPicture(loadPicture(SayAgain::picture(missing), imgZeg->size()));
    imgZeg->setVisible(m_readAloud && m_readAloud->on());
}

// Passes the text to read-aloud and returns Dialogs::SaidAloud, or returns 0 when nothing was
// passed on, so the result tells the caller which of the two happened.
int frmTarvik::say(const QString &text) {
    if (!m_readAloud || !m_readAloud->on())
        return 0;
    m_readAloud->say(text);
    return Dialogs::SaidAloud;
}

// Both pictures are hidden and placed at 8880 twips, below the 8460 that the constructor gives the
// board, so they do not appear at their own place.
void frmTarvik::buildVerdictPictures() {
    const Look &look = m_session.look;
    imgGoed = makeImage(look, this, QStringLiteral("imgGoed"), look.twRect(1440, 8880, 384, 384), false);
    imgGoed->setPicture(loadPicture(QStringLiteral(":/res/goed.svg"), look));
    imgGoed->hide();
    //: Spoken name of the picture of a right answer.
    imgGoed->setAccessibleName(tr("Goed"));
    imgFout = makeImage(look, this, QStringLiteral("imgFout"), look.twRect(840, 8880, 384, 384), false);
    imgFout->setPicture(loadPicture(QStringLiteral(":/res/fout.svg"), look));
    imgFout->hide();
    //: Spoken name of the picture of a wrong answer.
    imgFout->setAccessibleName(tr("Fout"));
}

// Lays out the sum as one line inside the frame: number, sign, number, equals sign and answer box,
// at steps of 480 twips from 240 to 2160. These positions count from the frame's corner, so the
// whole sum moves with the frame.
void frmTarvik::buildAnswerFrame() {
    const Look &look = m_session.look;
    const QFont arial18b = look.font(QStringLiteral("Arial"), 18, true);
    //: Title of the small frame where the answer is typed.
    fraAntwoord =
        makeFrame(look, this, "fraAntwoord", tr("Tik je antwoord in : "), look.twRect(6480, 3600, 3015, 1815),
                  look.font(QStringLiteral("Arial"), 14.4), QColor(192, 255, 255), kDarkBlue);
    const auto exerciseLabel = [&](const char *name, const char *text, int left) {
        return makeLabel(look, fraAntwoord, name, QString::fromLatin1(text), look.twRect(left, 480, 375, 375),
                         arial18b, kNavy, Qt::AlignHCenter | Qt::AlignTop);
    };
    lblGetal1 = exerciseLabel("lblGetal1", "1", 240);
    lblOperand2 = exerciseLabel("lblOperand2", "+", 720);
    lblGetal2 = exerciseLabel("lblGetal2", "1", 1200);
    Label3 = exerciseLabel("Label3", "=", 1680);
    txtAntwoord = new QLineEdit(fraAntwoord);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setGeometry(look.twRect(2160, 480, 735, 495));
    txtAntwoord->setMaxLength(Progress::kAnswerMaxLength);
    txtAntwoord->setAccessibleName(tr("Je antwoord"));
    txtAntwoord->setAccessibleDescription(tr("Tik je antwoord in"));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setFont(arial18b);
    txtAntwoord->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffffc0; color: #000080; }"));
    cmdOK = makeButton(look, fraAntwoord, "cmdOK",
                       //: The button that checks the typed answer; a small button.
                       tr("OK"), look.twRect(1080, 1080, 975, 495), look.font(QStringLiteral("Arial"), 15.6),
                       kGreen);
    connect(cmdOK, &QPushButton::clicked, this, &frmTarvik::cmdOK_Click);
    // Enter in the answer box presses OK.
    connect(txtAntwoord, &QLineEdit::returnPressed, this, [this] {
        // Going through click() makes Enter take the same path as the mouse, into cmdOK_Click. The
        // tests keep a key press from counting while the frame is hidden or OK is disabled.
        if (fraAntwoord->isVisible() && cmdOK->isEnabled())
            cmdOK->click();
    });
}

void frmTarvik::buildPanels() {
    // The settings panel and the music choice, in front of the board; the answer frame in front
    // of them.
    m_settings = new SettingsPanel(this, m_session.look);
    connect(m_settings, &SettingsPanel::chosen, this, &frmTarvik::cmdInstellen_Click);
    m_music = new MusicChoice(this, m_session.look);
    connect(m_music, &MusicChoice::tuneClicked, this, &frmTarvik::optMuziek_Click);
    connect(m_music, &MusicChoice::confirmed, this, &frmTarvik::cmdMuziekKeuze_Click);

    // raise() puts a widget above its siblings, so the last call wins. The answer frame was made
    // before the two panels and would lie under them without its own call.
    m_settings->raise();
    m_music->raise();
    fraAntwoord->raise();
}

void frmTarvik::loadFacePictures() {
    for (int set = 0; set < 2; ++set)
        for (int face = 1; face <= 6; ++face)
            facePictures[set * 6 + face - 1] =
                loadPicture(m_session.paths.inProgram(
                                QStringLiteral("Beeld"),
                                QStringLiteral("tarviksteen%1%2.jpg").arg(face).arg(set == 0 ? 'B' : 'C')),
                            m_session.look);
}

// Only kind 2 gives the times sign; any other value gives a plus.
QString frmTarvik::operandText(int kind) {
    return kind == 2 ? QStringLiteral("x") : QStringLiteral("+");
}

// The dice above the columns use the first set and those beside the rows the second, in the order
// loadFacePictures stores them: die 7 with face 3 gives 6 + 3 - 1 = 8. The face must be from 1 to
// 6, as it goes into the index unchecked. The reference points into the board's own array.
const QPixmap &frmTarvik::facePicture(int die, int face) const {
    return facePictures[(die < 5 ? 0 : 6) + face - 1];
}

// Builds the file name from fotoNummer, which must therefore be set first; 7 gives pup7.jpg in the
// Beeld folder.
void frmTarvik::showRewardPicture() {
    // Made at the size it is shown: the control then draws it without a stretched copy.
    img01->setPicture(loadPicture(m_session.paths.path() + QStringLiteral("/Beeld/pup") +
                                      QString::number(fotoNummer) + QStringLiteral(".jpg"),
                                  img01->pictureArea()));
}

void frmTarvik::Form_Load() {
    // The title text is set before the cut below, because the title timer is already on and the
    // cut lets pending events run, so a tick may come before this method ends.
    titelTekst = Table::startTitle();
    fotoNummer = m_rules.draw(14);
    showRewardPicture();
    img01->show();
    txtAnimGif = QStringLiteral("Beeld/tarviksteen.gif");
    {
        const QString path = txtAnimGif;
        // Returns only when the cut is over. If it fails, the player shows its own message and
        // loading continues, so the game can be played without the animation.
        m_frames->LaadAnimGif(path);
    }
    m_rules.newGame();
    m_facts.newGame();
    setCaption(lblMaxScore, QStringLiteral("0"));
    setCaption(lblScore, QStringLiteral("0"));
    // Only kinds 1 and 2 have a sign of their own to show. For other values both labels keep the
    // plus they were made with.
    const int kind = m_settings->kind();
    if (kind == 1 || kind == 2) {
        lblOperand->setText(operandText(kind));
        lblOperand2->setText(operandText(kind));
    }
    lblOperand->show();
    NieuwSpel();
    geluidGoed = Geluid::LaadGeluid(QStringLiteral("goed.wav"), m_session.paths);
    geluidFout = Geluid::LaadGeluid(QStringLiteral("fout.wav"), m_session.paths);
    // Kind 0 and an empty game length mean that the panel offers no value, and the rules then keep
    // what they have.
    if (kind != 0)
        m_rules.setKind(kind);
    if (!m_settings->gameLength().isEmpty())
        m_rules.setGameLength(m_settings->gameLength());
    // The title timer is left out here on purpose of the running title: it goes on turning while
    // the timers of the game wait.
    tmrTijd->setEnabled(false);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
}

// Prepares the view for a new game. It does not set the score back to zero: Form_Load resets the
// rules, the facts and the two numbers before it calls this.
void frmTarvik::NieuwSpel() {
    lbl1->hide();
    lbl2->hide();
    lblScore->hide();
    lblMaxScore->hide();
    WisBord();
    // WisBord has already given the focus to the roll button, so hiding this button does not make
    // Qt pass the focus on to whatever comes next in Tab order.
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
}

// Clears the exercise and the table but leaves the score alone. The cells on screen and the table
// in the rules are cleared together, so that the two keep agreeing.
void frmTarvik::WisBord() {
    imgControle->hide();
    fraAntwoord->hide();
    txtAntwoord->clear();
    lblOpdracht->hide();
    for (int k = 0; k < 30; ++k) {
        cmdAntwoord[k]->setEnabled(false);
        m_session.look.setBackColor(cmdAntwoord[k], kGrey);
        cmdAntwoord[k]->setText(QStringLiteral("?"));
    }
    m_rules.clearTable();
    for (int i = 0; i < 11; ++i) {
        // Every die starts at face 6. The spoken description below repeats that number and has to
        // change along with the picture.
        imgTarviksteen[i]->setPicture(facePicture(i, 6));
        //: Spoken description of a die: %n is the number of pips it shows (1-6).
        imgTarviksteen[i]->setAccessibleDescription(tr("%n ogen", nullptr, 6));
    }
    cmdRollen->show();
    // Enabling comes before the focus call, since Qt does not give the focus to a disabled widget.
    cmdRollen->setEnabled(true);
    // The keyboard's focus follows the game: "Rol ze !", the lit cell, the answer box.
    cmdRollen->setFocus();
}

bool frmTarvik::cutting() const {
    return m_frames->cutting();
}

// While a cut is running, this may be called from an event that the cut itself let through.
// Deleting the board then could take the player and its frames away under LaadAnimGif, so only a
// flag is set and the cutFinished connection does the rest.
void frmTarvik::leave() {
    close();
    if (m_frames->cutting())
        m_unloadHeld = true;
    else
        deleteLater();
}

// The text is kept in titelTekst, and each tick turns the previous result one step further.
void frmTarvik::tmrTitel_Timer() {
    titelTekst = Table::rotate(titelTekst);
    setWindowTitle(titelTekst);
}

void frmTarvik::mousePressEvent(QMouseEvent *e) {
    // Qt passes a press on to the parent when a child ignores it, as a label or a disabled cell
    // does. childAt() filters those out, so Form_Click runs only for a left press on the bare
    // board.
    if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr)
        Form_Click();
    QWidget::mousePressEvent(e);
}

// The close() call in leave() arrives here as well. The answer of refuseClose decides whether the
// closing icon's handler runs; when it is false, nothing more is done here.
void frmTarvik::closeEvent(QCloseEvent *e) {
    // The board has no close box; a close request from the desktop takes the closing icon's way out.
    if (refuseClose(e))
        imgSluiten_Click();
}
