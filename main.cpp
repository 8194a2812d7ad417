#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "board/frmintro.h"
#include "platform/look.h"

int main(int argc, char *argv[]) {
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland)) {
        std::fprintf(stderr, "tarvik: no display found (DISPLAY is not set); start it on a desktop, "
                             "or without one as: xvfb-run -a ./tarvik\n");
        return 1;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tarvik"));
    QApplication::setQuitOnLastWindowClosed(false);
    Look::registerFontSubstitutes();

    auto *intro = new frmIntro();
    intro->show();
    const int rc = app.exec();
    return rc;
}
