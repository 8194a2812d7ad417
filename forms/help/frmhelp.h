#pragma once
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QStringList>

#include "platform/apppaths.h"
#include "platform/form.h"
#include "platform/look.h"

class QPushButton;
class SayAgain;
class SayAgainButton;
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
class frmHelp : public Form {
    Q_OBJECT
  public:
    // Which lines a tick draws: those that can be seen, or every line of the text (the frames
    // are the same; tests and benchmarks compare both).
    enum class Lines { Visible, All };

    // The help text is Data/Help.txt of the program folder, or Data/Help_<code>.txt (code: the
    // two-letter code of the default locale's language) for a language other than Dutch when that
    // file can be read; the window is laid out at the look's scale. The window is loaded at once.
    frmHelp(const AppPaths::ProgramFolder &folder, const Look &look, Lines lines = Lines::Visible,
            QWidget *parent = nullptr);
    ~frmHelp() override;

    // Shows the window, or brings it to the front when it is open (it scrolls on).
    void openOrRaise();

    // Read-aloud's speaker button, at the bottom left while the source wants it: the button and
    // F5 ask for the help text to be said (speak), as plain sentences.
    void setSayAgain(SayAgain *source);

  Q_SIGNALS:
    void speak(const QString &text);

  public:
    // The help text's lines as last read, and their number.
    const QStringList &text() const { return regels; }
    int lineCount() const { return aantalRegels; }
    // Where the text stands: line 1 lies a row below this height of the picture (pixels at
    // scale 1), and every tick takes it one higher.
    int offset() const { return verschuiving; }

  protected:
    // Moves the text to the given offset: for a subclass that times ticks anywhere in a pass.
    void setOffset(int offset) { verschuiving = offset; }

    void closeEvent(QCloseEvent *e) override;
    void Form_Load() override;
    void Form_Unload() override;

  private:
    void tmrVeld_Timer();
    void cmdEinde_Click();
    void sayText();

    // ---- controls ----
    HelpPicture *picEinde = nullptr;
    HelpPicture *picBuffer = nullptr;
    HelpPicture *picBackBuffer = nullptr;
    QPushButton *cmdEinde = nullptr;
    SayAgainButton *cmdZeg = nullptr;
    VbTimer *tmrVeld = nullptr;

    // ---- state ----
    QStringList regels;
    qint16 aantalRegels = 0;
    qint32 verschuiving = 0;

    // Font size of picBuffer in points; the rows lie (points + 6) pixels apart at scale 1.
    static constexpr int kBufferPunten = 12;
    // Draw every line of the text at each tick instead of only those that can be seen.
    const bool drawAllLines;
    // The last load steps could read the help text (when not, the steps after the reading were
    // skipped).
    bool m_textRead = false;

    // The blue-to-black gradient behind the text, in the back buffer.
    void TekenAchtergrond();
    // The help files to read, the first that can be read: the language's own, then the Dutch one.
    QStringList helpFiles() const;
    bool readHelpText();
    void finishLoading();
    void drawLine(class QPainter &p, int i, int y);
    void forgetLines(int first, int last);
    // Pixels at scale 1 (the line positions) to pixels of the buffer, and back.
    int toBufferY(int y) const;
    int toLayoutY(int pixels) const;

    AppPaths::ProgramFolder m_folder;
    const Look m_look;
    double m_scale = 1.0;
    QFont m_bufferFont;
    QColor m_bufferForeColor;
    int m_lineHeight = 0;
    // Lines laid out in the buffer's font, with their widths: made when a line comes into
    // view, dropped when it has left.
    struct LaidOut {
        QStaticText text;
        double width = 0;
    };
    QHash<int, LaidOut> m_laidOut;
};
