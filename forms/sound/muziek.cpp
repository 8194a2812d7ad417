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

void StartMuziek(frmMuziek &vorm) {
    MediaPlayer &speler = vorm.MediaPlayer1();
    speler.setFileName(tunePath(QStringLiteral("cooleys.mid")));
    speler.play();
}

void MuziekAanUit(frmMuziek &vorm) {
    MediaPlayer &speler = vorm.MediaPlayer1();
    if (speler.playState() == MediaPlayer::Playing) {
        speler.stop();
    } else if (speler.playState() == MediaPlayer::Stopped) {
        speler.play();
    }
}

void KiesMuziek(frmMuziek &vorm) {
    MediaPlayer &speler = vorm.MediaPlayer1();
    speler.stop();
    // The tunes by number, 1 to 8.
    static const char *const bestanden[8] = {"wilucome.mid",  "ballet.mid", "highreel.mid",
                                             "furelise2.mid", "duits.mid",  "singingrain.mid",
                                             "pipeswed.mid",  "cooleys.mid"};
    const int nummer = vorm.tuneNumber().trimmed().toInt();
    for (int n = 1; n <= 8; ++n)
        if (nummer == n)
            speler.setFileName(tunePath(QString::fromLatin1(bestanden[n - 1])));
    speler.setNumeric(kNumericSetting, 20);
    speler.play();
}

} // namespace Muziek
