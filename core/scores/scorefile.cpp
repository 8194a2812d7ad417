#include "core/scores/scorefile.h"
#include "core/textcodec.h"

#include <QBuffer>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QLocale>
#include <QLockFile>
#include <QSaveFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

bool parseNumber(QStringView field, double &out) {
    bool ok = false;
    const double v = QLocale::c().toDouble(field.trimmed(), &ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// One record: "name",score,level. The two numbers are taken from the right, so a name
// holding commas or quotes (as an older writer stored them) still reads whole.
bool parseRecord(QStringView line, QString &name, double &score, double &level) {
    const qsizetype c2 = line.lastIndexOf(QLatin1Char(','));
    if (c2 < 0)
        return false;
    const qsizetype c1 = line.left(c2).lastIndexOf(QLatin1Char(','));
    if (c1 < 0)
        return false;
    const QStringView quoted = line.left(c1).trimmed();
    if (quoted.size() < 2 || !quoted.startsWith(QLatin1Char('"')) || !quoted.endsWith(QLatin1Char('"')))
        return false;
    if (!parseNumber(line.mid(c1 + 1, c2 - c1 - 1), score) || !parseNumber(line.mid(c2 + 1), level))
        return false;
    name = quoted.mid(1, quoted.size() - 2).toString();
    return true;
}

QString number(double v) {
    if (v == 0)
        return QStringLiteral("0"); // also for -0
    return QString::number(v, 'g', QLocale::FloatingPointShortest);
}

// Stored names never hold a double quote (it would end the field) nor a line break.
QString storedName(QString name) {
    name.replace(QLatin1Char('"'), QLatin1Char('\''));
    name.replace(QLatin1Char('\r'), QLatin1Char(' '));
    name.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return name;
}

} // namespace

namespace ScoreFile {

void read(QIODevice &in, TopTable &t) {
    const QString text = TextCodec::decode(in.readAll());
    int n = 0;
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (n >= 10)
            break;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        QString name;
        double score = 0, level = 0;
        if (!parseRecord(line, name, score, level))
            continue;
        ++n;
        t.topNaam[n] = name;
        t.topScore[n] = score;
        t.topNiveau[n] = level;
    }
}

bool write(QIODevice &out, const TopTable &t) {
    QString text;
    for (int i = 1; i <= 10; ++i)
        text += QLatin1Char('"') + storedName(t.topNaam[i]) + QStringLiteral("\",") + number(t.topScore[i]) +
                QLatin1Char(',') + number(t.topNiveau[i]) + QStringLiteral("\r\n");
    const QByteArray bytes = text.toUtf8();
    return out.write(bytes) == bytes.size();
}

void readFile(const QString &path, TopTable &t) {
    if (QFileInfo(path).isDir())
        return;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return;
    read(f, t);
}

bool writeFile(const QString &path, const TopTable &t, QString *error) {
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir())
        return fail(QStringLiteral("a folder stands where the file should be"));
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("cannot make the folder ") + info.absolutePath());
    QSaveFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        // Flush before commit and check it: commit() alone has been seen to accept a short write
        // (file-size limit, full disk) and put a cut-off file in place of the old one.
        if (!write(f, t) || !f.flush()) {
            const QString why = f.errorString();
            f.cancelWriting();
            return fail(why);
        }
        if (!f.commit())
            return fail(f.errorString());
        return true;
    }
    const QString saveError = f.errorString();
    // Nothing new can be made in the folder, but the file itself may be writable (a shared file
    // in a folder the player may not change): write it in place. The new text goes over the old
    // from the start and the file is cut to length afterwards, so a crash in between leaves ten
    // whole records followed at most by the tail of an old one, which the reader skips.
    if (!info.exists() || QFileInfo(info.absolutePath()).isWritable())
        return fail(saveError);
    QFile direct(path);
    if (!direct.open(QIODevice::ReadWrite))
        return fail(direct.errorString());
    QBuffer text;
    text.open(QIODevice::WriteOnly);
    write(text, t);
    const QByteArray &bytes = text.data();
    if (direct.write(bytes) != bytes.size() || !direct.flush() || !direct.resize(bytes.size()))
        return fail(direct.errorString());
    ::fsync(direct.handle());
    return true;
}

void prepare(const QString &path, const QString &shipped) {
    const QFileInfo info(path);
    if (info.exists() || info.isSymLink())
        return;
    QDir().mkpath(info.absolutePath());
    if (shipped.isEmpty() || QFileInfo(shipped).absoluteFilePath() == info.absoluteFilePath())
        return;
    QFile from(shipped);
    if (!from.open(QIODevice::ReadOnly))
        return;
    // Made only when nothing stands there yet; a file that fails to be copied whole is removed,
    // and the first write makes it then.
    QFile to(path);
    if (!to.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return;
    const QByteArray bytes = from.readAll();
    if (to.write(bytes) != bytes.size() || !to.flush()) {
        to.close();
        to.remove();
    }
}

QString line(int i, const TopTable &t) {
    const QString &name = t.topNaam[i];
    // Filler counted in characters (code points), not in bytes or UTF-16 units.
    const qsizetype len = name.toUcs4().size();
    return QString::number(i) + (i < 10 ? QStringLiteral(". ") : QStringLiteral(".")) + name +
           QString(std::max<qsizetype>(0, 25 - len), QLatin1Char(' ')) + QStringLiteral("  ") +
           number(t.topScore[i]) + QStringLiteral("    ") + number(t.topNiveau[i]);
}

} // namespace ScoreFile

ScoreLock::ScoreLock(const QString &path, int timeoutMs) {
    m_lockFile = std::make_unique<QLockFile>(path + QStringLiteral(".lock"));
    // A program holds the lock for a few milliseconds. A lock file older than this is taken
    // over: its program hung, or died on another machine sharing the file, or was killed while
    // it made the lock file and left it empty (a lock of a dead process on this machine is
    // taken over at once). It is shorter than the wait, so a left-over lock never blocks.
    m_lockFile->setStaleLockTime(std::min(5000, timeoutMs / 2));
    if (m_lockFile->tryLock(timeoutMs)) {
        m_locked = true;
        return;
    }
    if (m_lockFile->error() != QLockFile::PermissionError)
        return;
    m_lockFile.reset();
    m_fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
    if (m_fd < 0)
        return;
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
            m_locked = true;
            return;
        }
        if (errno != EWOULDBLOCK || deadline.hasExpired())
            return;
        QThread::msleep(2);
    }
}

ScoreLock::~ScoreLock() {
    if (m_fd >= 0)
        ::close(m_fd); // releases the advisory lock
}
