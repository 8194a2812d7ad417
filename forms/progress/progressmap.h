#pragma once
#include <QColor>

#include "core/progress/facts.h"
#include "platform/form.h"

class QCheckBox;
class QCloseEvent;
class QKeyEvent;
class QLabel;
class QPushButton;
class QShowEvent;
class QTableWidget;
class AnswerSource;
class PlayerSettings;
class Session;

// The child's map, "Wat kan ik al?": two 6 x 6 grids, one for the sums and one for the products,
// with the column die along the top and the row die down the side. Every cell shows its answer
// in the colour of what the player knows of that fact (light grey new, red to practise, orange
// nearly, green known) with that state's mark in its corner (a ring, a triangle, a half-filled
// ring, a tick: the states read in grey too); a screen reader hears the sum as the cell's name
// and the state's word as its description. Below them a line per grid that a child can read,
// the choice "Oefen wat nog moeilijk is" (the player settings' focus), a way on to the view for
// grown-ups and "Sluiten". The states are read from the progress store each time the window is
// shown, for the player of the settings.
//
// The application keeps one and shows it again: closing it (Sluiten, Escape, the desktop's close
// button) hides it.
class ProgressMap : public Form {
    Q_OBJECT
  public:
    ProgressMap(Session &session, PlayerSettings &settings, AnswerSource &store, QWidget *parent = nullptr);
    ~ProgressMap() override;

    // Reads the states anew and shows the window in front, with the focus in the sums' grid
    // when it was not shown yet.
    void openOrRaise();
    // Reads the player's states from the store and colours the cells, counts and check box.
    void refresh();

    // The colour of a cell in the given state, and of the number on it.
    static QColor stateColour(Progress::FactState state);
    static QColor numberColour(Progress::FactState state);

  Q_SIGNALS:
    // "Voor ouders en leerkrachten" was pressed.
    void grownUpsWanted();
    // A sentence for read-aloud (said only while it is on): the cell the keyboard moved to.
    void speak(const QString &text);

  protected:
    void showEvent(QShowEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

  private:
    QTableWidget *makeGrid(char kind, const char *name, int left);
    void fillGrid(QTableWidget *grid, char kind, const Progress::FactStates &states);
    void practiceToggled(bool on);

    Session &m_session;
    PlayerSettings &m_settings;
    AnswerSource &m_store;

    QTableWidget *plusGrid = nullptr;
    QTableWidget *timesGrid = nullptr;
    QLabel *plusCount = nullptr;
    QLabel *timesCount = nullptr;
    QCheckBox *practiceBox = nullptr;
    QPushButton *grownUpsButton = nullptr;
    QPushButton *closeButton = nullptr;
};
