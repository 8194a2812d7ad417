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

#include "platform/diagnostics.h"
#include "platform/dialogs.h"
#include "platform/formcontrols.h"
#include "platform/session.h"
#include "store/classstatus.h"

namespace {
const QLocale kDutch(QLocale::Dutch, QLocale::Netherlands);
const QColor kRightColour(0, 128, 0);
const QColor kTimeColour(0, 0, 192);

QString kindWords(char kind) {
    return kind == 'x' ? QStringLiteral("keersommen") : QStringLiteral("plussommen");
}

QString seconds(qint64 ms) {
    return kDutch.toString(ms / 1000.0, 'f', 1) + QStringLiteral(" s");
}

// "3 x 4: 3 van 5 fout, 6,2 s"
QString hardLine(const AnswerSource::HardFact &h) {
    return QStringLiteral("%1: %2 van %3 fout, %4")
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
    setWindowTitle(QStringLiteral("Voor ouders en leerkrachten"));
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
    lblPlayers = label("lblPlayers", QStringLiteral("Spe&lers"), heading);
    lstPlayers = list("lstPlayers", QStringLiteral("Spelers"));
    lstPlayers->setAccessibleDescription(QStringLiteral("Kies een speler om zijn of haar sommen te zien"));
    lblPlayers->setBuddy(lstPlayers);
    lblDays = label("lblDays", QStringLiteral("Speel&dagen"), heading);
    lstDays = list("lstDays", QStringLiteral("Speeldagen"));
    lstDays->setAccessibleDescription(
        QStringLiteral("De dagen waarop de speler speelde, met het aantal sommen, hoeveel goed en de tijd"));
    lblDays->setBuddy(lstDays);

    // The kind of sum, the chart and the hardest facts, on the right.
    optAddition = Controls::makeOption<QRadioButton>(m_look, this, QStringLiteral("optAddition"),
                                                     QStringLiteral("&Plussommen (+)"), QRect(), text, navy,
                                                     Controls::kFormGrey);
    optMultiplication = Controls::makeOption<QRadioButton>(m_look, this, QStringLiteral("optMultiplication"),
                                                           QStringLiteral("&Keersommen (x)"), QRect(), text,
                                                           navy, Controls::kFormGrey);
    optAddition->setAccessibleName(QStringLiteral("Plussommen"));
    optMultiplication->setAccessibleName(QStringLiteral("Keersommen"));
    optAddition->setChecked(true);
    kindGroup = new QButtonGroup(this);
    kindGroup->addButton(optAddition);
    kindGroup->addButton(optMultiplication);

    lblChart = label("lblChart", QString(), heading);
    {
        DayChart::Style style;
        style.locale = kDutch;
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
                                  QStringLiteral("De grafiek kan niet getoond worden. De cijfers "
                                                 "van elke dag staan in de lijst Speeldagen."),
                                  text);
            missing->setWordWrap(true);
            missing->setAlignment(Qt::AlignCenter);
            missing->setMinimumHeight(style.minimumHeight);
            chtProgress = missing;
        }
    }
    chtProgress->setAccessibleName(QStringLiteral("Grafiek: goed en tijd per dag"));
    chtProgress->setAccessibleDescription(QStringLiteral("Dezelfde cijfers staan in de lijst Speeldagen"));

    lblHardest = label("lblHardest", QStringLiteral("&Moeilijkste sommen van de laatste 30 dagen"), heading);
    lstHardest = list("lstHardest", QStringLiteral("Moeilijkste sommen van de laatste 30 dagen"));
    lstHardest->setAccessibleDescription(QStringLiteral("Eerst de vaakst foute, dan de traagste"));
    lblHardest->setBuddy(lstHardest);
    lstHardest->setFixedHeight(lstHardest->fontMetrics().height() * 5 + 2 * lstHardest->frameWidth() +
                               m_look.px(6));

    // What happens to the data, and the buttons, along the bottom.
    const QString server = m_store.classDatabase();
    const QString sentTo = m_status ? m_status->address() : QString();
    QString privacy;
    if (!server.isEmpty())
        privacy = QStringLiteral("Wat TARVIK bijhoudt, staat op deze computer en in de klasdatabase %1. Hier "
                                 "staan alle spelers van de klas.")
                      .arg(server);
    else if (!sentTo.isEmpty())
        privacy =
            QStringLiteral("Wat TARVIK bijhoudt, staat op deze computer en gaat naar de klasdatabase %1. "
                           "Hier staan alleen de spelers van deze computer: de hele klas ziet alleen "
                           "de leerkracht.")
                .arg(sentTo);
    else
        privacy = QStringLiteral(
            "Alles wat TARVIK bijhoudt, blijft op deze computer. Er gaat niets naar internet.");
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
    cmdExport = Controls::makeButton(m_look, this, "cmdExport", QStringLiteral("&Bewaar als CSV..."), QRect(),
                                     text, buttonFace);
    cmdExport->setAccessibleName(QStringLiteral("Bewaar als CSV"));
    cmdExport->setAccessibleDescription(
        QStringLiteral("Bewaart alle antwoorden van de speler in een bestand"));
    cmdErase = Controls::makeButton(m_look, this, "cmdErase", QStringLiteral("&Wis deze speler"), QRect(),
                                    text, buttonFace);
    cmdErase->setAccessibleName(QStringLiteral("Wis deze speler"));
    cmdErase->setAccessibleDescription(
        QStringLiteral("Wist alles wat TARVIK van de speler heeft bijgehouden"));
    cmdClose =
        Controls::makeButton(m_look, this, "cmdClose", QStringLiteral("&Sluiten"), QRect(), text, buttonFace);
    cmdClose->setAccessibleName(QStringLiteral("Sluiten"));
    for (QPushButton *b : {cmdExport, cmdErase, cmdClose})
        b->setMinimumHeight(m_look.tw(450));
    chkReadAloud = Controls::makeOption<QCheckBox>(m_look, this, QStringLiteral("chkReadAloud"),
                                                   QStringLiteral("&Voorlezen"), QRect(), text, navy,
                                                   Controls::kFormGrey);
    chkReadAloud->setAccessibleName(QStringLiteral("Voorlezen"));
    chkReadAloud->setAccessibleDescription(
        QStringLiteral("TARVIK leest de sommen en de berichten voor, voor kinderen die nog niet lezen"));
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
        // Newest first: the day a grown-up looks for is mostly the last one.
        const QList<QDate> &played = m_players.at(row).days;
        for (auto d = played.crbegin(); d != played.crend(); ++d) {
            QString line = kDutch.toString(*d, QStringLiteral("d MMM yyyy"));
            const auto found = std::find_if(figures, days.cend(), [&](const auto &x) { return x.day == *d; });
            if (found != days.cend()) {
                line += QStringLiteral(": %1 %2, %3 % goed, %4")
                            .arg(found->answers)
                            .arg(found->answers == 1 ? QStringLiteral("som") : QStringLiteral("sommen"))
                            .arg(std::lround(found->shareRight * 100))
                            .arg(seconds(found->medianMs));
            } else {
                line += QStringLiteral(": geen ") + kindWords(kind());
            }
            lstDays->addItem(line);
        }
        if (!played.isEmpty())
            lstDays->setCurrentRow(0);
    }

    if (player.isEmpty())
        lblChart->setText(QStringLiteral("Er zijn nog geen sommen bijgehouden."));
    else if (days.isEmpty())
        lblChart->setText(player + QStringLiteral(" heeft nog geen ") + kindWords(kind()) +
                          QStringLiteral(" gemaakt."));
    else
        lblChart->setText(QStringLiteral("Goed en tijd per dag, ") + kindWords(kind()) +
                          QStringLiteral(" van ") + player);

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
        lstHardest->addItem(QStringLiteral("Geen sommen in de laatste 30 dagen."));
    lstHardest->setCurrentRow(0);
}

void GrownUpsView::cmdExport_Click() {
    const QString player = currentPlayer();
    if (player.isEmpty())
        return;
    const QString title = QStringLiteral("Bewaar als CSV");
    const QString file = m_session.dialogs.saveFileName(title, QDir::home().filePath(csvName(player)),
                                                        QStringLiteral("CSV-bestanden (*.csv)"));
    if (file.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(file);
    if (isStoreFile(file, m_store.file())) {
        m_session.dialogs.msgBox(
            QStringLiteral("In %1 houdt TARVIK alles bij. Dat bestand blijft zoals het is.\r\n"
                           "Kies een andere naam voor de CSV.")
                .arg(shown),
            Dialogs::OkOnly | Dialogs::Exclamation, title);
        return;
    }
    if (m_store.exportCsv(player, file)) {
        m_session.dialogs.msgBox(QStringLiteral("De antwoorden van %1 staan nu in %2.").arg(player, shown),
                                 Dialogs::OkOnly | Dialogs::Information, title);
        return;
    }
    m_session.dialogs.msgBox(QStringLiteral("De antwoorden van %1 konden niet worden bewaard in %2.\r\n"
                                            "Kies een andere map of een andere naam.")
                                 .arg(player, shown),
                             Dialogs::OkOnly | Dialogs::Exclamation, title);
}

void GrownUpsView::cmdErase_Click() {
    const QString player = currentPlayer();
    if (player.isEmpty())
        return;
    const QString title = QStringLiteral("Wis deze speler");
    const int answer = m_session.dialogs.msgBox(
        QStringLiteral("Alles wat TARVIK van %1 heeft bijgehouden, wordt gewist: elke som van elke dag.\r\n"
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
    const QString copies =
        erased.brokenCopies == 1
            ? QStringLiteral("\r\nOok uit 1 beschadigde kopie van het bestand op deze computer.")
        : erased.brokenCopies > 1
            ? QStringLiteral("\r\nOok uit %1 beschadigde kopie\u00ebn van het bestand op deze computer.")
                  .arg(erased.brokenCopies)
            : QString();
    switch (erased.server) {
    case Outcome::NotAllowed:
        return QStringLiteral("Er is niets gewist. In de klasdatabase %1 mag alleen de leerkracht wissen.")
            .arg(server);
    case Outcome::Failed:
        return QStringLiteral("Er is niets gewist. De klasdatabase %1 kon %2 niet wissen; probeer het later "
                              "nog eens.")
            .arg(server, player);
    case Outcome::Done:
        if (erased.local == Outcome::Done)
            return QStringLiteral("%1 is gewist: in de klasdatabase %2 en op deze computer.")
                       .arg(player, server) +
                   copies;
        return QStringLiteral("%1 is gewist in de klasdatabase %2, maar niet op deze computer: het bestand "
                              "%3 kon niet worden veranderd. Probeer het nog eens.")
            .arg(player, server, QDir::toNativeSeparators(m_store.file()));
    case Outcome::NotAsked:
        break;
    }
    if (erased.local == Outcome::Done) {
        QString text = QStringLiteral("%1 is gewist op deze computer.").arg(player) + copies;
        if (m_status && !m_status->address().isEmpty())
            text += QStringLiteral("\r\nIn de klasdatabase %1 kan alleen de leerkracht %2 wissen.")
                        .arg(m_status->address(), player);
        return text;
    }
    return QStringLiteral("Het wissen van %1 is niet gelukt. Er is niets gewist.").arg(player);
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
