#pragma once
#include <QByteArray>
#include <QString>

#include "platform/apppaths.h"

namespace Geluid {
// The file `name` from the program folder's Geluid folder, held in memory: read in whole chunks
// of 1024 bytes (the last one filled up with spaces), then stripped of the spaces at both ends.
// Empty when anything fails. A missing file in an existing Geluid folder is created, empty, when
// the program may write there.
QByteArray LaadGeluid(const QString &name, const AppPaths::ProgramFolder &folder);
} // namespace Geluid
