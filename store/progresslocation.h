#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

#include "core/progress/serveraddress.h"

// Where the record of every answer is kept, and the time within which a right answer counts
// towards a known fact; both from tarvik.conf, group [progress].
namespace ProgressLocation {
// The file named by "file" in [progress] (a family's or a class's shared file; "~/" is the home
// folder, a relative name lies below it); else $XDG_DATA_HOME/tarvik/progress.sqlite (by default
// ~/.local/share/tarvik/).
QString path();
// The account's own file, $XDG_DATA_HOME/tarvik/progress.sqlite: its folder is kept 0700 and the
// file 0600 (ProgressStore).
QString defaultPath();
// "seconds" in [progress], 1 to 60 (fractions allowed), in milliseconds; else 5 s. A value that
// is not such a number is reported on stderr.
qint64 timeLimitMs();
// "focus" in [progress]: practice aims at the facts that need it ("Oefen wat nog moeilijk is");
// off unless the value is true.
bool focus();
// Keeps the choice in the player's own tarvik.conf; false when it cannot be written.
bool setFocus(bool on);
// The class database named by "database" in [progress]; nothing when none is named, or when the
// address cannot be used. Then *problem says so in Dutch for the player, naming the file that
// holds it (an address with a password is refused, and the password is never repeated, as is one
// that would reach a server beyond this computer without a checked encryption), and a warning of
// tarvik.progress says it on stderr.
std::optional<ServerAddress> server(QString *problem);
} // namespace ProgressLocation
