#pragma once
#include <QObject>
#include <QSize>
#include <QString>
#include <QToolButton>

// What a window needs to offer read-aloud's "Zeg het nog eens": whether the button shows (read-aloud
// is on), whether a voice is missing (the button then shows a crossed speaker, "Geen stem
// gevonden"), and saying the last sentence again. The application's read-aloud gives one.
class SayAgain : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    virtual bool wanted() const = 0;
    virtual bool voiceMissing() const = 0;
    virtual void again() = 0;

    // The button's name and tooltip, and its picture (a resource of the forms).
    static QString words(bool voiceMissing);
    static QString picture(bool voiceMissing);

  Q_SIGNALS:
    // wanted() or voiceMissing() changed.
    void changed();
};

// The speaker button of a window: it follows its SayAgain (shown while wanted, its picture, name
// and tooltip after the voice) and is reached with Tab like any button; what a click does is the
// window's. Enter still goes to the window's default button.
class SayAgainButton : public QToolButton {
    Q_OBJECT
  public:
    // The source must outlive the button, or be a QObject that goes first (the button then
    // hides).
    SayAgainButton(SayAgain *source, const QSize &size, QWidget *parent = nullptr);

  private:
    void follow();
    SayAgain *m_source;
};
