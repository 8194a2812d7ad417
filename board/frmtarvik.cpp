/*
 * Builds the board window in code and puts it back to the start of a game. The constructor makes
 * the controls, loads the die faces and creates the timers, and only then runs Form_Load, which
 * uses all three. Resetting goes in layers: Form_Load picks a picture, zeroes the counters and
 * reads the options, NieuwSpel hides the score, and WisBord clears the table and dice. Clicks and
 * timer ticks are connected here to the form's handlers, which share its public fields as game
 * state.
 */
#include "board/frmtarvik.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "board/tabel.h"
#include "platform/apppaths.h"
#include "platform/lastwindow.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"
#include "sound/geluid.h"

using Look::tw;
using Look::twRect;

namespace {
// The board built last. The destructor clears it only when it still points to the board being
// destroyed, so an older board cannot wipe out a newer one.
frmTarvik *g_board = nullptr;

// Also the colour WisBord gives back to the cells, so a cleared table looks as it was first built.
const QColor kGrijs(192, 192, 192);
const QColor kLichtGeel(255, 255, 192);
const QColor kNavy(0, 0, 128);
const QColor kDonkerRood(192, 0, 0);
const QColor kDonkerBlauw(0, 0, 192);
const QColor kBlauw(0, 0, 255);
const QColor kGroen(0, 255, 0);

// With autoSize the size in geo is only a start: the label shrinks or grows to its text, and the
// property tells setCaption to do the same at later changes.
QLabel *makeLabel(QWidget *parent, const char *name, const QString &text, QRect geo, const QFont &font,
                  const QColor &fore, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, bool autoSize = false) {
    QLabel *l = Look::label(parent, name, text, geo, font, fore, align);
    if (autoSize) {
        l->setProperty("autoSize", true);
        l->adjustSize();
    }
    return l;
}

QPushButton *makeButton(QWidget *parent, const char *name, const QString &text, QRect geo, const QFont &font,
                        const QColor &back) {
    auto *b = new QPushButton(text, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setFont(font);
    b->setGeometry(geo);
    b->setFocusPolicy(Qt::StrongFocus);
    Look::clickOnEnter(b);
    Look::setBackColor(b, back);
    Look::setForeColor(b, QColor(0, 0, 0));
    return b;
}

// Frames start hidden, and the controls made inside them stay out of sight with them until the
// frame is shown.
QGroupBox *makeFrame(QWidget *parent, const char *name, const QString &caption, QRect geo, const QFont &font,
                     const QColor &back, const QColor &fore) {
    auto *g = new QGroupBox(caption, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setFont(font);
    g->setGeometry(geo);
    Look::setBackColor(g, back);
    Look::setForeColor(g, fore);
    g->hide();
    return g;
}

// A template because radio buttons and check boxes are set up alike; B needs a constructor taking
// a text and a parent.
template <class B>
B *makeOption(QWidget *parent, const QString &name, const QString &text, QRect geo, const QFont &font,
              const QColor &fore, const QColor &back) {
    auto *o = new B(text, parent);
    o->setObjectName(name);
    o->setFont(font);
    o->setGeometry(geo);
    Look::setBackColor(o, back);
    Look::setForeColor(o, fore);
    return o;
}

// A line is a thin filled frame whose thickness comes from geo. Without autoFillBackground the
// child would not paint its Window colour and the form would show through.
QFrame *makeLine(QWidget *parent, const char *name, QRect geo, const QColor &c) {
    auto *f = new QFrame(parent);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(geo);
    f->setAutoFillBackground(true);
    QPalette pal = f->palette();
    pal.setColor(QPalette::Window, c);
    f->setPalette(pal);
    return f;
}

VbImage *makeImage(QWidget *parent, const QString &name, QRect geo, bool stretch) {
    auto *i = new VbImage(parent);
    i->setObjectName(name);
    i->setGeometry(geo);
    i->setStretch(stretch);
    return i;
}

// Use this instead of setText for labels whose text can grow: lblScore going from "0" to "10"
// would otherwise keep the width of one digit. A label without the property reads as false and
// keeps its size.
void setCaption(QLabel *l, const QString &text) {
    l->setText(text);
    if (l->property("autoSize").toBool())
        l->adjustSize();
}
} // namespace

frmTarvik *frmTarvik::instance() { return g_board; }

frmTarvik::frmTarvik(QWidget *parent) : QWidget(parent) {
    // Set before the layout is built, so instance() already answers during construction, while the
    // control pointers are still null.
    g_board = this;
    setObjectName(QStringLiteral("frmTarvik"));
    // CustomizeWindowHint drops the default title bar buttons; only the title itself is asked
    // back.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Stands until the first tick of tmrTitel, because Form_Load fills titelTekst without touching
    // the window title.
    setWindowTitle(QStringLiteral("- "));
    // A fixed name for screen readers, as the visible title changes with each tick of tmrTitel.
    setAccessibleName(QStringLiteral("TARVIK"));
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(pal);
    // At the usual 15 twips to a pixel this is 804 by 564, 4 pixels beyond the edge lines at 12000
    // and 8400.
    resize(tw(12060), tw(8460));

    buildLayout();
    loadFacePictures();
    LastWindow::keepOnScreen(this);

    // tmrTijd is on in the form's design; the load handler switches it off before it can fire.
    tmrTijd = new VbTimer(this, 3000, true);
    tmrTijd->setObjectName(QStringLiteral("tmrTijd"));
    connect(tmrTijd, &VbTimer::timer, this, &frmTarvik::tmrTijd_Timer);
    for (int i = 0; i < 11; ++i) {
        tmrTarviksteen[i] = new VbTimer(this, 60, false);
        tmrTarviksteen[i]->setObjectName(QStringLiteral("tmrTarviksteen%1").arg(i + 1));
        // The index is captured by value; the loop variable is gone by the time a timer fires.
        connect(tmrTarviksteen[i], &VbTimer::timer, this, [this, i] { tmrTarviksteen_Timer(i); });
    }
    tmrTitel = new VbTimer(this, 600, true);
    tmrTitel->setObjectName(QStringLiteral("tmrTitel"));
    connect(tmrTitel, &VbTimer::timer, this, &frmTarvik::tmrTitel_Timer);
    tmrAnimGif = new VbTimer(this, 0, false);
    tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
    connect(tmrAnimGif, &VbTimer::timer, this, &frmTarvik::tmrAnimGif_Timer);

    // Must come last: it writes to labels, reads the option buttons, shows die faces and stops
    // timers, all through pointers and pictures set above.
    Form_Load();
}

frmTarvik::~frmTarvik() {
    if (g_board == this)
        g_board = nullptr;
}

// Runs once, from the constructor. Positions are in twips, relative to the parent, and siblings
// made later lie in front of earlier ones, so the order of creation is also the stacking order. Qt
// deletes the controls with their parent.
void frmTarvik::buildLayout() {
    const QFont arial276b = Look::font(QStringLiteral("Arial"), 27.6, true);
    const QFont arial18b = Look::font(QStringLiteral("Arial"), 18, true);
    const QFont arial156b = Look::font(QStringLiteral("Arial"), 15.6, true);
    const QFont arial144 = Look::font(QStringLiteral("Arial"), 14.4);
    const QFont arial156 = Look::font(QStringLiteral("Arial"), 15.6);

    // The table: answer buttons first, so that everything else lies in front of them.
    for (int k = 0; k < 30; ++k) {
        // Cells run row by row, five to a row. Cell 7 has column 7 % 5 = 2 and row 7 / 5 = 1, so
        // it lies at 3360, 2880 and is read out as "Vak 3 van rij 2".
        auto *b = makeButton(this, "", QStringLiteral("?"),
                             twRect(1440 + 960 * (k % 5), 2040 + 840 * (k / 5), 735, 735), arial276b, kGrijs);
        b->setObjectName(QStringLiteral("cmdAntwoord%1").arg(k));
        b->setProperty("index", k);
        b->setAccessibleName(QStringLiteral("Vak %1 van rij %2").arg(k % 5 + 1).arg(k / 5 + 1));
        b->setAccessibleDescription(QStringLiteral("Antwoordvak"));
        b->setEnabled(false);
        connect(b, &QPushButton::clicked, this, [this, k] { cmdAntwoord_Click(k); });
        cmdAntwoord[k] = b;
    }
    for (int i = 0; i < 11; ++i) {
        // Dice 0 to 4 stand above the five columns and 5 to 10 beside the six rows, at the same
        // steps as the cells. Die 7 gets top 2040 + 840 * 2 = 3720, the top of the third row.
        const QRect geo = i < 5 ? twRect(1440 + 960 * i, 960, 750, 690) : twRect(240, 2040 + 840 * (i - 5), 750, 690);
        imgTarviksteen[i] = makeImage(this, QStringLiteral("imgTarviksteen%1").arg(i), geo, false);
        imgTarviksteen[i]->setAccessibleName(i < 5 ? QStringLiteral("Dobbelsteen van kolom %1").arg(i + 1)
                                                   : QStringLiteral("Dobbelsteen van rij %1").arg(i - 4));
    }
    // The lines are 3 and 2 pixels wide at scale 1, centred on their twip positions.
    const int dik = Look::px(3), dun = Look::px(2);
    // The length is the difference of two converted ends, so rounding cannot shift the far end
    // away from tw(6000).
    Line4 = makeLine(this, "Line4", QRect(tw(240), tw(1800) - dik / 2, tw(6000) - tw(240), dik), kNavy);
    Line3 = makeLine(this, "Line3", QRect(tw(1200) - dik / 2, tw(960), dik, tw(6960) - tw(960)), kNavy);
    Line1 = makeLine(this, "Line1", QRect(0, tw(8400) - dun / 2, tw(12000), dun), QColor(128, 128, 128));
    Line2 = makeLine(this, "Line2", QRect(tw(12000) - dun / 2, 0, dun, tw(8400)), QColor(128, 128, 128));
    Line4->setAccessibleName(QStringLiteral("Lijn onder de bovenste dobbelstenen"));
    Line3->setAccessibleName(QStringLiteral("Lijn naast de linker dobbelstenen"));
    Line1->setAccessibleName(QStringLiteral("Rand van het speelveld"));
    Line2->setAccessibleName(QStringLiteral("Rand van het speelveld"));

    lblOperand = makeLabel(this, "lblOperand", QStringLiteral("+"), twRect(360, 960, 735, 975),
                           Look::font(QStringLiteral("Arial"), 36, true), kDonkerRood, Qt::AlignHCenter | Qt::AlignTop);
    lblOpdracht = makeLabel(this, "lblOpdracht", QStringLiteral("Klik op de blauwe knop."), twRect(1800, 240, 4000, 400),
                            Look::font(QStringLiteral("Arial"), 15.6, true, true), kNavy, Qt::AlignLeft | Qt::AlignTop, true);
    lblOpdracht->hide();

    img01 = makeImage(this, QStringLiteral("img01"), twRect(6240, 120, 5655, 6135), true);
    img01->setBorder(true);
    img01->setAccessibleName(QStringLiteral("Beloningsprent"));
    // Picture 0 of a list that LaadAnimGif receives by reference. Building the layout twice would
    // append a second one here.
    imgAnimGif.append(makeImage(this, QStringLiteral("imgAnimGif0"), twRect(10560, 7080, 1050, 1080), true));
    imgAnimGif[0]->setAccessibleName(QStringLiteral("Bewegende dobbelsteen"));
    imgControle = makeImage(this, QStringLiteral("imgControle"), twRect(6000, 7440, 735, 735), true);
    imgControle->setAccessibleName(QStringLiteral("Goed of fout"));
    imgControle->hide();

    lbl1 = makeLabel(this, "lbl1", QStringLiteral("Je punten :"), twRect(6960, 7440, 1935, 375), arial156b, kBlauw);
    lblScore = makeLabel(this, "lblScore", QStringLiteral("0"), twRect(8880, 7200, 735, 615), arial276b, kDonkerRood,
                         Qt::AlignLeft | Qt::AlignTop, true);
    lbl2 = makeLabel(this, "lbl2", QStringLiteral("Oefening :"), twRect(6960, 7920, 1815, 375), arial156b, kBlauw);
    lblMaxScore = makeLabel(this, "lblMaxScore", QStringLiteral("0"), twRect(8880, 7680, 735, 615), arial276b, kDonkerRood);

    cmdOpnieuw = makeButton(this, "cmdOpnieuw", QStringLiteral("Nog eens"), twRect(6840, 6480, 1935, 735), arial18b, kGroen);
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
    connect(cmdOpnieuw, &QPushButton::clicked, this, &frmTarvik::cmdOpnieuw_Click);

    // Made before the icons so that it lies behind them; in front it would cover them and take
    // their clicks.
    shp1 = new QFrame(this);
    shp1->setObjectName(QStringLiteral("shp1"));
    shp1->setGeometry(twRect(240, 7560, 3732, 732));
    shp1->setFrameShape(QFrame::Box);
    shp1->setLineWidth(Look::px(1));
    shp1->setAccessibleName(QStringLiteral("Knoppenbalk"));
    shp1->setAutoFillBackground(true);
    {
        QPalette p = shp1->palette();
        p.setColor(QPalette::Window, kLichtGeel);
        shp1->setPalette(p);
    }
    // One row of the icon table. slot is the address of the member pointer that the loop fills,
    // and handler is the method that a click calls.
    struct Icon {
        VbImage **slot;
        const char *name;
        int left;
        const char *tip;
        const char *res;
        void (frmTarvik::*handler)();
    };
    // The lefts are 600 twips apart and the icons 504 wide, which leaves gaps of 96. The last one
    // ends at 3864, inside the bar's right edge at 3972.
    const Icon icons[] = {
        {&imgInfo, "imgInfo", 360, "Over KORAND", ":/res/info.svg", &frmTarvik::imgInfo_Click},
        {&imgMuziek, "imgMuziek", 960, "MUZIEK : aan / uit", ":/res/muziek.svg", &frmTarvik::imgMuziek_Click},
        {&imgMuziek2, "imgMuziek2", 1560, "ACHTERGRONDMUZIEK : maak je keuze", ":/res/muziekkeuze.svg",
         &frmTarvik::imgMuziek2_Click},
        {&imgHelp, "imgHelp", 2160, "HELP : Uitleg", ":/res/help.svg", &frmTarvik::imgHelp_Click},
        {&imgInstellen, "imgInstellen", 2760, "INSTELLINGEN", ":/res/instellen.svg", &frmTarvik::imgInstellen_Click},
        {&imgSluiten, "imgSluiten", 3360, "AFSLUITEN", ":/res/sluiten.svg", &frmTarvik::imgSluiten_Click},
    };
    for (const Icon &ic : icons) {
        VbImage *img = makeImage(this, QString::fromLatin1(ic.name), twRect(ic.left, 7680, 504, 504), true);
        img->setToolTip(QString::fromUtf8(ic.tip));
        img->setAccessibleName(QString::fromUtf8(ic.tip));
        img->setPicture(loadPicture(QString::fromLatin1(ic.res), img->size())); // drawn at its size
        img->setCursor(Qt::PointingHandCursor);
        img->setFocusPolicy(Qt::StrongFocus); // Tab reaches the icons; Space or Enter clicks them
        connect(img, &VbImage::clicked, this, ic.handler);
        *ic.slot = img;
    }
    // At 8880 this lies below the form's height of 8460 and is hidden too, so it holds a loaded
    // picture without being seen. The same goes for imgFout.
    imgGoed = makeImage(this, QStringLiteral("imgGoed"), twRect(1440, 8880, 384, 384), false);
    imgGoed->setPicture(loadPicture(QStringLiteral(":/res/goed.svg")));
    imgGoed->hide();
    imgGoed->setAccessibleName(QStringLiteral("Goed"));
    imgFout = makeImage(this, QStringLiteral("imgFout"), twRect(840, 8880, 384, 384), false);
    imgFout->setPicture(loadPicture(QStringLiteral(":/res/fout.svg")));
    imgFout->hide();
    imgFout->setAccessibleName(QStringLiteral("Fout"));

    // Lies over the middle of the table, from 2880 to 4575 across and 4080 to 4815 down, and in
    // front of it because the cells were made first.
    cmdRollen = makeButton(this, "cmdRollen", QStringLiteral("Rol ze !"), twRect(2880, 4080, 1695, 735), arial18b,
                           QColor(255, 255, 0));
    connect(cmdRollen, &QPushButton::clicked, this, &frmTarvik::cmdRollen_Click);

    // The answer frame.
    fraAntwoord = makeFrame(this, "fraAntwoord", QStringLiteral("Tik je antwoord in : "), twRect(6480, 3600, 3015, 1815),
                            arial144, QColor(192, 255, 255), kDonkerBlauw);
    const QFont arial18bNavy = arial18b;
    lblGetal1 = makeLabel(fraAntwoord, "lblGetal1", QStringLiteral("1"), twRect(240, 480, 375, 375), arial18bNavy, kNavy,
                          Qt::AlignHCenter | Qt::AlignTop);
    lblOperand2 = makeLabel(fraAntwoord, "lblOperand2", QStringLiteral("+"), twRect(720, 480, 375, 375), arial18bNavy,
                            kNavy, Qt::AlignHCenter | Qt::AlignTop);
    lblGetal2 = makeLabel(fraAntwoord, "lblGetal2", QStringLiteral("1"), twRect(1200, 480, 375, 375), arial18bNavy, kNavy,
                          Qt::AlignHCenter | Qt::AlignTop);
    Label3 = makeLabel(fraAntwoord, "Label3", QStringLiteral("="), twRect(1680, 480, 375, 375), arial18bNavy, kNavy,
                       Qt::AlignHCenter | Qt::AlignTop);
    txtAntwoord = new QLineEdit(fraAntwoord);
    txtAntwoord->setObjectName(QStringLiteral("txtAntwoord"));
    txtAntwoord->setGeometry(twRect(2160, 480, 735, 495));
    // Two characters are enough for two dice: 6 x 6 = 36 is the largest outcome.
    txtAntwoord->setMaxLength(2);
    txtAntwoord->setAccessibleName(QStringLiteral("Je antwoord"));
    txtAntwoord->setAccessibleDescription(QStringLiteral("Tik je antwoord in"));
    txtAntwoord->setAlignment(Qt::AlignCenter);
    txtAntwoord->setFont(arial18b);
    txtAntwoord->setStyleSheet(QStringLiteral("QLineEdit { background-color: #ffffc0; color: #000080; }"));
    cmdOK = makeButton(fraAntwoord, "cmdOK", QStringLiteral("OK"), twRect(1080, 1080, 975, 495), arial156, kGroen);
    connect(cmdOK, &QPushButton::clicked, this, &frmTarvik::cmdOK_Click);
    // Enter in the answer box presses OK.
    connect(txtAntwoord, &QLineEdit::returnPressed, this, [this] {
        // Enter takes the same route as the mouse, and does nothing while the frame is hidden or
        // OK is disabled.
        if (fraAntwoord->isVisible() && cmdOK->isEnabled())
            cmdOK->click();
    });

    // The settings panel.
    const QFont optFont = arial156b;
    // Radio buttons exclude each other within one parent, so the kind and the number of exercises
    // each need a frame of their own; in one frame, choosing 20 would clear the choice of sum.
    fraInstellen2 = makeFrame(this, "fraInstellen2", QStringLiteral("soort oefeningen ? "), twRect(960, 3720, 3735, 1335),
                              arial144, kLichtGeel, kDonkerBlauw);
    opt1 = makeOption<QRadioButton>(fraInstellen2, QStringLiteral("opt1"), QStringLiteral("+  optellen"),
                                    twRect(120, 360, 2535, 390), optFont, kDonkerRood, kLichtGeel);
    opt2 = makeOption<QRadioButton>(fraInstellen2, QStringLiteral("opt2"), QStringLiteral("x  vermenigvuldigen"),
                                    twRect(120, 840, 3495, 390), optFont, kDonkerRood, kLichtGeel);
    // One button has to be checked from the start: the tests in Form_Load have no final else, so
    // without a choice the old sign and soortOef would stay.
    opt1->setChecked(true);
    // The three settings frames overlap by 15 twips: the first ends at 5055 and this one starts at
    // 5040, so together they look like one panel.
    fraInstellen3 = makeFrame(this, "fraInstellen3", QStringLiteral("hoeveel oefeningen ? "), twRect(960, 5040, 3735, 855),
                              arial144, kLichtGeel, kDonkerBlauw);
    const int optLeft[4] = {120, 960, 1920, 2880};
    // Addresses of the members, so the loop can fill opt3 to opt6; entry i belongs to the button
    // named i + 3. The captions must agree with the numbers Form_Load stores for the same buttons.
    QRadioButton **aantal[4] = {&opt3, &opt4, &opt5, &opt6};
    const char *aantalTekst[4] = {"10", "20", "30", "50"};
    for (int i = 0; i < 4; ++i)
        *aantal[i] = makeOption<QRadioButton>(fraInstellen3, QStringLiteral("opt%1").arg(i + 3),
                                              QString::fromLatin1(aantalTekst[i]), twRect(optLeft[i], 360, 735, 390),
                                              optFont, kDonkerRood, kLichtGeel);
    opt3->setChecked(true);
    fraInstellen = makeFrame(this, "fraInstellen", QStringLiteral("geluiden ?"), twRect(960, 5880, 3735, 1455), arial144,
                             kLichtGeel, kDonkerBlauw);
    chkGeluid = makeOption<QCheckBox>(fraInstellen, QStringLiteral("chkGeluid"), QStringLiteral("aan / uit"),
                                      twRect(120, 480, 1575, 255), optFont, kDonkerRood, kLichtGeel);
    chkGeluid->setChecked(true);
    cmdInstellen = makeButton(fraInstellen, "cmdInstellen", QStringLiteral("Sluiten"), twRect(1320, 840, 1095, 495),
                              arial156, kGroen);
    connect(cmdInstellen, &QPushButton::clicked, this, &frmTarvik::cmdInstellen_Click);

    // The music choice.
    fraMuziek = makeFrame(this, "fraMuziek", QStringLiteral(" Kies de muziek :"), twRect(240, 3840, 2295, 3495),
                          Look::font(QStringLiteral("Arial"), 12, true), kLichtGeel, kNavy);
    const QFont msSans = Look::font(QStringLiteral("MS Sans Serif"), 12);
    struct MuziekKnop {
        int index, top, width;
        const char *caption, *tag;
    };
    // In the order on the screen, not of index: button 6 stands above button 5. The tag is a
    // separate number, so button 3 carries tag "7"; do not use one for the other.
    const MuziekKnop knoppen[7] = {
        {0, 360, 1935, "even dansen ?", "5"},   {1, 720, 1815, "Iers deuntje 1", "1"},
        {2, 1080, 1935, "kleine symfonie", "2"}, {3, 1440, 1815, "Iers deuntje 2", "7"},
        {4, 1800, 1815, "piano-muziek", "4"},   {6, 2160, 1815, "regendansje", "6"},
        {5, 2520, 1815, "Iers deuntje 3", "3"},
    };
    for (const MuziekKnop &m : knoppen) {
        auto *o = makeOption<QRadioButton>(fraMuziek, QStringLiteral("optMuziek%1").arg(m.index),
                                           QString::fromUtf8(m.caption), twRect(120, m.top, m.width, 345), msSans,
                                           QColor(0, 0, 0), kLichtGeel);
        o->setProperty("Tag", QString::fromLatin1(m.tag));
        o->setAutoExclusive(true);
        // A copy for the lambda, since m refers to a local table that no longer exists when the
        // button is clicked.
        const int idx = m.index;
        // The signal is clicked and not toggled, so checking a button from code with setChecked
        // does not run the handler.
        connect(o, &QRadioButton::clicked, this, [this, idx] { optMuziek_Click(idx); });
        optMuziek[m.index] = o;
    }
    cmdMuziekKeuze = makeButton(fraMuziek, "cmdMuziekKeuze", QStringLiteral("O.K."), twRect(720, 3000, 855, 375), msSans,
                                QColor(224, 224, 224));
    connect(cmdMuziekKeuze, &QPushButton::clicked, this, &frmTarvik::cmdMuziekKeuze_Click);

    // Each raise puts a frame in front of all its siblings, so the later in this list wins:
    // fraMuziek ends up over the settings frames, which it overlaps from 960 to 2535 across.
    // Raising does not show a hidden frame.
    for (QWidget *f : {static_cast<QWidget *>(fraInstellen2), static_cast<QWidget *>(fraInstellen3),
                       static_cast<QWidget *>(fraInstellen), static_cast<QWidget *>(fraMuziek),
                       static_cast<QWidget *>(fraAntwoord)})
        f->raise();
}

// Fills the twelve places set by set. Set 1, face 3 goes to 1 * 6 + 3 - 1 = 8 and comes from
// tarviksteen3C.jpg.
void frmTarvik::loadFacePictures() {
    for (int set = 0; set < 2; ++set)
        for (int face = 1; face <= 6; ++face)
            facePictures[set * 6 + face - 1] = loadPicture(
                AppPaths::inProgram(QStringLiteral("Beeld"),
                                    QStringLiteral("tarviksteen%1%2.jpg").arg(face).arg(set == 0 ? 'B' : 'C')));
}

// The dice above the columns use set B, those beside the rows set C: die 2 with face 6 gives index
// 5, die 7 with face 3 gives 8. face must be 1 to 6, so a waardeSteen that is still 0 must not be
// passed. The reference is valid as long as the board lives.
const QPixmap &frmTarvik::facePicture(int die, int face) const {
    return facePictures[(die < 5 ? 0 : 6) + face - 1];
}

// Needs fotoNummer to be drawn first; number 3 loads pup3.jpg from the Beeld folder.
void frmTarvik::showRewardPicture() {
    img01->setPicture(loadPicture(AppPaths::programFolder() + QStringLiteral("/Beeld/pup") +
                                  QString::number(fotoNummer) + QStringLiteral(".jpg")));
}

void frmTarvik::Form_Load() {
    titelTekst = Tabel::beginTitel();
    // Comes before the draw on the next line, so that the picture number is taken from the newly
    // seeded sequence.
    VbRandom::Randomize();
    fotoNummer = Tabel::trek(VbRandom::Rnd(), 14);
    showRewardPicture();
    img01->show();
    txtAnimGif = QStringLiteral("Beeld/tarviksteen.gif");
    {
        // A copy, because LaadAnimGif takes the path by reference and txtAnimGif is a public field
        // that could change during the call.
        const QString pad = txtAnimGif;
        LaadAnimGif(pad, imgAnimGif);
    }
    // Each counter is reset together with its label; the labels do not follow the numbers by
    // themselves.
    aantalGemaakt = 0;
    setCaption(lblMaxScore, QStringLiteral("0"));
    punten = 0;
    setCaption(lblScore, QStringLiteral("0"));
    if (opt1->isChecked())
        lblOperand->setText(QStringLiteral("+"));
    else if (opt2->isChecked())
        lblOperand->setText(QStringLiteral("x"));
    // Copies the sign so that the board and the answer frame show the same one.
    lblOperand2->setText(lblOperand->text());
    lblOperand->show();
    // Clears the table and shows the sixes, so the face pictures must be loaded by now.
    NieuwSpel();
    geluidGoed = Geluid::LaadGeluid(QStringLiteral("goed.wav"));
    geluidFout = Geluid::LaadGeluid(QStringLiteral("fout.wav"));
    if (opt1->isChecked())
        soortOef = 1;
    if (opt2->isChecked())
        soortOef = 2;
    // Stored as text, not as a number; code that counts with it has to convert it.
    if (opt3->isChecked())
        txtAantalOef = QStringLiteral("10");
    else if (opt4->isChecked())
        txtAantalOef = QStringLiteral("20");
    else if (opt5->isChecked())
        txtAantalOef = QStringLiteral("30");
    else if (opt6->isChecked())
        txtAantalOef = QStringLiteral("50");
    tmrTijd->setEnabled(false);
    // Called during a roll, this also ends the roll: tmrTijd and the eleven dice timers are off
    // afterwards.
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
}

// Hides the score labels but leaves punten and aantalGemaakt alone; zeroing those is up to the
// caller, as Form_Load does.
void frmTarvik::NieuwSpel() {
    lbl1->hide();
    lbl2->hide();
    lblScore->hide();
    lblMaxScore->hide();
    // Before cmdOpnieuw is hidden: WisBord gives the focus to cmdRollen, whereas hiding a button
    // that has the focus makes Qt pick the next widget.
    WisBord();
    cmdOpnieuw->hide();
    cmdOpnieuw->setEnabled(false);
}

// Clears the table, the answer box and the dice pictures only. The counters, the score labels and
// waardeSteen keep their values.
void frmTarvik::WisBord() {
    imgControle->hide();
    fraAntwoord->hide();
    txtAntwoord->clear();
    lblOpdracht->hide();
    // txtOplossing runs parallel to cmdAntwoord, so cell and solution are wiped under the same
    // index.
    for (int k = 0; k < 30; ++k) {
        cmdAntwoord[k]->setEnabled(false);
        Look::setBackColor(cmdAntwoord[k], kGrijs);
        cmdAntwoord[k]->setText(QStringLiteral("?"));
        txtOplossing[k].clear();
    }
    for (int i = 0; i < 11; ++i) {
        // Only the picture goes back to six; the rolled value in waardeSteen stays.
        imgTarviksteen[i]->setPicture(facePicture(i, 6));
        imgTarviksteen[i]->setAccessibleDescription(QStringLiteral("6 ogen"));
    }
    cmdRollen->show();
    // Enabled before it gets the focus, because Qt gives no keyboard focus to a disabled widget.
    cmdRollen->setEnabled(true);
    // The keyboard's focus follows the game: "Rol ze !", the lit cell, the answer box.
    cmdRollen->setFocus();
}

// The result is stored back, so each tick goes on from the last position instead of from the start
// text.
void frmTarvik::tmrTitel_Timer() {
    titelTekst = Tabel::roteer(titelTekst);
    setWindowTitle(titelTekst);
}

void frmTarvik::mousePressEvent(QMouseEvent *e) {
    // A press that a child ignores travels up to the form as well, so the position is checked:
    // only a left press where no visible child lies counts as a click on the form.
    if (e->button() == Qt::LeftButton && childAt(e->position().toPoint()) == nullptr)
        Form_Click();
    QWidget::mousePressEvent(e);
}

void frmTarvik::closeEvent(QCloseEvent *e) {
    // The board has no close box; a close request from the desktop takes the closing icon's way out.
    if (property("unloading").toBool()) {
        // The property is the sign that the board is really being unloaded; it must be set before
        // the close, or the request goes round through imgSluiten_Click again.
        e->accept();
        return;
    }
    // Refused here, so this request by itself leaves the window open; what follows is up to the
    // closing handler.
    e->ignore();
    imgSluiten_Click();
}
