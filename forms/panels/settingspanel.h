#pragma once
#include <QObject>
#include <QString>

class Look;
class QCheckBox;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The settings panel on the board: the kind of exercise (fraInstellen2: opt1 addition, opt2
// multiplication), the number of exercises (fraInstellen3: opt3..opt6 for 10, 20, 30, 50) and
// the sounds (fraInstellen: chkGeluid, and cmdInstellen "Sluiten"). Its frames are children of
// the board, hidden until shown, laid out at the look's scale. "Sluiten" emits chosen() with what
// is chosen.
class SettingsPanel : public QObject {
    Q_OBJECT
  public:
    SettingsPanel(QWidget *board, const Look &look);

    void show();
    void hide();
    bool isShown() const;
    // Puts the frames in front of the board's other controls.
    void raise();

    // What the buttons show, kept as each one is switched. 1 addition, 2 multiplication; 0 when
    // neither is chosen.
    int kind() const { return m_kind; }
    // "10", "20", "30" or "50"; empty when none is chosen.
    QString gameLength() const;
    // The answer sounds are on.
    bool soundOn() const { return m_soundOn; }

  Q_SIGNALS:
    void chosen(int kind, const QString &gameLength, bool soundOn);

  private:
    QGroupBox *fraInstellen2 = nullptr, *fraInstellen3 = nullptr, *fraInstellen = nullptr;
    QRadioButton *opt1 = nullptr, *opt2 = nullptr, *opt3 = nullptr, *opt4 = nullptr, *opt5 = nullptr,
                 *opt6 = nullptr;
    QCheckBox *chkGeluid = nullptr;
    QPushButton *cmdInstellen = nullptr;
    int m_kind = 0;
    int m_gameLength = 0;
    bool m_soundOn = false;

    // Keeps choice at value while the option is switched on.
    void keepChoice(QRadioButton *option, int &choice, int value);
};
