// Makes the program folder's pictures and texts:
//   tarvik_pictures --app DIR --help-text FILE   all files under DIR/Beeld and DIR/Data
//   tarvik_pictures --scores FILE                only the empty score file, when missing
// A score file that exists is never touched: a child's scores survive a rebuild.
#include "pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <cstdio>

namespace {

bool fail(const QString &what) {
    std::fprintf(stderr, "tarvik_pictures: %s\n", qPrintable(what));
    return false;
}

bool saveBytes(const QString &path, const QByteArray &bytes) {
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        return fail(QStringLiteral("cannot write %1: %2").arg(path, f.errorString()));
    return true;
}

bool saveImage(const QString &path, const QImage &img, const char *format, int quality) {
    QSaveFile f(path);
    if (img.isNull() || !f.open(QIODevice::WriteOnly) || !img.save(&f, format, quality) || !f.commit())
        return fail(QStringLiteral("cannot write %1").arg(path));
    return true;
}

// Ten empty records, as the score file's writer writes them.
bool writeScoresIfMissing(const QString &path) {
    QFile f(path);
    // NewOnly refuses any existing name, a link included, so nothing is overwritten or followed.
    if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        if (QFileInfo(path).isFile())
            return true;
        return fail(QStringLiteral("cannot create %1: %2").arg(path, f.errorString()));
    }
    QByteArray bytes;
    for (int i = 0; i < 10; ++i)
        bytes += "\"\",0,0\r\n";
    if (f.write(bytes) != bytes.size() || !f.flush()) {
        f.remove();
        return fail(QStringLiteral("cannot write %1").arg(path));
    }
    return true;
}

// The help text with Windows line ends, as the help window reads it.
bool writeHelp(const QString &source, const QString &target) {
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QStringLiteral("cannot read %1").arg(source));
    QByteArray text = in.readAll();
    text.replace("\r\n", "\n");
    text.replace('\n', "\r\n");
    return saveBytes(target, text);
}

bool writeAll(const QString &appDir, const QString &helpSource) {
    QDir app(appDir);
    if (!app.mkpath(QStringLiteral("Beeld")) || !app.mkpath(QStringLiteral("Data")))
        return fail(QStringLiteral("cannot make the folders under %1").arg(appDir));
    const QString beeld = app.filePath(QStringLiteral("Beeld/"));
    bool ok = true;
    for (int v = 1; v <= 6; ++v) {
        ok &=
            saveImage(beeld + QStringLiteral("tarviksteen%1B.jpg").arg(v), drawDieFace(v, false), "JPG", 96);
        ok &= saveImage(beeld + QStringLiteral("tarviksteen%1C.jpg").arg(v), drawDieFace(v, true), "JPG", 96);
    }
    for (int n = 1; n <= 14; ++n)
        ok &= saveImage(beeld + QStringLiteral("pup%1.jpg").arg(n), drawPupScene(n), "JPG", 92);
    const QByteArray gif = encodeGif(drawFarewellDog());
    ok &= gif.isEmpty() ? fail(QStringLiteral("cannot encode hond.gif"))
                        : saveBytes(beeld + QStringLiteral("hond.gif"), gif);
    ok &= writeHelp(helpSource, app.filePath(QStringLiteral("Data/Help.txt")));
    ok &= writeScoresIfMissing(app.filePath(QStringLiteral("Data/scores1.dat")));
    return ok;
}

} // namespace

int main(int argc, char **argv) {
    // The drawings use no text, so no GUI application (and no display or fonts) is needed.
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int appAt = args.indexOf(QStringLiteral("--app"));
    const int helpAt = args.indexOf(QStringLiteral("--help-text"));
    const int scoresAt = args.indexOf(QStringLiteral("--scores"));
    if (scoresAt > 0 && scoresAt + 1 < args.size())
        return writeScoresIfMissing(args[scoresAt + 1]) ? 0 : 1;
    if (appAt > 0 && appAt + 1 < args.size() && helpAt > 0 && helpAt + 1 < args.size())
        return writeAll(args[appAt + 1], args[helpAt + 1]) ? 0 : 1;
    std::fprintf(stderr, "usage: tarvik_pictures --app DIR --help-text FILE | --scores FILE\n");
    return 2;
}
