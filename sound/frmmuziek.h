#pragma once
#include <QWidget>

class MediaPlayer;
class QLineEdit;
class VbImage;

// The hidden music form: the host of the media player and of the chosen tune's number.
class frmMuziek : public QWidget {
    Q_OBJECT
  public:
    explicit frmMuziek(QWidget *parent = nullptr);
    ~frmMuziek() override; // the unload handler runs here

    // The one music form, or nullptr when it is not loaded.
    static frmMuziek *instance();
    // Loads the form hidden when it is not loaded, which runs its load handler; returns it.
    static frmMuziek *Load();
    // Unloads the form when it is loaded.
    static void Unload();

    // The media player on the form.
    MediaPlayer &MediaPlayer1() const;

    void Form_Load();
    void Form_Unload();

    QLineEdit *txtMuziek = nullptr;  // the chosen tune's number, "7" at start
    QLineEdit *txtMuziek2 = nullptr; // "7", not used
    VbImage *Image1 = nullptr;       // not used

  private:
    bool m_unloaded = false;
};
