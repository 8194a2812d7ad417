#pragma once
#include <QString>

// Where the program's files live.
// - The program folder holds what the program reads: Beeld/, Geluid/, Data/Help.txt. It is the
//   folder of the executable when that folder has a Beeld/ beside it (the build's program folder,
//   or a copy on a USB stick: a "portable" folder); otherwise the installed data folder
//   <prefix>/share/games/tarvik next to <prefix>/games/tarvik.
// - An installed program never writes into its program folder.
namespace AppPaths {
enum class Layout { Portable, Installed };

QString programFolder();
Layout layout();
// Tests point the program folder at a prepared folder; an empty text restores the real one.
void setProgramFolder(const QString &folder, Layout layout = Layout::Portable);
// programFolder() + "/" + sub + "/" + name
QString inProgram(const QString &sub, const QString &name);
// True when the program may create files under programFolder()/sub: a portable folder whose
// sub-folder (or, when that is missing, the folder itself) the player can write.
bool mayWriteInProgram(const QString &sub);
QString currentDir();
// A folder of this process only (mode 0700), made on first use and removed at exit; empty
// when none can be made.
QString privateTempDir();
} // namespace AppPaths
