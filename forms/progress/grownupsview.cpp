#include "forms/progress/grownupsview.h"

#include "forms/progress/daychart.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "core/language.h"
#include "platform/diagnostics.h"
#include "platform/dialogs.h"
#include "platform/formcontrols.h"
#include "platform/session.h"
#include "store/classstatus.h"

namespace {
const QColor kRightColour(0, 128, 0);
const QColor kTimeColour(0, 0, 192);

// The dates and decimals in the chosen language's way, and in the Dutch way for any language
// the program has no texts for.
QLocale shownLocale() {
    const QString code = Language::current();
    return code == QLatin1String("nl") ? Language::locale(code) : QLocale();
}

QString seconds(qint64 ms) {
    return shownLocale().toString(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
}

// "3 x 4: 3 van 5 fout, 6,2 s"
QString hardLine(const AnswerSource::HardFact &h) {
    //: A line of the hardest sums: %1 the sum ("3 x 4"), %2 how many answers were wrong, %3 how
    //: many answers there were, %4 the median time ("6,2 s").
    return GrownUpsView::tr("%1: %2 van %3 fout, %4")
        .arg(h.fact.text())
        .arg(h.wrong)
        .arg(h.answers)
        .arg(seconds(h.medianMs));
}

// A file name for the player's answers: the letters and digits of the name, a dash for each run of
// anything else, so that no name leads the save dialog into another folder.
QString csvName(const QString &player) {
    QString name;
    for (const QChar c : player) {
        if (c.isLetterOrNumber())
            name += c;
        else if (!name.isEmpty() && !name.endsWith(QLatin1Char('-')))
            name += QLatin1Char('-');
    }
    name.truncate(40);
    while (name.endsWith(QLatin1Char('-')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("speler");
    return QStringLiteral("tarvik-") + name + QStringLiteral(".csv");
}

// True when `path` is the store's own file or one that SQLite keeps beside it.
bool isStoreFile(const QString &path, const QString &storeFile) {
    const QFileInfo chosen(path);
    const QString target = chosen.exists() ? chosen.canonicalFilePath() : chosen.absoluteFilePath();
    for (const char *suffix : {"", "-wal", "-shm", "-journal"}) {
        const QFileInfo store(storeFile + QLatin1String(suffix));
        if (target == (store.exists() ? store.canonicalFilePath() : store.absoluteFilePath()))
            return true;
    }
    return false;
}

// The middle of a local day, where its point stands on the date axis.
} // namespace

GrownUpsView::GrownUpsView(Session &session, AnswerSource &store, const ClassStatus *status, QWidget *parent)
    : Form(parent, Qt::Window), m_session(session), m_store(store), m_status(status), m_look(session.look) {
    setObjectName(QStringLiteral("GrownUpsView"));
    setWindowTitle(tr("Voor ouders en leerkrachten"));
    setAccessibleName(windowTitle());
    Controls::fillBackground(this, Controls::kFormGrey);
    resize(m_look.tw(15000), m_look.tw(9300));
    setMinimumSize(m_look.tw(9000), m_look.tw(6750));

    const QFont text = m_look.font(QStringLiteral("Arial"), 10);
    const QFont heading = m_look.font(QStringLiteral("Arial"), 10, true);
    const QColor navy = Controls::kNavy;
    setFont(text);

    auto label = [&](const char *name, const QString &caption, const QFont &font) {
        return Controls::makeLabel(m_look, this, name, caption, QRect(), font, navy);
    };
    auto list = [&](const char *name, const QString &accessible) {
        auto *l = new QListWidget(this);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(text);
        l->setAccessibleName(accessible);
        l->setFocusPolicy(Qt::StrongFocus);
        return l;
    };

    // The players and their days, on the left.
    //: A list's heading; & marks the Alt key's letter.
    lblPlayers = label("lblPlayers", tr("Spe&lers"), heading);
    lstPlayers = list("lstPlayers", tr("Spelers"));
    lstPlayers->setAccessibleDescription(tr("Kies een speler om zijn of haar sommen te zien"));
    lblPlayers->setBuddy(lstPlayers);
    //: A list's heading; & marks the Alt key's letter.
    lblDays = label("lblDays", tr("Speel&dagen"), heading);
    lstDays = list("lstDays", tr("Speeldagen"));
    lstDays->setAccessibleDescription(
        tr("De dagen waarop de speler speelde, met het aantal sommen, hoeveel goed en de tijd"));
    lblDays->setBuddy(lstDays);

    // The kind of sum, the chart and the hardest facts, on the right.
    optAddition =
        Controls::makeOption<QRadioButton>(m_look, this, QStringLiteral("optAddition"),
                                           //: & marks the Alt key's letter.
                                           tr("&Plussommen (+)"), QRect(), text, navy, Controls::kFormGrey);
    optMultiplication =
        Controls::makeOption<QRadioButton>(m_look, this, QStringLiteral("optMultiplication"),
                                           //: & marks the Alt key's letter.
                                           tr("&Keersommen (x)"), QRect(), text, navy, Controls::kFormGrey);
    //: The radio button's name for a screen reader: addition sums.
    optAddition->setAccessibleName(tr("Plussommen"));
    //: The radio button's name for a screen reader: multiplication sums.
    optMultiplication->setAccessibleName(tr("Keersommen"));
    optAddition->setChecked(true);
    kindGroup = new QButtonGroup(this);
    kindGroup->addButton(optAddition);
    kindGroup->addButton(optMultiplication);

    lblChart = label("lblChart", QString(), heading);
    {
        DayChart::Style style;
        style.locale = shownLocale();
        style.text = text;
        style.small = m_look.font(QStringLiteral("Arial"), 8);
        style.rightColour = kRightColour;
        style.timeColour = kTimeColour;
        style.penWidth = m_look.px(2);
        style.margin = m_look.px(4);
        style.minimumHeight = m_look.tw(3000);
        QString why;
        m_chart = DayChart::make(style, this, &why);
        if (m_chart) {
            chtProgress = m_chart->widget();
        } else {
            // Without the module the view still lists every day's figures; the chart's place
            // says why it is empty.
            qCWarning(Diagnostics::progress, "no chart in the view for grown-ups: %s", qPrintable(why));
            auto *missing = label("chtProgress",
                                  //: "Speeldagen" is the heading of the list of days.
                                  tr("De grafiek kan niet getoond worden. De cijfers "
                                     "van elke dag staan in de lijst Speeldagen."),
                                  text);
            missing->setWordWrap(true);
            missing->setAlignment(Qt::AlignCenter);
            missing->setMinimumHeight(style.minimumHeight);
            chtProgress = missing;
        }
    }
    chtProgress->setAccessibleName(tr("Grafiek: goed en tijd per dag"));
    //: "Speeldagen" is the heading of the list of days.
    chtProgress->setAccessibleDescription(tr("Dezelfde cijfers staan in de lijst Speeldagen"));

    //: A list's heading; & marks the Alt key's letter.
    lblHardest = label("lblHardest", tr("&Moeilijkste sommen van de laatste 30 dagen"), heading);
    lstHardest = list("lstHardest", tr("Moeilijkste sommen van de laatste 30 dagen"));
    lstHardest->setAccessibleDescription(tr("Eerst de vaakst foute, dan de traagste"));
    lblHardest->setBuddy(lstHardest);
    lstHardest->setFixedHeight(lstHardest->fontMetrics().height() * 5 + 2 * lstHardest->frameWidth() +
                               m_look.px(6));

    // What happens to the data, and the buttons, along the bottom.
    const QString server = m_store.classDatabase();
    const QString sentTo = m_status ? m_status->address() : QString();
    QString privacy;
    if (!server.isEmpty())
        //: %1 is the class database's address, host:port/database.
        privacy = tr("Wat TARVIK bijhoudt, staat op deze computer en in de klasdatabase %1. Hier "
                     "staan alle spelers van de klas.")
                      .arg(server);
    else if (!sentTo.isEmpty())
        //: %1 is the class database's address, host:port/database.
        privacy = tr("Wat TARVIK bijhoudt, staat op deze computer en gaat naar de klasdatabase %1. "
                     "Hier staan alleen de spelers van deze computer: de hele klas ziet alleen "
                     "de leerkracht.")
                      .arg(sentTo);
    else
        privacy = tr("Alles wat TARVIK bijhoudt, blijft op deze computer. Er gaat niets naar internet.");
    lblPrivacy = label("lblPrivacy", privacy, text);
    // How the sending to the class database stands, when something waits or is wrong.
    lblStatus = label("lblStatus", QString(), text);
    lblStatus->setWordWrap(true);
    {
        QPalette pal = lblStatus->palette();
        pal.setColor(QPalette::WindowText, QColor(160, 0, 0));
        lblStatus->setPalette(pal);
    }
    if (m_status)
        connect(m_status, &ClassStatus::changed, this, &GrownUpsView::showStatus);
    showStatus();
    lblPrivacy->setWordWrap(true);
    const QColor buttonFace(192, 255, 255);
    //: A button; & marks the Alt key's letter.
    cmdExport =
        Controls::makeButton(m_look, this, "cmdExport", tr("&Bewaar als CSV..."), QRect(), text, buttonFace);
    cmdExport->setAccessibleName(tr("Bewaar als CSV"));
    cmdExport->setAccessibleDescription(tr("Bewaart alle antwoorden van de speler in een bestand"));
    //: A button; & marks the Alt key's letter.
    cmdErase =
        Controls::makeButton(m_look, this, "cmdErase", tr("&Wis deze speler"), QRect(), text, buttonFace);
    cmdErase->setAccessibleName(tr("Wis deze speler"));
    cmdErase->setAccessibleDescription(tr("Wist alles wat TARVIK van de speler heeft bijgehouden"));
    //: Closes the window; & marks the Alt key's letter.
    cmdClose = Controls::makeButton(m_look, this, "cmdClose", tr("&Sluiten"), QRect(), text, buttonFace);
    cmdClose->setAccessibleName(tr("Sluiten"));
    for (QPushButton *b : {cmdExport, cmdErase, cmdClose})
        b->setMinimumHeight(m_look.tw(450));
    chkReadAloud =
        Controls::makeOption<QCheckBox>(m_look, this, QStringLiteral("chkReadAloud"),
                                        //: A switch: the game reads its sums and messages aloud.
                                        tr("&Voorlezen"), QRect(), text, navy, Controls::kFormGrey);
    chkReadAloud->setAccessibleName(tr("Voorlezen"));
    chkReadAloud->setAccessibleDescription(
        tr("TARVIK leest de sommen en de berichten voor, voor kinderen die nog niet lezen"));
    chkReadAloud->setToolTip(chkReadAloud->accessibleDescription());

    const int gap = m_look.px(8);
    auto *left = new QVBoxLayout;
    left->addWidget(lblPlayers);
    left->addWidget(lstPlayers, 1);
    left->addWidget(lblDays);
    left->addWidget(lstDays, 2);
    auto *kinds = new QHBoxLayout;
    kinds->addWidget(optAddition);
    kinds->addWidget(optMultiplication);
    kinds->addStretch(1);
    auto *right = new QVBoxLayout;
    right->addLayout(kinds);
    right->addWidget(lblChart);
    right->addWidget(chtProgress, 1);
    right->addWidget(lblHardest);
    right->addWidget(lstHardest);
    auto *columns = new QHBoxLayout;
    columns->setSpacing(gap * 2);
    columns->addLayout(left, 2);
    columns->addLayout(right, 5);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(lblPrivacy, 1);
    bottom->addWidget(chkReadAloud);
    bottom->addWidget(cmdExport);
    bottom->addWidget(cmdErase);
    bottom->addWidget(cmdClose);
    auto *all = new QVBoxLayout(this);
    all->setContentsMargins(gap * 2, gap * 2, gap * 2, gap * 2);
    all->setSpacing(gap);
    all->addLayout(columns, 1);
    all->addWidget(lblStatus);
    all->addLayout(bottom);

    setTabOrder(lstPlayers, lstDays);
    setTabOrder(lstDays, optAddition);
    setTabOrder(optAddition, optMultiplication);
    setTabOrder(optMultiplication, lstHardest);
    setTabOrder(lstHardest, chkReadAloud);
    setTabOrder(chkReadAloud, cmdExport);
    setTabOrder(cmdExport, cmdErase);
    setTabOrder(cmdErase, cmdClose);

    connect(lstPlayers, &QListWidget::currentRowChanged, this, &GrownUpsView::lstPlayers_Changed);
    connect(optAddition, &QRadioButton::toggled, this, [this] { showPlayer(); });
    connect(chkReadAloud, &QCheckBox::toggled, this, &GrownUpsView::readAloudToggled);
    connect(cmdExport, &QPushButton::clicked, this, &GrownUpsView::cmdExport_Click);
    connect(cmdErase, &QPushButton::clicked, this, &GrownUpsView::cmdErase_Click);
    connect(cmdClose, &QPushButton::clicked, this, &GrownUpsView::cmdClose_Click);
}

GrownUpsView::~GrownUpsView() = default;

void GrownUpsView::showReadAloud(bool on) {
    const QSignalBlocker quiet(chkReadAloud);
    chkReadAloud->setChecked(on);
}

void GrownUpsView::Form_Load() {
    refresh();
    lstPlayers->setFocus();
}

QString GrownUpsView::currentPlayer() const {
    const int row = lstPlayers->currentRow();
    return row >= 0 && row < m_players.size() ? m_players.at(row).name : QString();
}

bool GrownUpsView::choosePlayer(const QString &name) {
    const QString key = AnswerSource::playerKey(name);
    for (int row = 0; row < m_players.size(); ++row) {
        if (AnswerSource::playerKey(m_players.at(row).name) == key) {
            lstPlayers->setCurrentRow(row);
            return true;
        }
    }
    return false;
}

char GrownUpsView::kind() const {
    return optMultiplication->isChecked() ? 'x' : '+';
}

void GrownUpsView::chooseKind(char kind) {
    (kind == 'x' ? optMultiplication : optAddition)->setChecked(true);
}

void GrownUpsView::refresh() {
    const QString was = currentPlayer();
    const int wasRow = lstPlayers->currentRow();
    m_players = m_store.players();
    {
        // The player is shown once, below, even when the row keeps its number.
        const QSignalBlocker quiet(lstPlayers);
        lstPlayers->clear();
        for (const AnswerSource::PlayerDays &p : m_players)
            lstPlayers->addItem(p.name);
        if (m_players.isEmpty() || !choosePlayer(was))
            lstPlayers->setCurrentRow(m_players.isEmpty() ? -1
                                                          : std::clamp(wasRow, 0, int(m_players.size()) - 1));
    }
    lstPlayers_Changed();
}

void GrownUpsView::lstPlayers_Changed() {
    const bool any = !currentPlayer().isEmpty();
    cmdExport->setEnabled(any);
    cmdErase->setEnabled(any);
    showPlayer();
    showHardest();
}

// The days of the player, with the figures of the chosen kind, and the chart of them.
void GrownUpsView::showPlayer() {
    const QString player = currentPlayer();
    const QList<AnswerSource::Day> days =
        player.isEmpty() ? QList<AnswerSource::Day>{} : m_store.days(player, kind());

    lstDays->clear();
    const int row = lstPlayers->currentRow();
    if (row >= 0 && row < m_players.size()) {
        auto figures = days.cbegin();
        const QLocale locale = shownLocale();
        //: How a day is written in the list of days (a QDate format: d day, MMM short month, yyyy year).
        const QString dayFormat = tr("d MMM yyyy");
        // Newest first: the day a grown-up looks for is mostly the last one.
        const QList<QDate> &played = m_players.at(row).days;
        for (auto d = played.crbegin(); d != played.crend(); ++d) {
            const QString date = locale.toString(*d, dayFormat);
            const auto found = std::find_if(figures, days.cend(), [&](const auto &x) { return x.day == *d; });
            QString line;
            if (found == days.cend() && kind() == 'x')
                //: A line of the list of days: %1 the date, on which the player made no sums of this kind.
                line = tr("%1: geen keersommen").arg(date);
            else if (found == days.cend())
                //: A line of the list of days: %1 the date, on which the player made no sums of this kind.
                line = tr("%1: geen plussommen").arg(date);
            else if (found->answers == 1)
                //: A line of the list of days: %1 the date, %2 the number of sums (1), %3 the percentage
                //: right, %4 the median time ("6,2 s").
                line = tr("%1: %2 som, %3 % goed, %4").arg(date).arg(found->answers);
            else
                //: A line of the list of days: %1 the date, %2 the number of sums (2 or more), %3 the
                //: percentage right, %4 the median time ("6,2 s").
                line = tr("%1: %2 sommen, %3 % goed, %4").arg(date).arg(found->answers);
            if (found != days.cend())
                line = line.arg(std::lround(found->shareRight * 100)).arg(seconds(found->medianMs));
            lstDays->addItem(line);
        }
        if (!played.isEmpty())
            lstDays->setCurrentRow(0);
    }

    const bool times = kind() == 'x';
    if (player.isEmpty())
        lblChart->setText(tr("Er zijn nog geen sommen bijgehouden."));
    else if (days.isEmpty() && times)
        //: %1 is the player's name.
        lblChart->setText(tr("%1 heeft nog geen keersommen gemaakt.").arg(player));
    else if (days.isEmpty())
        //: %1 is the player's name.
        lblChart->setText(tr("%1 heeft nog geen plussommen gemaakt.").arg(player));
    else if (times)
        //: The chart's heading; %1 is the player's name.
        lblChart->setText(tr("Goed en tijd per dag, keersommen van %1").arg(player));
    else
        //: The chart's heading; %1 is the player's name.
        lblChart->setText(tr("Goed en tijd per dag, plussommen van %1").arg(player));

    if (m_chart) {
        QList<DayChart::Day> points;
        for (const AnswerSource::Day &d : days)
            points.append(DayChart::Day{d.day, d.shareRight * 100, d.medianMs / 1000.0});
        m_chart->setDays(points);
    }
}

void GrownUpsView::showHardest() {
    lstHardest->clear();
    const QString player = currentPlayer();
    if (player.isEmpty())
        return;
    const QList<AnswerSource::HardFact> hardest = m_store.hardestFacts(player, 5, 30);
    for (const AnswerSource::HardFact &h : hardest)
        lstHardest->addItem(hardLine(h));
    if (hardest.isEmpty())
        lstHardest->addItem(tr("Geen sommen in de laatste 30 dagen."));
    lstHardest->setCurrentRow(0);
}

void GrownUpsView::cmdExport_Click() {
    const QString player = currentPlayer();
    if (player.isEmpty())
        return;
    const QString title = tr("Bewaar als CSV");
    //: The save dialog's filter; "(*.csv)" stays as it is.
    const QString file = m_session.dialogs.saveFileName(title, QDir::home().filePath(csvName(player)),
                                                        tr("CSV-bestanden (*.csv)"));
    if (file.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    if (isStoreFile(file, m_store.file())) {
        m_session.dialogs.msgBox(
            //: %1 is the path of the record of answers itself, which was chosen to save the CSV in.
            tr("In %1 houdt TARVIK alles bij. Dat bestand blijft zoals het is.\r\n"
               "Kies een andere naam voor de CSV.")
                .arg(shown),
            Dialogs::OkOnly | Dialogs::Exclamation, title);
        return;
    }
    if (m_store.exportCsv(player, file)) {
        //: %1 is the player's name, %2 the path of the CSV file.
        m_session.dialogs.msgBox(tr("De antwoorden van %1 staan nu in %2.").arg(player, shown),
                                 Dialogs::OkOnly | Dialogs::Information, title);
        return;
    }
    //: %1 is the player's name, %2 the path of the CSV file.
    m_session.dialogs.msgBox(tr("De antwoorden van %1 konden niet worden bewaard in %2.\r\n"
                                "Kies een andere map of een andere naam.")
                                 .arg(player, shown),
                             Dialogs::OkOnly | Dialogs::Exclamation, title);
}

void GrownUpsView::cmdErase_Click() {
    const QString player = currentPlayer();
    if (player.isEmpty())
        return;
    const QString title = tr("Wis deze speler");
    const int answer = m_session.dialogs.msgBox(
        //: %1 is the player's name (twice).
        tr("Alles wat TARVIK van %1 heeft bijgehouden, wordt gewist: elke som van elke dag.\r\n"
           "De andere spelers en de top 10 blijven zoals ze zijn.\r\n\r\n"
           "Wil je %1 echt wissen?")
            .arg(player),
        Dialogs::YesNo | Dialogs::Exclamation, title);
    if (answer != Dialogs::Yes)
        return;
    const AnswerSource::Erasure erased = m_store.erase(player);
    m_session.dialogs.msgBox(
        erasedText(player, erased),
        Dialogs::OkOnly | (erased.complete() ? Dialogs::Information : Dialogs::Exclamation), title);
    refresh();
    lstPlayers->setFocus();
}

QString GrownUpsView::erasedText(const QString &player, const AnswerSource::Erasure &erased) const {
    using Outcome = AnswerSource::Erasure::Outcome;
    const QString server = m_store.classDatabase();
    QString copies;
    if (erased.brokenCopies == 1)
        //: Added on a line of its own after the message that a player was erased.
        copies = tr("\r\nOok uit 1 beschadigde kopie van het bestand op deze computer.");
    else if (erased.brokenCopies > 1)
        //: Added on a line of its own after the message that a player was erased; %1 is how many
        //: copies, 2 or more.
        copies = tr("\r\nOok uit %1 beschadigde kopie\u00ebn van het bestand op deze computer.")
                     .arg(erased.brokenCopies);
    switch (erased.server) {
    case Outcome::NotAllowed:
        //: %1 is the class database's address, host:port/database.
        return tr("Er is niets gewist. In de klasdatabase %1 mag alleen de leerkracht wissen.").arg(server);
    case Outcome::Failed:
        //: %1 is the class database's address, %2 the player's name.
        return tr("Er is niets gewist. De klasdatabase %1 kon %2 niet wissen; probeer het later "
                  "nog eens.")
            .arg(server, player);
    case Outcome::Done:
        if (erased.local == Outcome::Done)
            //: %1 is the player's name, %2 the class database's address.
            return tr("%1 is gewist: in de klasdatabase %2 en op deze computer.").arg(player, server) +
                   copies;
        //: %1 is the player's name, %2 the class database's address, %3 the path of the record of answers.
        return tr("%1 is gewist in de klasdatabase %2, maar niet op deze computer: het bestand "
                  "%3 kon niet worden veranderd. Probeer het nog eens.")
            .arg(player, server, QDir::toNativeSeparators(m_store.file()));
    case Outcome::NotAsked:
        break;
    }
    if (erased.local == Outcome::Done) {
        //: %1 is the player's name.
        QString text = tr("%1 is gewist op deze computer.").arg(player) + copies;
        if (m_status && !m_status->address().isEmpty())
            //: Added on a line of its own; %1 is the class database's address, %2 the player's name.
            text += tr("\r\nIn de klasdatabase %1 kan alleen de leerkracht %2 wissen.")
                        .arg(m_status->address(), player);
        return text;
    }
    //: %1 is the player's name.
    return tr("Het wissen van %1 is niet gelukt. Er is niets gewist.").arg(player);
}

void GrownUpsView::showStatus() {
    const QString report = m_status ? m_status->report() : QString();
    lblStatus->setText(report);
    lblStatus->setAccessibleName(report);
    lblStatus->setVisible(!report.isEmpty());
}

void GrownUpsView::cmdClose_Click() {
    Q_EMIT closed();
    unload();
}

void GrownUpsView::keyPressEvent(QKeyEvent *e) {
    if (e->key() == Qt::Key_Escape) {
        cmdClose_Click();
        return;
    }
    Form::keyPressEvent(e);
}

void GrownUpsView::closeEvent(QCloseEvent *e) {
    // The desktop's close button leaves as "Sluiten" does.
    if (!isUnloading()) {
        Q_EMIT closed();
        unloadOnClose();
    }
    e->accept();
}
