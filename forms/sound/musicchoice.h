#pragma once
#include <QObject>
#include <QString>
#include <array>

class Look;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QWidget;

// The music choice on the board (fraMuziek): seven tunes (optMuziek0..6, each with its tune's
// number as its Tag) and "O.K." (cmdMuziekKeuze). A click on a tune emits tuneClicked(); "O.K."
// emits confirmed(). The frame is a child of the board, hidden until shown, laid out at the
// look's scale.
class MusicChoice : public QObject {
    Q_OBJECT
  public:
    MusicChoice(QWidget *board, const Look &look);

    void show();
    void hide();
    bool isShown() const;
    void raise();
    // Marks tune index 0..6 as chosen and gives its tune's number; empty for another index.
    QString select(int index);

  Q_SIGNALS:
    void tuneClicked(int index);
    void confirmed();

  private:
    QGroupBox *fraMuziek = nullptr;
    std::array<QRadioButton *, 7> optMuziek{};
    QPushButton *cmdMuziekKeuze = nullptr;
};
