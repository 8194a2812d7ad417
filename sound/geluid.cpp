/*
 * Gives an empty byte array for any name, reading no file.
 */
#include "sound/geluid.h"

namespace Geluid {
QByteArray LaadGeluid(const QString &) { return QByteArray(); }
} // namespace Geluid
