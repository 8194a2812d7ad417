/*
 * Brings a window back when it is minimised while no other window of the program is on screen. An
 * event filter owned by the window notices the change, isLastShown() decides, and a zero timer
 * does the restoring. Conditions are checked again when the timer fires, since the window may have
 * changed or gone by then.
 */
#include "platform/lastwindow.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include "platform/form.h"

namespace {
class Restorer : public QObject {
  public:
    explicit Restorer(QWidget *window) : QObject(window), m_window(window) {
        // As a child of the window, the filter lives exactly as long as it is needed.
        window->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched == m_window && e->type() == QEvent::WindowStateChange &&
            (m_window->windowState() & Qt::WindowMinimized) && LastWindow::isLastShown(m_window)) {
            // Undone from the event loop, once the desktop has finished minimising.
            QPointer<QWidget> w = m_window;
            QTimer::singleShot(0, this, [w] {
                if (!w || !(w->windowState() & Qt::WindowMinimized))
                    return;
                if (const auto *form = qobject_cast<const Form *>(w.data()); form && form->isUnloading())
                    return;
                // Clears only the minimised bit, so a maximised window comes back maximised.
                w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
                w->show();
                w->raise();
                w->activateWindow();
            });
        }
        // The filter only watches; the window still handles the event itself.
        return false;
    }

  private:
    QWidget *m_window;
};
} // namespace

namespace LastWindow {
void keepOnScreen(QWidget *window) {
    new Restorer(window);
}

// The window's own state is not looked at, so the answer also holds while it is being minimised.
bool isLastShown(const QWidget *window) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *w : windows) {
        if (w == window || !w->isVisible() || (w->windowState() & Qt::WindowMinimized))
            continue;
        // Tooltips and popups vanish by themselves and give the player no way back.
        if (w->windowType() == Qt::ToolTip || w->windowType() == Qt::Popup)
            continue;
        return false;
    }
    return true;
}
} // namespace LastWindow

void LastWindow::showInFront(QWidget *window, bool maximised) {
    if (maximised)
        window->showMaximized();
    else
        window->show();
    window->raise();
    window->activateWindow();
}
