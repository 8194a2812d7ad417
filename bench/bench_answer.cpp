// One answer check on the board without dialogs and sound, with its four passes over the score
// file (read, update, write, read), in a temporary copy of the program folder.
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>

#include "benchutil.h"
#include "core/scores/scorefile.h"
#include "core/scores/topten.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/session.h"
#include "platform/sound/silentsound.h"
#include "platform/sound/soundout.h"
#include "store/playersettings.h"
#include "store/progressstore.h"
#include "store/scorebook.h"
#include "store/scorelocation.h"
#include "tests/support/testboard.h"

namespace {
class QuietDialogs : public Dialogs {
  public:
    // Answers at once, so a box that comes up during a measurement cannot block it.
    int msgBox(const QString &, int, const QString &) override { return OK; }
    QString inputBox(const QString &, const QString &) override { return QStringLiteral("bench"); }
    QString saveFileName(const QString &, const QString &, const QString &) override { return {}; }
};

// Copies recursively, making each target folder before its contents. Files named exactly "tarvik"
// are left out at every level, and hidden entries are not listed by these filters. QFile::copy
// does not overwrite, so the target should start empty.
void copyTree(const QString &from, const QString &to) {
    QDir src(from);
    QDir().mkpath(to);
    for (const QString &d : src.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        copyTree(from + QLatin1Char('/') + d, to + QLatin1Char('/') + d);
    for (const QString &f : src.entryList(QDir::Files))
        if (f != QLatin1String("tarvik"))
            QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
}
} // namespace

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::registerFontSubstitutes();
    QTemporaryDir dir;
    copyTree(QStringLiteral(TARVIK_APP_DIR), dir.path());
    // Relative names must resolve in the copy from here on, so that the measurements leave the
    // real program folder alone.
    QDir::setCurrent(dir.path());
    QuietDialogs dialogs;
    SilentSound sound;
    SilentPlayer player;
    DesktopLinkOpener links;
    Session session(dialogs, sound, player, links, AppPaths::ProgramFolder(dir.path()));
    PlayerSettings settings;
    settings.setPlayerName(QStringLiteral("bench"));

    ScoreBook book(session.paths);
    ProgressStore progress(dir.path() + QStringLiteral("/progress.sqlite"));
    auto *board = new TestBoard(session, book, progress, settings);
    board->show();
    // Found by object name: renaming the answer box in the board means renaming it here too.
    auto *answerBox = board->findChild<QLineEdit *>(QStringLiteral("txtAntwoord"));
    // Handles the events that showing the board left waiting, so they do not fall into the first
    // measurement.
    QCoreApplication::processEvents();
    bool right = false;
    const double check = bench::medianMicros(2000, [&] {
        board->rules().setScore(board->rules().punten(), 0); // never the end of a game
        // The exercise is set afresh for every check, so nothing the previous answer changed in it
        // carries over. These setters run inside the timed lambda and count towards the result.
        board->rules().setExercise(3, QStringLiteral("7"));
        // Flips on each call: the first types 7, the right answer, the second 8, a wrong one. Both
        // paths of the check are thus in the samples.
        answerBox->setText((right = !right) ? QStringLiteral("7") : QStringLiteral("8"));
        board->ControleerAntwoord();
    });
    bench::row(QStringLiteral("one answer check (4 score-file passes)"), bench::ms(check / 1000),
               QStringLiteral("< 2 ms"));
    // Times the score book alone, with the points and exercise kind the board's rules hold after
    // the checks, to show its share of the figure above.
    const double passes = bench::medianMicros(2000, [&] {
        book.record(settings.playerName(), board->rules().punten(), board->rules().soortOef());
    });
    bench::row(QStringLiteral("  of which the score book (lock, four file passes)"), bench::ms(passes / 1000),
               QStringLiteral("-"));
    // Goes before the book, progress, settings and session it was given, which are locals
    // destroyed only when main returns.
    delete board;

    TopTable t;
    const QString path = ScoreLocation::path(session.paths);
    // Must run before the write measurement: it fills t, and writing that same table back keeps
    // the file's contents as they were.
    const double read = bench::medianMicros(5000, [&] { ScoreFile::readFile(path, t); });
    bench::row(QStringLiteral("  reading the score file"), bench::us(read), QStringLiteral("-"));
    const double write = bench::medianMicros(2000, [&] { ScoreFile::writeFile(path, t); });
    bench::row(QStringLiteral("  writing the score file (QSaveFile)"), bench::us(write), QStringLiteral("-"));
    // For comparison: the same bytes written aside and renamed, without the sync to disk that
    // QSaveFile::commit() does.
    QByteArray bytes;
    {
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        ScoreFile::write(buf, t);
    }
    // The name is encoded to bytes because std::rename takes plain C strings. The temporary file
    // stands beside its target, so both are on one file system and the rename need not copy.
    const QByteArray tmp = QFile::encodeName(path + QStringLiteral(".tmp"));
    const QByteArray dest = QFile::encodeName(path);
    const double noSync = bench::medianMicros(2000, [&] {
        QFile f(QString::fromLocal8Bit(tmp));
        // Only a completely written and flushed file is renamed over the score file. flush() hands
        // the bytes to the system but does not wait for the disk, which is the difference being
        // measured.
        if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush()) {
            f.close();
            std::rename(tmp.constData(), dest.constData());
        }
    });
    bench::row(QStringLiteral("  (aside + rename without sync, comparison)"), bench::us(noSync),
               QStringLiteral("-"));
    return 0;
}
