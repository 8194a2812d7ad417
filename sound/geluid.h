#pragma once
#include <QByteArray>
#include <QString>

namespace Geluid {
// The sound file name from the program folder's Geluid folder, held in memory; empty on failure.
QByteArray LaadGeluid(const QString &name);
} // namespace Geluid
