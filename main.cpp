#include <QApplication>
#include <QDir>
#include <cstdio>
#include <cstdlib>

#include "board/frmintro.h"
#include "platform/apppaths.h"
#include "platform/look.h"
#include "platform/soundbackend.h"
#include "sound/frmmuziek.h"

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
    // One scale for every window, chosen once for the screen the program starts on.
    Look::applyScale(Look::startScale());
    // The animated picture and the tunes are read from the current directory: start in the
    // program folder, wherever the program was started from.
    QDir::setCurrent(AppPaths::programFolder());

    // The answer sounds and the music play through the back-end chosen in CMake; the device
    // opens on first use and is given back after the player is gone.
    struct AudioCloser {
        ~AudioCloser() { SoundBackend::shutdown(); }
    } audioCloser;
    const std::unique_ptr<SoundOut> sound = SoundBackend::makeSoundOut();
    const std::unique_ptr<MediaPlayer> player = SoundBackend::makeMediaPlayer();
    SoundOut::setInstance(sound.get());
    MediaPlayer::setInstance(player.get());

    auto *intro = new frmIntro();
    intro->show();
    const int rc = app.exec();

    frmMuziek::Unload();
    MediaPlayer::setInstance(nullptr);
    SoundOut::setInstance(nullptr);
    return rc;
}
