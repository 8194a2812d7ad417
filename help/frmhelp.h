#pragma once
#include <QWidget>

// The help window: one at a time.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget *parent = nullptr);
    ~frmHelp() override;

    // The loaded help window, or nullptr.
    static frmHelp *loaded();
    // Loads and shows the window, or brings the open one to the front (it scrolls on).
    static frmHelp *openOrRaise();
    // Unloads the window when it is loaded; nothing otherwise.
    static void unloadIfLoaded();
};
