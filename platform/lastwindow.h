#pragma once

class QCloseEvent;
class QWidget;

// Keeps a way back for the child: when the desktop minimises a window that is the last one of
// the program on screen, the window comes straight back as it was (normal or maximised).
// Windows the player could not find again otherwise (no taskbar entry, or the only window
// left) use it.
namespace LastWindow {
void keepOnScreen(QWidget *window);
// True when no other top-level window of the program is shown and not minimised.
bool isLastShown(const QWidget *window);
// For windows without a close box of their own: a close request goes through only while the
// window unloads (its "unloading" property is set); any other is refused. True when refused:
// the caller then takes the window's own way out.
bool refuseClose(QWidget *window, QCloseEvent *e);
// True once the window has begun to unload: it is going, and a new one is needed.
bool isUnloading(const QWidget *window);
// Shows the window (maximised when asked), above the program's others and with the focus.
void showInFront(QWidget *window, bool maximised = false);
} // namespace LastWindow
