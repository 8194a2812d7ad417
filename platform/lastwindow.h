#pragma once

class QWidget;

// Keeps a way back for the child: when the desktop minimises a window that is the last one of
// the program on screen, the window comes straight back as it was (normal or maximised).
// Windows the player could not find again otherwise (no taskbar entry, or the only window
// left) use it.
namespace LastWindow {
void keepOnScreen(QWidget *window);
// True when no other top-level window of the program is shown and not minimised.
bool isLastShown(const QWidget *window);
// Shows the window (maximised when asked), above the program's others and with the focus.
void showInFront(QWidget *window, bool maximised = false);
} // namespace LastWindow
