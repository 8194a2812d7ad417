// The roll, the table of solutions, the exercise and the answer check.
#include "board/frmtarvik.h"

#include <QCheckBox>
#include <cstdio>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "board/tabel.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/soundout.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"

namespace {
const QString kCrLf = QStringLiteral("\r\n");
}

// The die timers redraw the faces tick after tick until tmrTijd fires; its handler stops them and
// sets the first exercise. The button is disabled as well as hidden, so it cannot start a second
// roll meanwhile.
void frmTarvik::cmdRollen_Click() {
    cmdRollen->hide();
    cmdRollen->setEnabled(false);
    tmrTijd->setEnabled(true);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(true);
}

void frmTarvik::tmrTarviksteen_Timer(int die) {
    VbRandom::Randomize();
    // Each tick overwrites the previous face, so the value that counts is the one left when the
    // timers stop.
    const int face = Tabel::trek(VbRandom::Rnd(), 6);
    waardeSteen[die] = face;
    imgTarviksteen[die]->setPicture(facePicture(die, face));
    imgTarviksteen[die]->setAccessibleDescription(QStringLiteral("%1 ogen").arg(face));
}

void frmTarvik::tmrTijd_Timer() {
    // The dice must stand still before the solutions are worked out: a later tick would change
    // waardeSteen and leave the table and the operands out of step. Stopping tmrTijd too keeps
    // this handler from running again for the same roll.
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
    tmrTijd->setEnabled(false);
    ToonOpdracht();
    VolgendeOpdracht();
}

void frmTarvik::ToonOpdracht() {
    lblOpdracht->show();
    lbl1->show();
    lbl2->show();
    lblScore->show();
    lblMaxScore->show();
    for (teller = 0; teller <= 29; ++teller)
        Look::setBackColor(cmdAntwoord[teller], QColor(255, 255, 192));
}

void frmTarvik::VolgendeOpdracht() {
    imgControle->hide();
    fotoNummer = fotoNummer + 1;
    // The pictures run from pup1.jpg to pup14.jpg and then start over: after 14 the number becomes
    // 15 and is set back to 1.
    if (fotoNummer > 14)
        fotoNummer = 1;
    img01->setPicture(loadPicture(AppPaths::programFolder() + QStringLiteral("/Beeld/pup") +
                                  QString::number(fotoNummer) + QStringLiteral(".jpg")));
    // The solutions come first, because KiesOefening copies the one of the cell it draws.
    BerekenOplossingen();
    KiesOefening();
}

void frmTarvik::BerekenOplossingen() {
    // With neither option chosen soort is 0, and berekenOplossingen then leaves txtOplossing as it
    // was.
    const int soort = opt1->isChecked() ? 1 : opt2->isChecked() ? 2 : 0;
    Tabel::berekenOplossingen(waardeSteen, soort, txtOplossing);
}

void frmTarvik::KiesOefening() {
    VbRandom::Randomize();
    // The cast drops the fraction, so a draw in [0, 1) gives 0 to 29: 0.5 gives 15 and 0.99 gives
    // 29.
    gekozenVak = static_cast<qint16>(VbRandom::Rnd() * 30);
    txtIndex = QString::number(gekozenVak);
    const int k = txtIndex.toInt();
    cmdAntwoord[k]->setEnabled(true);
    Look::setBackColor(cmdAntwoord[k], QColor(0, 255, 255));
    cmdAntwoord[k]->setFocus();
    // The first five dice belong to the columns and the rest to the rows, hence the offset of 5
    // for the second operand.
    txtGetal1 = QString::number(waardeSteen[Tabel::kolom(k)]);
    txtGetal2 = QString::number(waardeSteen[5 + Tabel::rij(k)]);
    txtOplossing2 = txtOplossing[k];
    lblGetal1->setText(txtGetal1);
    lblGetal2->setText(txtGetal2);
}

void frmTarvik::cmdAntwoord_Click(int index) {
    bool ok = false;
    // An empty or non-numeric txtIndex converts to 0, which would pass for cell 0; ok tells the
    // two apart.
    const int lit = txtIndex.toInt(&ok);
    if (!ok || lit != index)
        return;
    fraAntwoord->show();
    fraAntwoord->raise();
    txtAntwoord->setFocus();
}

void frmTarvik::cmdOK_Click() { ControleerAntwoord(); }

void frmTarvik::ControleerAntwoord() {
    // With the timers stopped, no tick can change a die or set another exercise while this answer
    // is handled.
    tmrTijd->setEnabled(false);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
    for (teller = 0; teller <= 29; ++teller)
        cmdAntwoord[teller]->setEnabled(false);
    aantalGemaakt = aantalGemaakt + 1;
    lblMaxScore->setText(QString::number(aantalGemaakt));
    // The clamp keeps the index inside the 30 buttons whatever number txtIndex holds.
    QPushButton *lit = cmdAntwoord[std::clamp(txtIndex.toInt(), 0, 29)];
    lit->setText(txtAntwoord->text());

    // The comparison is by text, not by value: with solution "7", typing "07" counts as wrong.
    if (txtAntwoord->text() == txtOplossing2) {
        if (chkGeluid->isChecked())
            SoundOut::instance().playMemory(geluidGoed);
        imgControle->setPicture(imgGoed->picture());
        imgControle->show();
        Look::setBackColor(lit, QColor(0, 255, 0));
        punten = punten + 1;
        // A right answer of kind 2 earns a second point, so 2 in all.
        if (soortOef == 2)
            punten = punten + 1;
        lblScore->setText(QString::number(punten));
        lblScore->adjustSize();
        keuze = Dialogs::instance().msgBox(QStringLiteral("Je hebt het antwoord JUIST ingetikt.") + kCrLf + kCrLf +
                                               QStringLiteral("Probeer de volgende oefening eens."),
                                           64, QStringLiteral("PRIMA !"));
    } else {
        if (chkGeluid->isChecked())
            SoundOut::instance().playMemory(geluidFout);
        imgControle->setPicture(imgFout->picture());
        imgControle->show();
        Look::setBackColor(lit, QColor(255, 0, 0));
        lblScore->setText(QString::number(punten));
        lblScore->adjustSize();
        keuze = Dialogs::instance().msgBox(
            QStringLiteral("Je hebt het antwoord NIET JUIST ingetikt.") + kCrLf + kCrLf +
                QStringLiteral("Het antwoord op  ") + lblGetal1->text() + QStringLiteral(" ") + lblOperand2->text() +
                QStringLiteral(" ") + lblGetal2->text() + QStringLiteral("  is  ") + txtOplossing2 +
                QStringLiteral("  .") + kCrLf + kCrLf + QStringLiteral("Probeer de volgende oefening eens."),
            48, QStringLiteral("OEPS ! FOUT !"));
    }

    // The count already includes this answer: with txtAantalOef "10" the game ends on the tenth.
    if (txtAantalOef.toInt() == aantalGemaakt) {
        keuze = Dialogs::instance().msgBox(QStringLiteral("Je hebt ") + txtAantalOef +
                                               QStringLiteral(" oefeningen gemaakt.") + kCrLf + kCrLf +
                                               QStringLiteral("Klik op 'Nog eens' of sluit af."),
                                           64, QStringLiteral("EINDE VAN DE OEFENING !"));
        // The game is over: close the answer frame so the same answer cannot be checked again.
        fraAntwoord->hide();
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
        cmdOpnieuw->setFocus();
    } else {
        WisBord();
    }

    // One read-update-write cycle of the top 10, under the score file's lock, so a second
    // program answering at the same moment on the same file loses nothing.
    scoreFile = ScoreFile::pad();
    ScoreFile::prepare(scoreFile, ScoreFile::shippedPath());
    {
        // Without the lock (none can be made beside the file, or another program keeps it
        // past the wait) the cycle still runs: the table in memory goes on, and the write
        // reports its own failure.
        const ScoreLock lock(scoreFile);
        if (!lock.isLocked())
            std::fprintf(stderr, "tarvik: cannot lock the top 10 in %s\n", qPrintable(scoreFile));
        LeesScores();
        VerwerkScore();
        SchrijfScores();
        // Reading again after the write, still within the lock's scope, loads the file as this
        // cycle left it.
        LeesScores();
    }
    scoreFile.clear();
}

void frmTarvik::cmdOpnieuw_Click() {
    // Taken once: a second click while the new game loads finds the button disabled.
    cmdOpnieuw->setEnabled(false);
    Form_Load();
}
