#include "forms/progress/progressmap.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <array>

#include "core/speech/spokentext.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/look.h"
#include "platform/session.h"
#include "store/playersettings.h"
#include "store/progressstore.h"

using Progress::Fact;
using Progress::FactState;

namespace {
// The window's background: white, so that the light grey of the new sums stands out.
const QColor kPaper(255, 255, 255);

// One cell of a grid, and the dice along its edges, are this many twips square.
constexpr int kCell = 600;

// A die face of 1 to 6 pips in rect: white with navy pips along the top (the column dice), red
// with white pips down the side (the row dice), as the board's two sets of dice.
void drawDie(QPainter &p, const QRectF &rect, int face, bool column) {
    const QColor body = column ? QColor(255, 255, 255) : QColor(220, 30, 30);
    const QColor pip = column ? QColor(16, 32, 110) : QColor(255, 255, 255);
    const double side = std::min(rect.width(), rect.height());
    const QRectF die(rect.center().x() - side / 2, rect.center().y() - side / 2, side, side);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(90, 90, 90), std::max(1.0, side / 28)));
    p.setBrush(body);
    p.drawRoundedRect(die, side / 6, side / 6);
    // The pips on a 3 x 3 raster: which of its points each face uses.
    static constexpr std::array<std::array<bool, 9>, 6> pips{{
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {0, 0, 1, 0, 0, 0, 1, 0, 0},
        {0, 0, 1, 0, 1, 0, 1, 0, 0},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    }};
    p.setPen(Qt::NoPen);
    p.setBrush(pip);
    const double step = side / 4, radius = side / 10;
    for (int i = 0; i < 9; ++i)
        if (pips[face - 1][i])
            p.drawEllipse(QPointF(die.left() + step * (1 + i % 3), die.top() + step * (1 + i / 3)), radius,
                          radius);
    p.restore();
}

// A grid's header: a die face for each section instead of its number (which stays the
// section's text for a screen reader).
class DieHeader : public QHeaderView {
  public:
    DieHeader(Qt::Orientation orientation, int margin, QWidget *parent)
        : QHeaderView(orientation, parent), m_margin(margin) {}

  protected:
    void paintSection(QPainter *p, const QRect &rect, int logicalIndex) const override {
        p->fillRect(rect, kPaper);
        drawDie(*p, QRectF(rect).adjusted(m_margin, m_margin, -m_margin, -m_margin), logicalIndex + 1,
                orientation() == Qt::Horizontal);
    }

  private:
    int m_margin;
};

// The item data role that holds a cell's state (a FactState as int).
constexpr int kStateRole = Qt::UserRole + 1;

// The mark of a state, in `box`, so that the state does not hang on its colour alone (about one
// boy in twelve cannot tell the red from the green, and in grey they are the same): an empty ring
// for new, a triangle for practise, a half-filled ring for nearly and a tick for known.
void drawStateMark(QPainter &p, const QRectF &box, FactState state, const QColor &colour) {
    const double side = std::min(box.width(), box.height());
    const QRectF r(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
    const double line = std::max(1.0, side / 7);
    const QRectF ring = r.adjusted(line / 2, line / 2, -line / 2, -line / 2);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (state) {
    case FactState::New:
        p.drawEllipse(ring);
        break;
    case FactState::Practise: {
        p.setBrush(colour);
        const QPointF corners[] = {{ring.center().x(), ring.top()}, ring.bottomRight(), ring.bottomLeft()};
        p.drawPolygon(corners, 3);
        break;
    }
    case FactState::Nearly:
        p.drawEllipse(ring);
        p.setBrush(colour);
        p.drawPie(ring, 90 * 16, 180 * 16); // the left half filled
        break;
    case FactState::Known: {
        const QPointF tick[] = {{ring.left(), ring.top() + ring.height() * 0.55},
                                {ring.left() + ring.width() * 0.38, ring.bottom()},
                                {ring.right(), ring.top()}};
        p.drawPolyline(tick, 3);
        break;
    }
    }
    p.restore();
}

// A cell: a tile in its state's colour with its number and the state's mark in the top right
// corner, and the navy focus frame of the board's controls on the cell the keyboard is on.
class FactDelegate : public QStyledItemDelegate {
  public:
    FactDelegate(const Look &look, QObject *parent) : QStyledItemDelegate(parent), m_look(look) {}

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        const int gap = m_look.px(2);
        const QRect tile = option.rect.adjusted(gap, gap, -gap, -gap);
        p->save();
        p->setRenderHint(QPainter::Antialiasing);
        // A thin dark edge keeps the light tiles apart from the paper.
        p->setPen(QPen(QColor(0, 0, 0, 60), m_look.px(1)));
        p->setBrush(index.data(Qt::BackgroundRole).value<QBrush>().color());
        const double round = m_look.px(4);
        p->drawRoundedRect(tile, round, round);
        const QColor fore = index.data(Qt::ForegroundRole).value<QBrush>().color();
        p->setPen(fore);
        p->setFont(option.font);
        p->drawText(tile, Qt::AlignCenter, index.data(Qt::DisplayRole).toString());
        const QVariant state = index.data(kStateRole);
        if (state.isValid()) {
            // Clear of the number, which is centred.
            const double mark = tile.height() * 0.22, in = tile.height() * 0.06;
            drawStateMark(*p, QRectF(tile.right() + 1 - in - mark, tile.top() + in, mark, mark),
                          FactState(state.toInt()), fore);
        }
        if (option.state & QStyle::State_HasFocus) {
            // Navy, with a white line inside it that shows on the dark tiles too.
            const int frame = m_look.focusFrame(), inner = m_look.px(1);
            p->setBrush(Qt::NoBrush);
            p->setPen(QPen(Controls::kNavy, frame));
            p->drawRoundedRect(QRectF(tile).adjusted(frame / 2.0, frame / 2.0, -frame / 2.0, -frame / 2.0),
                               round, round);
            p->setPen(QPen(Qt::white, inner));
            const double in = frame + inner / 2.0;
            p->drawRoundedRect(QRectF(tile).adjusted(in, in, -in, -in), round / 2, round / 2);
        }
        p->restore();
    }

  private:
    const Look m_look;
};

// The answer of a fact: its sum or product.
int answerOf(const Fact &fact) {
    return fact.kind == 'x' ? fact.a * fact.b : fact.a + fact.b;
}

// "Je kent al 17 van de 36 plussommen.", for a child to read.
QString countLine(int known, int total, char kind) {
    const bool times = kind == 'x';
    QString line;
    if (known == 0 && times)
        //: Under the map of sums; %1 is how many there are (36).
        line = ProgressMap::tr("Je kent nog geen van de %1 maalsommen.");
    else if (known == 0)
        //: Under the map of sums; %1 is how many there are (36).
        line = ProgressMap::tr("Je kent nog geen van de %1 plussommen.");
    else if (known == total && times)
        //: Under the map of sums; %1 is how many there are (36).
        line = ProgressMap::tr("Je kent alle %1 maalsommen!");
    else if (known == total)
        //: Under the map of sums; %1 is how many there are (36).
        line = ProgressMap::tr("Je kent alle %1 plussommen!");
    else if (times)
        //: Under the map of sums; %1 is how many the child knows, %2 how many there are (36).
        return ProgressMap::tr("Je kent al %1 van de %2 maalsommen.").arg(known).arg(total);
    else
        //: Under the map of sums; %1 is how many the child knows, %2 how many there are (36).
        return ProgressMap::tr("Je kent al %1 van de %2 plussommen.").arg(known).arg(total);
    return line.arg(total);
}

// A chip of the colour key: the state's colour and word, with its mark before the word.
class LegendChip : public QLabel {
  public:
    LegendChip(FactState state, const QString &word, QWidget *parent)
        : QLabel(word, parent), m_state(state) {}

  protected:
    void resizeEvent(QResizeEvent *e) override {
        const int mark = height() / 2;
        setContentsMargins(mark + mark / 2, 0, 0, 0);
        QLabel::resizeEvent(e);
    }
    void paintEvent(QPaintEvent *e) override {
        QLabel::paintEvent(e);
        QPainter p(this);
        const double mark = height() / 2.0;
        drawStateMark(p, QRectF(mark / 2, (height() - mark) / 2, mark, mark), m_state,
                      palette().color(QPalette::WindowText));
    }

  private:
    const FactState m_state;
};

// A plain background and text colour.
void paintWith(QLabel *label, const QColor &back, const QColor &fore) {
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, back);
    p.setColor(QPalette::WindowText, fore);
    label->setPalette(p);
}
} // namespace

QColor ProgressMap::stateColour(FactState state) {
    switch (state) {
    case FactState::New:
        return QColor(0xdd, 0xdd, 0xdd); // light grey
    case FactState::Practise:
        return QColor(0xc6, 0x28, 0x28); // red
    case FactState::Nearly:
        return QColor(0xff, 0xa7, 0x26); // orange
    case FactState::Known:
        return QColor(0x2e, 0x7d, 0x32); // green
    }
    return {};
}

QColor ProgressMap::numberColour(FactState state) {
    // Black on the light tiles, white on the dark ones: at least 5 to 1 in contrast on each.
    return state == FactState::Practise || state == FactState::Known ? QColor(255, 255, 255)
                                                                     : QColor(0, 0, 0);
}

ProgressMap::ProgressMap(Session &session, PlayerSettings &settings, AnswerSource &store, QWidget *parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      m_session(session), m_settings(settings), m_store(store) {
    const Look &look = session.look;
    setObjectName(QStringLiteral("ProgressMap"));
    //: The child's map of what it knows; the window's title.
    setWindowTitle(tr("Wat kan ik al?"));
    setAccessibleName(windowTitle());
    Controls::fillBackground(this, kPaper);
    setFixedSize(look.tw(9960), look.tw(7980));

    const QFont heading = look.font(QStringLiteral("Arial"), 15.6, true);
    const QFont text = look.font(QStringLiteral("Arial"), 12, true);
    //: The heading above the grid of sums (addition) for a child; also the grid's name.
    QLabel *plusHeading = Controls::makeLabel(look, this, "plusHeading", tr("Plussommen"),
                                              look.twRect(480, 240, 4200, 420), heading, Controls::kNavy);
    //: The heading above the grid of products (multiplication) for a child; also the grid's name.
    QLabel *timesHeading = Controls::makeLabel(look, this, "timesHeading", tr("Maalsommen"),
                                               look.twRect(5280, 240, 4200, 420), heading, Controls::kNavy);
    plusGrid = makeGrid('+', "plusGrid", 480);
    timesGrid = makeGrid('x', "timesGrid", 5280);
    plusHeading->setBuddy(plusGrid);
    timesHeading->setBuddy(timesGrid);

    plusCount = Controls::makeLabel(look, this, "plusCount", QString(), look.twRect(480, 5040, 4200, 720),
                                    text, Qt::black);
    timesCount = Controls::makeLabel(look, this, "timesCount", QString(), look.twRect(5280, 5040, 4200, 720),
                                     text, Qt::black);
    for (QLabel *count : {plusCount, timesCount})
        count->setWordWrap(true);

    // What the colours mean, in the words a screen reader says for the cells.
    // The object names stay the Dutch words whatever the language.
    const struct {
        FactState state;
        const char *name;
        const char *meaning;
    } legend[] = {
        {FactState::New, "legend-nieuw", QT_TR_NOOP("Kleur van de sommen die je nog niet gedaan hebt")},
        {FactState::Practise, "legend-oefenen", QT_TR_NOOP("Kleur van de sommen die je nog moet oefenen")},
        {FactState::Nearly, "legend-bijna", QT_TR_NOOP("Kleur van de sommen die je bijna kent")},
        {FactState::Known, "legend-goed", QT_TR_NOOP("Kleur van de sommen die je al goed kent")},
    };
    for (int i = 0; i < 4; ++i) {
        const QString word = Progress::stateWord(legend[i].state);
        auto *chip = new LegendChip(legend[i].state, word, this);
        chip->setObjectName(QString::fromLatin1(legend[i].name));
        chip->setGeometry(look.twRect(480 + 1680 * i, 5880, 1560, 420));
        chip->setFont(text);
        chip->setAlignment(Qt::AlignCenter);
        paintWith(chip, stateColour(legend[i].state), numberColour(legend[i].state));
        chip->setAccessibleDescription(tr(legend[i].meaning));
    }

    practiceBox = Controls::makeOption<QCheckBox>(
        look, this, QStringLiteral("practiceBox"), tr("Oefen wat nog moeilijk is"),
        look.twRect(480, 6480, 7000, 420), look.font(QStringLiteral("Arial"), 13.8, true), Qt::black, kPaper);
    practiceBox->setAccessibleDescription(tr("De sommen die je nog moet oefenen komen dan vaker"));
    practiceBox->setToolTip(practiceBox->accessibleDescription());
    connect(practiceBox, &QCheckBox::toggled, this, &ProgressMap::practiceToggled);

    const QFont buttonFont = look.font(QStringLiteral("Arial"), 13.8);
    grownUpsButton =
        //: The button on to the view for parents and teachers; the same words as that view's title.
        Controls::makeButton(look, this, "grownUpsButton", tr("Voor ouders en leerkrachten"),
                             look.twRect(480, 7080, 4200, 585), buttonFont, Controls::kLightYellow);
    connect(grownUpsButton, &QPushButton::clicked, this, &ProgressMap::grownUpsWanted);
    //: Closes the window; a small button.
    closeButton = Controls::makeButton(look, this, "closeButton", tr("Sluiten"),
                                       look.twRect(8160, 7080, 1320, 585), buttonFont, QColor(192, 255, 255));
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);

    setTabOrder(plusGrid, timesGrid);
    setTabOrder(timesGrid, practiceBox);
    setTabOrder(practiceBox, grownUpsButton);
    setTabOrder(grownUpsButton, closeButton);
    plusGrid->setFocus();

    // No taskbar entry: a minimised map could not be found again.
    LastWindow::keepOnScreen(this);
}

ProgressMap::~ProgressMap() = default;

QTableWidget *ProgressMap::makeGrid(char kind, const char *name, int left) {
    const Look &look = m_session.look;
    const int cell = look.tw(kCell);
    auto *grid = new QTableWidget(6, 6, this);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setAccessibleName(kind == 'x' ? tr("Maalsommen") : tr("Plussommen"));
    //: For a screen reader: the arrow keys move from sum to sum in the grid.
    grid->setAccessibleDescription(tr("Ga met de pijltjes langs de sommen"));
    grid->setGeometry(look.tw(left), look.tw(720), 7 * cell, 7 * cell);
    grid->setFrameShape(QFrame::NoFrame);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid; the arrows go from cell to cell.
    grid->setTabKeyNavigation(false);
    grid->setShowGrid(false);
    grid->setCornerButtonEnabled(false);
    grid->setFont(look.font(QStringLiteral("Arial"), 14.4, true));
    grid->setItemDelegate(new FactDelegate(look, grid));
    {
        QPalette p = grid->palette();
        p.setColor(QPalette::Base, kPaper);
        p.setColor(QPalette::Window, kPaper);
        grid->setPalette(p);
    }
    const int margin = look.px(4);
    grid->setHorizontalHeader(new DieHeader(Qt::Horizontal, margin, grid));
    grid->setVerticalHeader(new DieHeader(Qt::Vertical, margin, grid));
    for (QHeaderView *header : {grid->horizontalHeader(), grid->verticalHeader()}) {
        header->setMinimumSectionSize(1);
        header->setDefaultSectionSize(cell);
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setSectionsClickable(false);
        header->setHighlightSections(false);
    }
    grid->horizontalHeader()->setFixedHeight(cell);
    grid->verticalHeader()->setFixedWidth(cell);
    QStringList faces;
    for (int face = 1; face <= 6; ++face)
        faces << QString::number(face);
    grid->setHorizontalHeaderLabels(faces);
    grid->setVerticalHeaderLabels(faces);

    // The operator in the corner, as on the board.
    // Over the corner button, which the grid does not use.
    auto *sign = new QLabel(QString(QLatin1Char(kind)), grid);
    sign->setObjectName(QString::fromLatin1(name) + QStringLiteral("Sign"));
    sign->setGeometry(0, 0, cell, cell);
    sign->setFont(look.font(QStringLiteral("Arial"), 24, true));
    sign->setAlignment(Qt::AlignCenter);
    paintWith(sign, kPaper, Controls::kDarkRed);
    sign->setAccessibleName(Spoken::operatorWord(kind));

    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const Fact fact{kind, column + 1, row + 1};
            auto *item = new QTableWidgetItem(QString::number(answerOf(fact)));
            item->setFlags(Qt::ItemIsEnabled);
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::AccessibleTextRole, fact.text());
            item->setToolTip(fact.text() + QStringLiteral(" = ") + QString::number(answerOf(fact)));
            grid->setItem(row, column, item);
        }
    grid->setCurrentCell(0, 0);
    // The cell the keyboard moves to, in words: "drie plus vier: goed".
    connect(grid, &QTableWidget::currentCellChanged, this, [this, grid, kind](int row, int column) {
        if (!grid->hasFocus() || row < 0 || column < 0)
            return;
        const QString word = grid->item(row, column)->data(Qt::AccessibleDescriptionRole).toString();
        Q_EMIT speak(Spoken::mapCell(kind, column + 1, row + 1, word));
    });
    return grid;
}

void ProgressMap::fillGrid(QTableWidget *grid, char kind, const Progress::FactStates &states) {
    int known = 0;
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 6; ++column) {
            const FactState state = states.state(Fact{kind, column + 1, row + 1});
            QTableWidgetItem *item = grid->item(row, column);
            item->setBackground(stateColour(state));
            item->setForeground(numberColour(state));
            item->setData(Qt::AccessibleDescriptionRole, Progress::stateWord(state));
            item->setData(kStateRole, int(state));
            known += state == FactState::Known;
        }
    (kind == 'x' ? timesCount : plusCount)->setText(countLine(known, 36, kind));
}

void ProgressMap::refresh() {
    Progress::FactStates states(m_settings.timeLimitMs());
    states.setHistory(m_store.lastAnswers(m_settings.playerName()));
    fillGrid(plusGrid, '+', states);
    fillGrid(timesGrid, 'x', states);
    const QSignalBlocker quiet(practiceBox);
    practiceBox->setChecked(m_settings.focus());
}

void ProgressMap::openOrRaise() {
    if (isVisible()) {
        refresh();
    } else {
        // Centred on the screen the first time; where the player left it after that.
        if (!testAttribute(Qt::WA_Moved))
            if (QScreen *s = QGuiApplication::primaryScreen())
                move(s->availableGeometry().center() - rect().center());
        plusGrid->setFocus();
    }
    LastWindow::showInFront(this);
}

void ProgressMap::showEvent(QShowEvent *e) {
    refresh();
    Form::showEvent(e);
}

void ProgressMap::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    Form::keyPressEvent(e);
}

void ProgressMap::practiceToggled(bool on) {
    // Not kept: the box goes back to what the game does (the application tells the player why).
    if (!m_settings.setFocus(on)) {
        const QSignalBlocker quiet(practiceBox);
        practiceBox->setChecked(m_settings.focus());
    }
}
