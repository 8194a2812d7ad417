#pragma once
#include <QWidget>

#include "scores/scorefile.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;
class Session;

// The top-10 window: one at a time, kept by the application (App::scores() loads it hidden and
// runs its load handler). "Sluiten" unloads it and tells closed(); what follows is wired above.
class frmScores1 : public QWidget {
    Q_OBJECT
  public:
    explicit frmScores1(Session &session, QWidget *parent = nullptr);

    // Shows the window centred on the screen, not modal.
    void showCentred();

    void Form_Load();
    void ToonScores();
    void cmdSluiten_Click();
    // Fills the list with the ten display lines of the table.
    void showTable(const TopTable &table);

    QWidget *picDisabled = nullptr;
    QListWidget *lstScores = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton *cmdSluiten = nullptr;

    // The window's own copy of the table, filled only by ToonScores.
    TopTable top;

  Q_SIGNALS:
    // "Sluiten" (or Enter, or the desktop's close button) was pressed; the window unloads.
    void closed();

  protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    // Unloads the window: it is hidden at once and deleted from the event loop.
    void unload();

    Session &m_session;
};
