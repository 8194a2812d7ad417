#pragma once
#include <QWidget>

#include "scores/scorefile.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;
class QListWidget;
class QPushButton;

// The top-10 window: one at a time. Loading it (without showing) runs its load handler.
class frmScores1 : public QWidget {
    Q_OBJECT
  public:
    ~frmScores1() override;

    // The loaded window, or nullptr.
    static frmScores1 *loaded();
    // The loaded window; loads it hidden (running its load handler) when it is not loaded.
    static frmScores1 *load();
    // Shows the window centred on the screen, not modal; loads it first when needed.
    static frmScores1 *showCentred();
    // Unloads the window: it is hidden at once and deleted from the event loop.
    void unload();

    void Form_Load();
    void ToonScores();
    void cmdSluiten_Click();

    QWidget *picDisabled = nullptr;
    QListWidget *lstScores = nullptr;
    QLabel *Label2 = nullptr, *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr, *Label6 = nullptr;
    QPushButton *cmdSluiten = nullptr;

    // The window's own copy of the table, filled only by ToonScores.
    TopTable top;

  protected:
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    explicit frmScores1(QWidget *parent = nullptr);
};
