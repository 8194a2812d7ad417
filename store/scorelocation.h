#pragma once
#include <QString>

#include "platform/apppaths.h"

// Where the top 10 is kept on this machine, for the given program folder and tarvik.conf.
namespace ScoreLocation {
// The file named by "file" in the group [scores] of tarvik.conf; else Data/scores1.dat in a
// portable program folder the player can write; else $XDG_DATA_HOME/tarvik/scores1.dat (by
// default ~/.local/share/tarvik/).
QString path(const AppPaths::ProgramFolder &folder);
// The empty top 10 that comes with the program: program folder + "/Data/scores1.dat".
QString shippedPath(const AppPaths::ProgramFolder &folder);
} // namespace ScoreLocation
