#include "platform/sound/geluid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/apppaths.h"

namespace Geluid {

QByteArray LaadGeluid(const QString &name, const AppPaths::ProgramFolder &folder) {
    constexpr qint64 kChunk = 1024;
    const QString path = folder.inProgram(QStringLiteral("Geluid"), name);
    QFile file(path);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        // A missing file is made empty, but only in a program folder the player may write (never
        // in an installed one); its folder must exist. NewOnly never follows a link or replaces a
        // file made meanwhile. Elsewhere the sound simply stays silent.
        if (!folder.mayWriteInProgram(QStringLiteral("Geluid")) || !QFileInfo(info.absolutePath()).isDir() ||
            !file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return QByteArray();
        file.close();
    }
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();

    QByteArray contents;
    QByteArray buffer(kChunk, ' ');
    for (;;) {
        // Each read fills the chunk as far as the file goes; the rest keeps the filler, and the
        // whole chunk is appended. Only a read that falls short ends the loop.
        buffer.fill(' ');
        const qint64 n = file.read(buffer.data(), kChunk);
        if (n < 0)
            return QByteArray();
        contents += buffer;
        if (n < kChunk)
            break;
    }
    file.close();

    qsizetype begin = 0, end = contents.size();
    while (begin < end && contents.at(begin) == ' ')
        ++begin;
    while (end > begin && contents.at(end - 1) == ' ')
        --end;
    return contents.mid(begin, end - begin);
}

} // namespace Geluid
