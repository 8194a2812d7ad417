#pragma once
#include <QCoreApplication>
#include <QPointer>
#include <QSize>
#include <QString>

#include "platform/sayagain.h"

class QMessageBox;

// Modal message, input and save boxes. main() makes the real ones and hands them to the windows; tests
// hand in scripted ones that answer and record what was shown.
class Dialogs {
  public:
    // The style of a box: its buttons plus its icon, e.g. YesNo | Information. SaidAloud: the
    // prompt was just said aloud, so the box offers "Zeg het nog eens" when a say-again hook is set
    // and wants its button.
    enum Style { OkOnly = 0, YesNo = 4, Exclamation = 48, Information = 64, SaidAloud = 0x100 };
    // The button pressed.
    enum Result { OK = 1, Yes = 6, No = 7 };
    virtual ~Dialogs() = default;
    virtual int msgBox(const QString &prompt, int style, const QString &title) = 0;
    // Returns the typed text, or the empty text on Cancel.
    virtual QString inputBox(const QString &prompt, const QString &title) = 0;
    // Asks where to save a file, starting at `suggestedPath` (a folder and a file name) and
    // showing the files that match `filter` ("CSV-bestanden (*.csv)"). Returns the chosen path,
    // an existing file only when the user agreed to replace it, or the empty text on Cancel.
    virtual QString saveFileName(const QString &title, const QString &suggestedPath,
                                 const QString &filter) = 0;

    // Read-aloud's button for the boxes said aloud, at the given size; none (the default) or one
    // that has gone leaves every box as it is. Boxes that show no button ignore it.
    void setSayAgain(SayAgain *sayAgain, const QSize &buttonSize) {
        m_sayAgain = sayAgain;
        m_sayAgainSize = buttonSize;
    }

  protected:
    QPointer<SayAgain> m_sayAgain;
    QSize m_sayAgainSize;
};

// The real boxes, with Dutch button texts. A box said aloud gets, while the say-again hook wants
// it, a speaker button beside its text that says the sentence again without closing the box (F5
// does the same); its buttons, result and keys are otherwise those of any box.
class QtDialogs : public Dialogs {
    Q_DECLARE_TR_FUNCTIONS(QtDialogs)

  public:
    int msgBox(const QString &prompt, int style, const QString &title) override;
    QString inputBox(const QString &prompt, const QString &title) override;
    // Qt's own file dialog with Dutch labels, and a Dutch question before a file is replaced.
    QString saveFileName(const QString &title, const QString &suggestedPath, const QString &filter) override;

  private:
    void addSayAgain(QMessageBox &box);
};
