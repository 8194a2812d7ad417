#pragma once
#include <QWidget>

class QCloseEvent;

// What every form of the program shares: its load handler, its unloading, and knowing that it
// is on its way out. A form is loaded by whoever makes it (load() runs Form_Load) and unloaded
// by unload(): from then on it is unloading, its unload steps run, it leaves the screen at once
// and is deleted from the event loop, so that a new one is needed to show it again.
class Form : public QWidget {
    Q_OBJECT
  public:
    // Runs the load handler.
    void load() { Form_Load(); }
    // Unloads the form; this may run inside one of its own handlers. Only the first call counts.
    void unload();
    // True once the form has begun to unload.
    bool isUnloading() const { return m_unloading; }

    // The end of the program: every window of it leaves the screen at once, hidden ones
    // included, and every form is unloading; nothing is asked and nothing deleted.
    static void hideAllForEnd();

  protected:
    explicit Form(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // The load handler; by default nothing.
    virtual void Form_Load() {}
    // The form's own steps when it unloads, before it leaves the screen; by default nothing.
    virtual void Form_Unload() {}
    // How the form leaves: by default hidden at once and deleted from the event loop.
    virtual void leave();
    // Unloads the form from its own close event: the close under way takes it off the screen,
    // and it is deleted from the event loop.
    void unloadOnClose();

    // For forms without a close box of their own: a close request goes through only while the
    // form unloads; any other is refused. True when refused: the caller then takes the form's
    // own way out.
    bool refuseClose(QCloseEvent *e) const;

  private:
    // Marks the form unloading and runs its unload steps; false when it already was.
    bool beginUnload();

    bool m_unloading = false;
};
