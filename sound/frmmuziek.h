#pragma once
#include <QWidget>

class MediaPlayer;
class QLineEdit;
class VbImage;

// The hidden music form: the host of the media player and of the chosen tune's number. The
// application keeps one (App::muziek() loads it, running its load handler).
class frmMuziek : public QWidget {
    Q_OBJECT
  public:
    explicit frmMuziek(MediaPlayer &player, QWidget *parent = nullptr);
    ~frmMuziek() override; // the unload handler runs here

    // The media player on the form.
    MediaPlayer &MediaPlayer1() const;

    void Form_Load();
    void Form_Unload();

    QLineEdit *txtMuziek = nullptr;  // the chosen tune's number, "7" at start
    QLineEdit *txtMuziek2 = nullptr; // "7", not used
    VbImage *Image1 = nullptr;       // not used

  private:
    MediaPlayer &m_player;
    bool m_unloaded = false;
};
