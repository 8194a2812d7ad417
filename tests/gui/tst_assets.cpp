// The program folder's rendered pictures and copied texts, and the pictures compiled into the forms.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "core/scores/scorefile.h"
#include "platform/look.h"

namespace {

QString app(const QString &rel) {
    return QStringLiteral(TARVIK_APP_DIR "/") + rel;
}
// The empty top 10 kept in the tree, which the build copies into the program folder.
QString shippedScores() {
    return QStringLiteral(TARVIK_SOURCE_DIR "/assets/texts/scores1.dat");
}

QImage load(const QString &path) {
    QImageReader r(path);
    return r.read().convertToFormat(QImage::Format_RGB32);
}

// Mean absolute channel difference of two images reduced to 32 x 32.
double difference(const QImage &a, const QImage &b) {
    const QImage x = a.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QImage y = b.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    double sum = 0;
    for (int j = 0; j < 32; ++j)
        for (int i = 0; i < 32; ++i) {
            const QRgb p = x.pixel(i, j), q = y.pixel(i, j);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return sum / (32 * 32 * 3);
}

// Number of separate pips: connected blobs of pip-coloured pixels of a real size.
int countPips(const QImage &face, bool rowDie) {
    const int w = face.width(), h = face.height();
    QList<bool> pip(w * h), seen(w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb c = face.pixel(x, y);
            // Column dice: navy on white; row dice: white on red (brighter than the board's grey).
            pip[y * w + x] = rowDie ? qRed(c) > 235 && qGreen(c) > 200 && qBlue(c) > 200
                                    : qBlue(c) - qRed(c) > 30 && qRed(c) < 110;
        }
    int blobs = 0;
    for (int start = 0; start < w * h; ++start) {
        if (!pip[start] || seen[start])
            continue;
        int area = 0;
        QList<int> stack{start};
        seen[start] = true;
        while (!stack.isEmpty()) {
            const int i = stack.takeLast();
            ++area;
            const int x = i % w, y = i / w;
            const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto &n : next) {
                if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                    continue;
                const int k = n[1] * w + n[0];
                if (pip[k] && !seen[k]) {
                    seen[k] = true;
                    stack.append(k);
                }
            }
        }
        if (area >= 20)
            ++blobs;
    }
    return blobs;
}

// The empty top 10 as the program's own score-file writer writes it.
QByteArray emptyScores() {
    QBuffer buf;
    buf.open(QIODevice::WriteOnly);
    ScoreFile::write(buf, TopTable{});
    return buf.data();
}

// Runs the build's copy of the empty top 10 to `path`, made only when path is missing.
int copyScoresIfMissing(const QString &path) {
    QProcess p;
    p.start(QStringLiteral("bash"),
            {QStringLiteral(TARVIK_SOURCE_DIR "/tools/copy_if_missing.sh"), shippedScores(), path});
    if (!p.waitForFinished(60000))
        return -1;
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace

class tst_assets : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { Look::registerFontSubstitutes(); }

    void picturesDecode_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QSize>("size");
        for (int v = 1; v <= 6; ++v)
            for (const char *set : {"B", "C"}) {
                const QString f = QStringLiteral("Beeld/tarviksteen%1%2.jpg").arg(v).arg(QLatin1String(set));
                QTest::newRow(qPrintable(f)) << f << QSize(50, 46);
            }
        for (int n = 1; n <= 14; ++n) {
            const QString f = QStringLiteral("Beeld/pup%1.jpg").arg(n);
            QTest::newRow(qPrintable(f)) << f << QSize(377, 409);
        }
        QTest::newRow("hond.gif") << QStringLiteral("Beeld/hond.gif") << QSize(391, 382);
    }
    void picturesDecode() {
        QFETCH(QString, file);
        QFETCH(QSize, size);
        QImageReader r(app(file));
        r.setDecideFormatFromContent(true);
        QCOMPARE(r.format(), file.endsWith(QLatin1String(".gif")) ? QByteArray("gif") : QByteArray("jpeg"));
        const QImage img = r.read();
        QVERIFY2(!img.isNull(), qPrintable(r.errorString()));
        QCOMPARE(img.size(), size);
    }

    void farewellDogIsGif89a() {
        QFile f(app(QStringLiteral("Beeld/hond.gif")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.read(6), QByteArray("GIF89a"));
    }

    void diceShowTheirPips() {
        for (int v = 1; v <= 6; ++v) {
            const QImage b = load(app(QStringLiteral("Beeld/tarviksteen%1B.jpg").arg(v)));
            const QImage c = load(app(QStringLiteral("Beeld/tarviksteen%1C.jpg").arg(v)));
            QCOMPARE(countPips(b, false), v);
            QCOMPARE(countPips(c, true), v);
            // The row dice look clearly different from the column dice.
            QVERIFY2(difference(b, c) > 40, qPrintable(QString::number(difference(b, c))));
        }
    }

    void pupsDifferFromEachOther() {
        QList<QImage> pups;
        for (int n = 1; n <= 14; ++n)
            pups << load(app(QStringLiteral("Beeld/pup%1.jpg").arg(n)));
        for (int i = 0; i < 14; ++i)
            for (int j = i + 1; j < 14; ++j)
                QVERIFY2(difference(pups[i], pups[j]) > 12,
                         qPrintable(QStringLiteral("pup%1 and pup%2 look alike").arg(i + 1).arg(j + 1)));
    }

    // The help text in each language: CR LF, UTF-8, the same paragraphs, the game's words as the
    // board says them, and every line within the help window's text area.
    void helpText_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("needles");
        QTest::newRow("nl") << "Help.txt"
                            << QStringList{"Rol ze !", "OK", "1 punt", "2 punten", "top 10", "\"Nog eens\""};
        QTest::newRow("en") << "Help_en.txt"
                            << QStringList{"Roll!", "OK", "1 point", "2 points", "top 10", "\"Play again\""};
        QTest::newRow("de") << "Help_de.txt"
                            << QStringList{"Würfeln!", "OK", "1 Punkt", "2 Punkte", "Top 10", "„Noch mal“"};
        QTest::newRow("fr") << "Help_fr.txt"
                            << QStringList{"Lance !", "OK", "1 point", "2 points", "top 10", "« Rejouer »"};
    }
    void helpText() {
        QFETCH(QString, file);
        QFETCH(QStringList, needles);
        QFile f(app(QStringLiteral("Data/") + file));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(bytes.endsWith("\r\n"));
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n")); // every line ends in CR LF
        const QString text = QString::fromUtf8(bytes);
        QCOMPARE(text.toUtf8(), bytes); // valid UTF-8
        const QStringList lines = text.chopped(2).split(QStringLiteral("\r\n"));
        QVERIFY2(lines.size() >= 40 && lines.size() <= 60, qPrintable(QString::number(lines.size())));
        QVERIFY(lines.count(QString()) >= 8); // paragraphs
        for (const QString &needle : needles)
            QVERIFY2(text.contains(needle), qPrintable(needle));
        // Every line fits the help window's 561-pixel-wide text area in Arial 12 bold.
        const QFontMetrics fm(Look().font(QStringLiteral("Arial"), 12, true));
        for (const QString &line : lines)
            QVERIFY2(fm.horizontalAdvance(line) <= 540, qPrintable(line));
    }

    void scoreFileInProgramFolder() {
        // A child may have played already: only the record format is certain, unless untouched.
        QFile f(app(QStringLiteral("Data/scores1.dat")));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        if (bytes == emptyScores())
            return;
        const QRegularExpression record(QStringLiteral("^(\"[^\"\r\n]*\",[0-9.]+,[0-9.]+\r\n){10}$"));
        QVERIFY2(record.match(QString::fromUtf8(bytes)).hasMatch(), bytes.constData());
    }

    void scoreFileMadeOnlyWhenMissing() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("scores1.dat"));
        QCOMPARE(copyScoresIfMissing(path), 0);
        QFile fresh(path);
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), emptyScores());
        fresh.close();

        // A player's scores are never overwritten.
        const QByteArray played = QByteArray("\"Anna\",14,1\r\n") + emptyScores().left(9 * 8);
        QVERIFY(fresh.open(QIODevice::WriteOnly));
        fresh.write(played);
        fresh.close();
        QCOMPARE(copyScoresIfMissing(path), 0);
        QVERIFY(fresh.open(QIODevice::ReadOnly));
        QCOMPARE(fresh.readAll(), played);
        fresh.close();

        // A link in its place is not followed.
        const QString target = dir.filePath(QStringLiteral("elsewhere.txt"));
        const QString link = dir.filePath(QStringLiteral("linked.dat"));
        QVERIFY(QFile::link(target, link));
        QVERIFY(copyScoresIfMissing(link) != 0);
        QVERIFY(!QFileInfo::exists(target));

        // Something that cannot be a file is an error, not a success.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("isdir.dat")));
        QVERIFY(copyScoresIfMissing(dir.filePath(QStringLiteral("isdir.dat"))) != 0);
    }

    void resources_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("size");
        QTest::newRow("logo") << QStringLiteral("logo") << QSize(217, 145);
        for (const char *icon : {"info", "muziek", "muziekkeuze", "help", "instellen", "sluiten", "progress"})
            QTest::newRow(icon) << QString::fromLatin1(icon) << QSize(42, 42);
        for (const char *small : {"goed", "fout", "hand"})
            QTest::newRow(small) << QString::fromLatin1(small) << QSize(32, 32);
    }
    void resources() {
        QFETCH(QString, name);
        QFETCH(QSize, size);
        const QPixmap pm(QStringLiteral(":/res/%1.svg").arg(name));
        QVERIFY(!pm.isNull());
        QCOMPARE(pm.size(), size);
        // Something is drawn: not all transparent, not one flat colour.
        const QImage img = pm.toImage().convertToFormat(QImage::Format_ARGB32);
        QSet<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (qAlpha(img.pixel(x, y)) > 200)
                    colours.insert(img.pixel(x, y));
        QVERIFY2(colours.size() >= 2, qPrintable(QString::number(colours.size())));
    }
};

QTEST_MAIN(tst_assets)
#include "tst_assets.moc"
