#pragma once
#include <QByteArray>
#include <QString>

// The program's one text decoder for the files it reads (the help text, the top 10).
namespace TextCodec {
// Windows-1252: Latin-1 except 0x80..0x9F; the five unassigned bytes keep their code.
QString fromWindows1252(const QByteArray &bytes);
// UTF-8 when the bytes are valid UTF-8 (a leading byte-order mark is dropped), else Windows-1252.
QString decode(const QByteArray &bytes);
} // namespace TextCodec
