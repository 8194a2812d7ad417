#pragma once
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStringList>
#include <QWidget>

#include "platform/apppaths.h"

class QPushButton;
class VbTimer;

// A picture box whose picture is kept between repaints: it shows its image at 0, 0.
class HelpPicture : public QWidget {
    Q_OBJECT
  public:
    explicit HelpPicture(QWidget *parent = nullptr) : QWidget(parent) {}
    QImage image;

  protected:
    void paintEvent(QPaintEvent *) override;
};

// The help window: the help text scrolls upward over a blue-to-black gradient. The board keeps
// one at a time.
class frmHelp : public QWidget {
    Q_OBJECT
  public:
    // The help text is Data/Help.txt of the program folder.
    explicit frmHelp(const AppPaths::ProgramFolder &folder, QWidget *parent = nullptr);
    ~frmHelp() override;

    // Shows the window, or brings it to the front when it is open (it scrolls on).
    void openOrRaise();
    // Takes the window off the screen and out of reach at once, and deletes it from the event
    // loop; it is then unloading (LastWindow::isUnloading).
    void unload();

    // The load steps; false when the help text could not be read (the steps after the
    // reading are then skipped).
    bool Form_Load();
    void tmrVeld_Timer();
    void cmdEinde_Click();

    // ---- controls ----
    HelpPicture *picEinde = nullptr;
    HelpPicture *picBuffer = nullptr;
    HelpPicture *picBackBuffer = nullptr;
    QPushButton *cmdEinde = nullptr;
    VbTimer *tmrVeld = nullptr;

    // ---- state ----
    QStringList regels;
    qint16 aantalRegels = 0;
    qint32 verschuiving = 0;

    // Font size of picBuffer in points; the rows lie (points + 6) pixels apart at scale 1.
    static constexpr int kBufferPunten = 12;
    // Draw every line of the text at each tick instead of only those that can be seen (tests
    // compare both).
    bool tekenAlleRegels = false;

  protected:
    void closeEvent(QCloseEvent *e) override;

  private:
    // The blue-to-black gradient behind the text, in the back buffer.
    void TekenAchtergrond();
    bool readHelpText();
    void finishLoading();
    void drawLine(class QPainter &p, int i, int y);
    void forgetLines(int eerste, int laatste);
    // Pixels at scale 1 (the line positions) to pixels of the buffer, and back.
    int toBufferY(int y) const;
    int toLayoutY(int pixels) const;

    AppPaths::ProgramFolder m_folder;
    double m_scale = 1.0;
    QFont m_bufferFont;
    QColor m_bufferForeColor;
    int m_lineHeight = 0;
    // Lines laid out in the buffer's font, with their widths: made when a line comes into
    // view, dropped when it has left.
    struct LaidOut {
        QStaticText tekst;
        double breedte = 0;
    };
    QHash<int, LaidOut> m_laidOut;
};
