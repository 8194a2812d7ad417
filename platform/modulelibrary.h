#pragma once
#include <QString>

// The program's modules (libtarvik_sound.so, libtarvik_chart.so): shared libraries loaded on
// first use, from beside the program (a build or a portable folder) or from where the package
// installs them, relative to the program's folder.
namespace ModuleLibrary {
// Loads fileName from beside the program, else from installedFromBin (relative to the program's
// folder), and returns the address of symbol in it. A loaded module is never closed: what it made
// must stay usable until the end; loading it again only counts up the loader's reference. Null
// when none can be loaded: *why then says why for each file tried, and is empty when none exists.
// `what` names the module in the reasons ("sound", "chart").
void *resolve(const char *fileName, const QString &installedFromBin, const char *symbol, const char *what,
              QString *why);
} // namespace ModuleLibrary
