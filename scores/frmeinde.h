#pragma once
#include <QWidget>
#include <functional>

class QCloseEvent;
class QLabel;
class VbImage;
class VbTimer;

// The farewell screen: thanks the player and ends the program 3500 ms after it loads.
class frmEinde : public QWidget {
    Q_OBJECT
  public:
    ~frmEinde() override;

    // The loaded farewell screen, or nullptr.
    static frmEinde *loaded();
    // Loads (running the load handler) and shows it maximised; the loaded one is shown again as it is.
    static frmEinde *showMaximised();

    // How the program ends; tests install a handler that records the exit code instead.
    // An empty handler restores the real one (QCoreApplication::exit).
    static void setQuitHandler(std::function<void(int)> handler);

    void Form_Load();
    void Timer1_Timer();

    VbImage *imgEinde = nullptr;
    QLabel *Label2 = nullptr, *lblNaam = nullptr, *Label1 = nullptr;
    VbTimer *Timer1 = nullptr;

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    explicit frmEinde(QWidget *parent = nullptr);
    // Ends the program at once, whatever windows are still loaded.
    void endProgram();
};
