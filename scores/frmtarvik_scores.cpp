// The board's score procedures and its closing.
#include "board/frmtarvik.h"

#include <QDir>
#include <QLabel>
#include <cstdio>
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
    ScoreFile::leesBestand(scoreFile.isEmpty() ? ScoreFile::pad() : scoreFile, top);
    for (int i = 1; i <= 10; ++i)
        lst->addItem(ScoreFile::regel(i, top));
}

void frmTarvik::SchrijfScores() {
    // Written aside and renamed over the old file; when that fails the old file stays as it was
    // and the game goes on.
    const QString file = scoreFile.isEmpty() ? ScoreFile::pad() : scoreFile;
    QString why;
    if (!ScoreFile::schrijfBestand(file, top, &why))
        reportScoreFailure(why, file);
}

void frmTarvik::reportScoreFailure(const QString &why, const QString &file) {
    const QString path = file.isEmpty() ? scoreFile : file;
    std::fprintf(stderr, "tarvik: cannot save the top 10 in %s: %s\n", qPrintable(path), qPrintable(why));
    if (scoreFailureShown)
        return;
    scoreFailureShown = true;
    Dialogs::instance().msgBox(QStringLiteral("De 10 hoogste scores kunnen niet bewaard worden in het bestand") +
                                   QStringLiteral("\r\n\r\n") + QDir::toNativeSeparators(path) +
                                   QStringLiteral("\r\n\r\nHet spel gaat gewoon verder."),
                               48, Algemeen::appTitle());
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
