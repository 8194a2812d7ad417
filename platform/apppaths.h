#pragma once
#include <QString>

// The program folder (the folder that holds the executable) and the process's current directory.
namespace AppPaths {
QString programFolder();
// Tests point the program folder at a prepared folder; an empty text restores the real one.
void setProgramFolder(const QString &folder);
// programFolder() + "/" + sub + "/" + name
QString inProgram(const QString &sub, const QString &name);
QString currentDir();
} // namespace AppPaths
