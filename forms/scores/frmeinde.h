#pragma once
#include "platform/form.h"

class QCloseEvent;
class QLabel;
class PlayerSettings;
class Session;
class VbImage;
class VbTimer;

// The farewell screen: thanks the player by name and, 3500 ms after it loads, hides every
// window and tells finished(), on which the program ends. The application keeps one
// (App::einde() loads it, running its load handler).
class frmEinde : public Form {
    Q_OBJECT
  public:
    frmEinde(Session &session, const PlayerSettings &settings, QWidget *parent = nullptr);

    // Shows it maximised and in front.
    void showMaximised();

  Q_SIGNALS:
    // The farewell is over: the program is to end now.
    void finished();
    // A sentence for read-aloud (said only while it is on).
    void speak(const QString &text);

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void Timer1_Timer();

    VbImage *imgEinde = nullptr;
    QLabel *Label2 = nullptr, *lblNaam = nullptr, *Label1 = nullptr;
    VbTimer *Timer1 = nullptr;

    Session &m_session;
    const PlayerSettings &m_settings;
    // Ends the program at once, whatever windows are still loaded.
    void endProgram();
};
