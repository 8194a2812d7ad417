// The roll, the table of solutions, the exercise and the answer check.
#include "forms/board/frmtarvik.h"
#include "forms/panels/settingspanel.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>

#include "core/board/table.h"
#include "core/progress/practice.h"
#include "core/speech/spokentext.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/session.h"
#include "platform/sound/soundout.h"
#include "platform/vbimage.h"
#include "platform/vbrandom.h"
#include "platform/vbtimer.h"

void frmTarvik::cmdRollen_Click() {
    cmdRollen->hide();
    cmdRollen->setEnabled(false);
    tmrTijd->setEnabled(true);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(true);
}

void frmTarvik::tmrTarviksteen_Timer(int die) {
    const int face = m_rules.rollDie(die);
    imgTarviksteen[die]->setPicture(facePicture(die, face));
    //: Spoken description of a die: %n is the number of pips it shows (1-6).
    imgTarviksteen[die]->setAccessibleDescription(tr("%n ogen", nullptr, face));
}

void frmTarvik::tmrTijd_Timer() {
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
        m_session.look.setBackColor(cmdAntwoord[teller], QColor(255, 255, 192));
}

void frmTarvik::VolgendeOpdracht() {
    imgControle->hide();
    fotoNummer = fotoNummer + 1;
    if (fotoNummer > 14)
        fotoNummer = 1;
    showRewardPicture();
    BerekenOplossingen();
    KiesOefening();
}

void frmTarvik::BerekenOplossingen() {
    m_rules.computeSolutions(m_settings->kind());
}

void frmTarvik::KiesOefening() {
    // Off, the game's own draw: the player's history is not even read.
    const bool focus = m_player.focus();
    const auto facts = Practice::boardFacts(m_rules.dice(), Progress::Fact::kindOf(m_rules.soortOef()));
    const Progress::FactStates none(m_facts.limitMs());
    const Progress::FactStates &states = focus ? factStates() : none;
    const int k = m_rules.chooseCell(
        [&](double r) { return Practice::chooseCell(r, focus, facts, states, m_previousFact); });
    m_previousFact = litFact();
    m_answerClock.invalidate();
    cmdAntwoord[k]->setEnabled(true);
    m_session.look.setBackColor(cmdAntwoord[k], QColor(0, 255, 255));
    cmdAntwoord[k]->setFocus();
    lblGetal1->setText(m_rules.txtGetal1());
    lblGetal2->setText(m_rules.txtGetal2());
    if (const std::optional<Progress::Fact> fact = litFact())
        say(Spoken::question(fact->kind, fact->a, fact->b));
}

void frmTarvik::cmdAntwoord_Click(int index) {
    if (index != m_rules.gekozenVak())
        return;
    if (!m_answerClock.isValid())
        m_answerClock.start();
    fraAntwoord->show();
    fraAntwoord->raise();
    txtAntwoord->setFocus();
}

void frmTarvik::cmdOK_Click() {
    ControleerAntwoord();
}

void frmTarvik::ControleerAntwoord() {
    tmrTijd->setEnabled(false);
    for (VbTimer *t : tmrTarviksteen)
        t->setEnabled(false);
    for (teller = 0; teller <= 29; ++teller)
        cmdAntwoord[teller]->setEnabled(false);
    const QString typed = txtAntwoord->text();
    const bool right = m_rules.answer(typed);
    recordAnswer(typed, right);
    lblMaxScore->setText(QString::number(m_rules.aantalGemaakt()));
    // Before the first exercise no cell is lit; an answer checked then lands on cell 0.
    QPushButton *lit = cmdAntwoord[std::max(m_rules.gekozenVak(), 0)];
    lit->setText(typed);

    // The sound, the picture, the cell's colour and the score; then the message.
    if (m_settings->soundOn())
        m_session.sound.playMemory(right ? geluidGoed : geluidFout);
    imgControle->setPicture(right ? imgGoed->picture() : imgFout->picture());
    imgControle->show();
    m_session.look.setBackColor(lit, right ? QColor(0, 255, 0) : QColor(255, 0, 0));
    lblScore->setText(QString::number(m_rules.punten()));
    lblScore->adjustSize();
    int aloud = 0;
    if (const std::optional<Progress::Fact> fact = litFact())
        aloud = say(
            right ? Spoken::right()
                  : Spoken::wrong(fact->kind, fact->a, fact->b, m_rules.txtOplossing2().trimmed().toInt()));
    if (right) {
        keuze = m_session.dialogs.msgBox(
            //: The message after a right answer. Keep the line breaks.
            tr("Je hebt het antwoord JUIST ingetikt.\r\n\r\nProbeer de volgende oefening eens."),
            Dialogs::Information | aloud,
            //: Title of the message after a right answer.
            tr("PRIMA !"));
    } else {
        keuze = m_session.dialogs.msgBox(
            //: The message after a wrong answer: the exercise is %1 %2 %3 (%2 is "+" or "x"), %4 is
            //: the right answer. Keep the line breaks and the double spaces around the sum.
            tr("Je hebt het antwoord NIET JUIST ingetikt.\r\n\r\nHet antwoord op  %1 %2 %3  is  %4  .\r\n\r\n"
               "Probeer de volgende oefening eens.")
                .arg(m_rules.txtGetal1(), operandText(m_rules.soortOef()), m_rules.txtGetal2(),
                     m_rules.txtOplossing2()),
            Dialogs::Exclamation | aloud,
            //: Title of the message after a wrong answer.
            tr("OEPS ! FOUT !"));
    }

    if (m_rules.gameOver()) {
        const int gameOverAloud = say(Spoken::gameOver(m_rules.aantalGemaakt(), m_rules.punten()));
        keuze = m_session.dialogs.msgBox(
            //: The message at the end of a game: %1 is the number of exercises of the game (10, 20,
            //: 30 or 50). 'Nog eens' names the board's button that starts a new game. Keep the line
            //: breaks.
            tr("Je hebt %1 oefeningen gemaakt.\r\n\r\nKlik op 'Nog eens' of sluit af.")
                .arg(m_rules.txtAantalOef()),
            Dialogs::Information | gameOverAloud,
            //: Title of the message at the end of a game.
            tr("EINDE VAN DE OEFENING !"));
        // The game is over: close the answer frame so the same answer cannot be checked again.
        fraAntwoord->hide();
        cmdOpnieuw->show();
        cmdOpnieuw->setEnabled(true);
        cmdOpnieuw->setFocus();
    } else {
        WisBord();
    }

    // The running score enters the top 10 at the kind of exercise; a player without a name is
    // entered as "vriendje".
    m_scores.record(m_player.playerName(), m_rules.punten(), m_rules.soortOef());
}

void frmTarvik::cmdOpnieuw_Click() {
    // Taken once: a second click while the new game loads finds the button disabled.
    cmdOpnieuw->setEnabled(false);
    Form_Load();
}

std::optional<Progress::Fact> frmTarvik::litFact() const {
    const int k = m_rules.gekozenVak();
    if (k < 0)
        return std::nullopt;
    const Progress::Fact fact{Progress::Fact::kindOf(m_rules.soortOef()),
                              m_rules.waardeSteen(Table::column(k)), m_rules.waardeSteen(5 + Table::row(k))};
    return fact.isValid() ? std::optional(fact) : std::nullopt;
}

const Progress::FactStates &frmTarvik::factStates() {
    const QString key = ProgressStore::playerKey(m_player.playerName());
    if (!m_factsRead || key != m_factsPlayer) {
        m_facts = Progress::FactStates(m_facts.limitMs());
        m_facts.setHistory(m_progress.lastAnswers(m_player.playerName()));
        m_factsPlayer = key;
        m_factsRead = true;
    }
    return m_facts;
}

void frmTarvik::takeHistory(const QString &player, const Progress::History &history) {
    const QString key = ProgressStore::playerKey(player);
    if (key != ProgressStore::playerKey(m_player.playerName()))
        return;
    // The facts answered wrong in this game keep needing practice.
    if (!m_factsRead || key != m_factsPlayer)
        m_facts = Progress::FactStates(m_facts.limitMs());
    m_facts.setHistory(history);
    m_factsPlayer = key;
    m_factsRead = true;
}

void frmTarvik::recordAnswer(const QString &typed, bool right) {
    const std::optional<Progress::Fact> fact = litFact();
    if (!fact)
        return;
    Answer answer;
    answer.player = m_player.playerName();
    answer.fact = *fact;
    answer.given = typed;
    answer.correct = right;
    answer.ms = m_answerClock.isValid() ? m_answerClock.elapsed() : 0;
    // The states follow every answer, so that a sum answered wrong in this game needs practice
    // at once, also when practice aimed at weak sums is switched on later in the game.
    factStates();
    m_progress.record(answer);
    m_facts.add(answer.fact, Progress::Attempt{answer.correct, answer.ms});
}
