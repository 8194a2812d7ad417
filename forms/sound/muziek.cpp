/*
 * Drives the media player of the music form it is handed, keeping no state of its own between
 * calls.
 */
#include "forms/sound/muziek.h"

#include "forms/sound/frmmuziek.h"
#include "platform/apppaths.h"
#include "platform/sound/soundout.h"

namespace {
// The player's numeric playback setting that the tune choice sets to 20.
constexpr int kNumericSetting = 1030;

QString tunePath(const QString &file) {
    return AppPaths::currentDir() + QStringLiteral("/Geluid") + QStringLiteral("/") + file;
}
} // namespace

namespace Muziek {

void StartMuziek(frmMuziek &form) {
    MediaPlayer &player = form.MediaPlayer1();
    player.setFileName(tunePath(QStringLiteral("cooleys.mid")));
    player.play();
}

void MuziekAanUit(frmMuziek &form) {
    MediaPlayer &player = form.MediaPlayer1();
    // One call does one thing: after a stop the other branch is skipped, so the music is not
    // started again at once.
    if (player.playState() == MediaPlayer::Playing) {
        player.stop();
    } else if (player.playState() == MediaPlayer::Stopped) {
        player.play();
    }
}

void KiesMuziek(frmMuziek &form) {
    MediaPlayer &player = form.MediaPlayer1();
    player.stop();
    // The tunes by number, 1 to 8.
    static const char *const files[8] = {"wilucome.mid", "ballet.mid",      "highreel.mid", "furelise2.mid",
                                         "duits.mid",    "singingrain.mid", "pipeswed.mid", "cooleys.mid"};
    const int number = form.tuneNumber().trimmed().toInt();
    // Tune n is files[n - 1], so "7" gives pipeswed.mid. Text that is not a number becomes 0 and,
    // like 9, matches nothing: the file name stays as it was and play() runs with that.
    for (int n = 1; n <= 8; ++n)
        if (number == n)
            player.setFileName(tunePath(QString::fromLatin1(files[n - 1])));
    player.setNumeric(kNumericSetting, 20);
    player.play();
}

} // namespace Muziek
