#pragma once
#include "platform/form.h"

class QFrame;
class QLabel;
class PlayerSettings;
class Session;
class VbImage;
class VbTimer;

// The splash: shows for three seconds, then its timer runs the start-up sequence once: it asks
// for the music (musicWanted) and the board (boardWanted), which are made above it, then asks
// the player's name into the player settings.
class frmIntro : public Form {
    Q_OBJECT
  public:
    frmIntro(Session &session, PlayerSettings &settings, QWidget *parent = nullptr);

  Q_SIGNALS:
    void musicWanted();
    void boardWanted();
    // A sentence for read-aloud (said only while it is on).
    void speak(const QString &text);

  protected:
    void paintEvent(QPaintEvent *e) override;
    // The splash closes as it goes.
    void leave() override;

  private:
    void Timer1_Timer();

    QFrame *FrameIntro = nullptr;
    VbImage *imgKoarnd = nullptr;
    QLabel *Label1 = nullptr, *lblVersion = nullptr, *lblIntro2 = nullptr, *lblIntro3 = nullptr,
           *lblDank = nullptr;
    VbTimer *Timer1 = nullptr;

    Session &m_session;
    PlayerSettings &m_settings;
    bool m_started = false;
    bool m_painted = false;
};
