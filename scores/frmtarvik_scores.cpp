// The board's score procedures and its closing.
#include "board/frmtarvik.h"

#include <QLabel>
#include <QListWidget>

#include "board/algemeen.h"
#include "help/frmhelp.h"
#include "platform/dialogs.h"
#include "scores/frmeinde.h"
#include "scores/frmscores1.h"
#include "scores/verwerkscore.h"

void frmTarvik::LeesScores() {
    // Referring to the top-10 list loads its window (hidden) the first time.
    QListWidget *lst = frmScores1::load()->lstScores;
    lst->clear();
    // A missing or unreadable file leaves the table as it is.
    ScoreFile::leesBestand(ScoreFile::pad(), top);
    for (int i = 1; i <= 10; ++i)
        lst->addItem(ScoreFile::regel(i, top));
}

void frmTarvik::SchrijfScores() {
    // Written aside and renamed over the old file; when that fails the old file stays as it was
    // and the game goes on.
    ScoreFile::schrijfBestand(ScoreFile::pad(), top);
}

void frmTarvik::VerwerkScore() {
    if (Algemeen::spelerNaam.isEmpty())
        Algemeen::spelerNaam = QStringLiteral("vriendje");
    nieuweNaam = Algemeen::spelerNaam;
    bool ok = false;
    const double score = lblScore->text().trimmed().toDouble(&ok);
    nieuweScore = QString::number(ok ? score : 0.0);
    nieuwNiveau = QString::number(soortOef);
    const int p = TopTien::verwerkScore(top, nieuweNaam, nieuweScore.toDouble(), nieuwNiveau.toDouble());
    if (p > 0)
        plaats = static_cast<qint16>(p);
}

void frmTarvik::imgSluiten_Click() {
    keuze = Dialogs::instance().msgBox(QStringLiteral("Wil je de 10 hoogste scores zien ?"), 68,
                                       QStringLiteral("EINDE van ") + Algemeen::appTitle() + QStringLiteral("."));
    // The next window shows before the board goes, so one stays on screen throughout.
    if (keuze == Dialogs::Yes)
        frmScores1::showCentred();
    else
        frmEinde::showMaximised();
    frmHelp::unloadIfLoaded();
    setProperty("unloading", true);
    close();
    unloadLater();
}
