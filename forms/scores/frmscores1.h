#pragma once
#include "core/scores/scorefile.h"
#include "platform/form.h"

class Look;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

// The top-10 window: shows the table it is given (made with one, and given each new one through
// showTable) and reads no file. One at a time, kept by the application (App::scores() loads it
// hidden and runs its load handler). "Sluiten" unloads it and tells closed(); what follows is
// wired above. It is laid out at the look's scale.
class frmScores1 : public Form {
    Q_OBJECT
  public:
    frmScores1(const TopTable &table, const Look &look, QWidget *parent = nullptr);

    // Shows the window centred on the screen, not modal.
    void showCentred();
    // Takes the table and lists it.
    void showTable(const TopTable &table);

  Q_SIGNALS:
    // "Sluiten" (or Enter, or the desktop's close button) was pressed; the window unloads.
    void closed();

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    void ToonScores();
    void cmdSluiten_Click();

    QWidget *picDisabled = nullptr;
    QListWidget *lstScores = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton *cmdSluiten = nullptr;

    // The window's own copy of the table, as last given.
    TopTable top;
};
