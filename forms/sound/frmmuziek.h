#pragma once
#include "platform/form.h"

class Look;
class MediaPlayer;
class QLineEdit;
class VbImage;

// The hidden music form: the host of the media player and of the chosen tune's number. The
// application keeps one (App::muziek() loads it, running its load handler). It is never shown;
// its controls are laid out at the look's scale all the same.
class frmMuziek : public Form {
    Q_OBJECT
  public:
    frmMuziek(MediaPlayer &player, const Look &look, QWidget *parent = nullptr);
    ~frmMuziek() override; // the unload handler runs here

    // The media player on the form.
    MediaPlayer &MediaPlayer1() const;

    // The chosen tune's number as the form holds it ("7" at start), as text.
    QString tuneNumber() const;
    void setTuneNumber(const QString &number);

  protected:
    void Form_Load() override;
    void Form_Unload() override;

  private:
    QLineEdit *txtMuziek = nullptr;  // the chosen tune's number
    QLineEdit *txtMuziek2 = nullptr; // "7", not used
    VbImage *Image1 = nullptr;       // not used

    MediaPlayer &m_player;
    bool m_unloaded = false;
};
