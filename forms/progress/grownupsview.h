#pragma once
#include <QList>
#include <QString>
#include <memory>

#include "platform/form.h"
#include "platform/look.h"
#include "store/answersource.h"

class QButtonGroup;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class ClassStatus;
class DayChart;
class Session;

// "Voor ouders en leerkrachten": what the record of every answer says about each player, for a
// parent or a teacher. The players in the file and the days each one played; per day, for the
// chosen player and kind of sum, the share of right answers and the median answer time (a Qt
// Charts chart); the player's five hardest facts of the last 30 days; the player's answers saved
// as CSV; and the player erased, after a question. Everything is read from the store when the
// window loads and again after an erase; nothing is kept of it elsewhere. Laid out at the
// session's scale; every control is reached with the keyboard, Escape closes the window.
class GrownUpsView : public Form {
    Q_OBJECT
  public:
    // With a class database, `status` tells how its sending stands; the view says what is wrong.
    // A store that is not the class database itself then holds this computer's players alone.
    GrownUpsView(Session &session, AnswerSource &store, const ClassStatus *status = nullptr,
                 QWidget *parent = nullptr);
    ~GrownUpsView() override;

    // The player shown, as the store writes the name; empty when the file holds no one.
    QString currentPlayer() const;
    // Chooses a player by any spelling of the name; false when the file does not hold it.
    bool choosePlayer(const QString &name);
    // The kind of sum shown in the chart: '+' or 'x'.
    char kind() const;
    void chooseKind(char kind);
    // Reads the players again and shows them, keeping the chosen one when it is still there.
    void refresh();
    // The switch "Voorlezen" as the player settings have it.
    void showReadAloud(bool on);

  Q_SIGNALS:
    // "Sluiten", Escape or the desktop's close button: the window unloads.
    void closed();
    // "Voorlezen" was switched: the game reads its questions and messages aloud, or not.
    void readAloudToggled(bool on);

  protected:
    void Form_Load() override;
    void keyPressEvent(QKeyEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void lstPlayers_Changed();
    void showPlayer();
    void showChart();
    void showHardest();
    void cmdExport_Click();
    void cmdErase_Click();
    void cmdClose_Click();
    void showStatus();
    // What an erase reached, in words: where the player was erased, and where not.
    QString erasedText(const QString &player, const AnswerSource::Erasure &erased) const;

    QLabel *lblPlayers = nullptr, *lblDays = nullptr, *lblChart = nullptr, *lblHardest = nullptr;
    QLabel *lblPrivacy = nullptr, *lblEmpty = nullptr, *lblStatus = nullptr;
    QListWidget *lstPlayers = nullptr, *lstDays = nullptr, *lstHardest = nullptr;
    QRadioButton *optAddition = nullptr, *optMultiplication = nullptr;
    QButtonGroup *kindGroup = nullptr;
    // The chart from the chart module, or a label that says it cannot be shown.
    std::unique_ptr<DayChart> m_chart;
    QWidget *chtProgress = nullptr;
    QPushButton *cmdExport = nullptr, *cmdErase = nullptr, *cmdClose = nullptr;
    QCheckBox *chkReadAloud = nullptr;

    Session &m_session;
    AnswerSource &m_store;
    const ClassStatus *m_status;
    const Look m_look;
    // The players and their days, as last read.
    QList<AnswerSource::PlayerDays> m_players;
};
