#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "app/app.h"
#include "forms/board/frmintro.h"
#include "platform/apppaths.h"
#include "platform/diagnostics.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/soundbackend.h"
#include "platform/startuptrace.h"

int main(int argc, char *argv[]) {
    // Messages of the tarvik.* categories print as "tarvik: <message>" from here on.
    Diagnostics::installHandler();
    StartupTrace::mark("main");
    const char *platform = std::getenv("QT_QPA_PLATFORM");
    const char *display = std::getenv("DISPLAY");
    const char *wayland = std::getenv("WAYLAND_DISPLAY");
    if ((!platform || !*platform) && (!display || !*display) && (!wayland || !*wayland)) {
        // Printed straight, not through a logging category: it is the program's whole answer
        // before it gives up, said before Qt is started, and no logging rule may silence it.
        std::fprintf(stderr, "tarvik: no display found (DISPLAY is not set); start it on a desktop, "
                             "or without one as: xvfb-run -a ./tarvik\n");
        return 1;
    }
    QApplication app(argc, argv);
    StartupTrace::mark("application made");
    QApplication::setApplicationName(QStringLiteral("tarvik"));
    QApplication::setQuitOnLastWindowClosed(false);
    Look::registerFontSubstitutes();
    StartupTrace::mark("font substitutes");
    // One scale for every window, chosen once for the screen the program starts on; the
    // application's font and style follow it too.
    const Look look(Look::startScale());
    look.applyToApplication();
    StartupTrace::mark("scale chosen");
    // The animated picture and the tunes are read from the current directory: start in the
    // program folder, wherever the program was started from.
    const AppPaths::ProgramFolder folder = AppPaths::ProgramFolder::ofExecutable();
    QDir::setCurrent(folder.path());

    // The answer sounds and the music play through the back-end chosen in CMake; the device
    // opens on first use and is given back when the devices go, after the session and the
    // windows.
    const std::unique_ptr<SoundBackend::Devices> audio = SoundBackend::make();
    QtDialogs dialogs;
    DesktopLinkOpener links;
    // What every window is given.
    Session session(dialogs, audio->sound(), audio->player(), links, folder, look);
    // The windows that exist once and how they meet; they go with it, before the player.
    App tarvik(session);
    StartupTrace::mark("session made");

    frmIntro *intro = tarvik.makeIntro();
    StartupTrace::mark("splash made");
    intro->show();
    StartupTrace::mark("splash shown");
    return app.exec();
}
