#include "forms/scores/frmscores1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStyledItemDelegate>
#include <algorithm>

#include "core/algemeen.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/look.h"

namespace {
// Rows a tenth of the list's inner height, so all ten lines show in the list's fixed size
// (the list cannot be scrolled). The rows stay at least as high as the font's ink.
class TenRows : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        QSize s = QStyledItemDelegate::sizeHint(option, index);
        const auto *list = qobject_cast<const QListWidget *>(parent());
        const int inner = list->height() - 2 * list->frameWidth();
        const int ink = option.fontMetrics.ascent() + option.fontMetrics.descent() / 2;
        s.setHeight(std::max(std::min(s.height(), inner / 10), ink));
        return s;
    }
};

} // namespace

void frmScores1::showCentred() {
    if (!isVisible()) {
        QScreen *s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s)
            move(s->availableGeometry().center() - rect().center());
    }
    LastWindow::showInFront(this);
}

frmScores1::frmScores1(const TopTable &table, const Look &look, QWidget *parent) : Form(parent), top(table) {
    setObjectName(QStringLiteral("frmScores1"));
    // Fixed tool window without minimise, maximise or close button; tool windows stay off the taskbar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(look.tw(6432), look.tw(4296));
    Controls::fillBackground(this, Controls::kFormGrey);

    // The list sits in a disabled box: clicking or scrolling it does nothing.
    picDisabled = new QWidget(this);
    picDisabled->setObjectName(QStringLiteral("picDisabled"));
    picDisabled->setGeometry(look.twRect(240, 600, 5895, 2775));
    picDisabled->setEnabled(false);

    lstScores = new QListWidget(picDisabled);
    lstScores->setObjectName(QStringLiteral("lstScores"));
    lstScores->setGeometry(look.twRect(0, 0, 5895, 2532));
    QFont mono = look.font(QStringLiteral("Courier New"), 12, true);
    mono.setStyleHint(QFont::TypeWriter);
    mono.setFixedPitch(true);
    lstScores->setFont(mono);
    lstScores->setStyleSheet(QStringLiteral("QListWidget { background-color: #ffffc0; color: #0000c0; }"));
    lstScores->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstScores->setItemDelegate(new TenRows(lstScores));
    //: Spoken name of the box around the list of the ten best scores.
    picDisabled->setAccessibleName(tr("DE TOP 10"));
    lstScores->setAccessibleName(tr("De 10 hoogste scores"));
    //: Spoken description of the list's columns: the players, S the score, N the level (the kind
    //: of exercise). Use the same letters as the column headings.
    lstScores->setAccessibleDescription(tr("Gebruikers, S = Score, N = Niveau"));

    const QColor navy(0, 0, 128), black(0, 0, 0);
    const QFont heading = look.font(QStringLiteral("Arial"), 15.6, false, true);
    const QFont legend = look.font(QStringLiteral("Arial"), 12, true);
    //: Heading of the column of players' names.
    Label3 = Controls::makeLabel(look, this, "Label3", tr("Gebruikers :"), look.twRect(600, 120, 1935, 375),
                                 heading, navy);
    Label5 = Controls::makeLabel(look, this, "Label5",
                                 //: Heading of the score column: one letter, the first of "Score".
                                 tr("S"), look.twRect(4800, 120, 255, 375), heading, navy);
    Label6 = Controls::makeLabel(look, this, "Label6",
                                 //: Heading of the level column (the kind of exercise): one letter, the
                                 //: first of "Niveau".
                                 tr("N"), look.twRect(5520, 120, 495, 375), heading, navy);
    //: The legend of the score column's letter.
    Label2 = Controls::makeLabel(look, this, "Label2", tr("S = Score"), look.twRect(360, 3480, 2055, 375),
                                 legend, black);
    //: The legend of the level column's letter.
    Label4 = Controls::makeLabel(look, this, "Label4", tr("N = Niveau"), look.twRect(360, 3840, 2775, 375),
                                 legend, black);

    //: The button that closes the top 10.
    cmdSluiten = new QPushButton(tr("Sluiten"), this);
    cmdSluiten->setObjectName(QStringLiteral("cmdSluiten"));
    cmdSluiten->setGeometry(look.twRect(3240, 3600, 1455, 585));
    cmdSluiten->setFont(look.font(QStringLiteral("Arial"), 18));
    look.setBackColor(cmdSluiten, QColor(192, 255, 255));
    look.setForeColor(cmdSluiten, black);
    cmdSluiten->setDefault(true);
    cmdSluiten->setFocus();
    connect(cmdSluiten, &QPushButton::clicked, this, &frmScores1::cmdSluiten_Click);

    // With no taskbar entry, a minimised top 10 could not be found again.
    LastWindow::keepOnScreen(this);
}

void frmScores1::Form_Load() {
    //: Title of the top 10; %1 is the program's name.
    setWindowTitle(tr("  %1  -  DE TOP 10.").arg(Algemeen::appTitle()));
    ToonScores();
}

void frmScores1::ToonScores() {
    lstScores->clear();
    for (int i = 1; i <= 10; ++i)
        lstScores->addItem(ScoreFile::line(i, top));
}

void frmScores1::showTable(const TopTable &table) {
    top = table;
    ToonScores();
}

void frmScores1::cmdSluiten_Click() {
    // The farewell shows before this window goes, so one stays on screen throughout.
    Q_EMIT closed();
    unload();
}

void frmScores1::keyPressEvent(QKeyEvent *e) {
    // The default button: Enter anywhere in the window presses it.
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        cmdSluiten->click();
        return;
    }
    QWidget::keyPressEvent(e);
}

void frmScores1::closeEvent(QCloseEvent *e) {
    // No close box of its own: the desktop's close button (a spontaneous request) leaves the
    // window as "Sluiten" does; the program itself closes it only by unloading.
    if (refuseClose(e) && e->spontaneous())
        cmdSluiten_Click();
}
