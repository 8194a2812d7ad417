// One tick of the help window with a 3000-line help text.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "core/help/helplogic.h"
#include "forms/help/frmhelp.h"
#include "platform/apppaths.h"
#include "platform/look.h"
#include "platform/vbtimer.h"

namespace {
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
void report(const char *name, double ms, const char *goal) {
    std::printf("%s | %.4f ms | %s\n", name, ms, goal);
}

// The help window with its text movable to any offset, to time ticks anywhere in a pass.
class MovableHelp : public frmHelp {
  public:
    using frmHelp::frmHelp;
    using frmHelp::setOffset;
};
} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Look::registerFontSubstitutes();

    QTemporaryDir dir;
    QDir().mkpath(dir.path() + QStringLiteral("/Data"));
    QFile f(dir.path() + QStringLiteral("/Data/Help.txt"));
    if (!f.open(QIODevice::WriteOnly))
        return 1;
    for (int i = 1; i <= 3000; ++i)
        f.write("Regel " + QByteArray::number(i) + " van de uitleg bij TARVIK, met een goed lange zin.\r\n");
    f.close();

    // A window driven tick by tick, its own timer off.
    const auto opened = [](const QString &folder, frmHelp::Lines lines) {
        auto *w = new MovableHelp(AppPaths::ProgramFolder(folder), Look(), lines);
        w->openOrRaise();
        w->findChild<VbTimer *>(QStringLiteral("tmrVeld"))->setEnabled(false);
        return w;
    };
    const auto tick = [](frmHelp *w) { Q_EMIT w->findChild<VbTimer *>(QStringLiteral("tmrVeld"))->timer(); };
    MovableHelp *w = opened(dir.path(), frmHelp::Lines::Visible);
    QElapsedTimer t;

    // Ticks spread over the whole pass: the text under way, the first lines met, the last.
    const int pass = HelpLogic::passLength(w->offset(), w->lineCount());
    std::vector<double> ticks;
    for (int k = 0; k < pass - 1; ++k) {
        t.start();
        tick(w);
        ticks.push_back(t.nsecsElapsed() / 1e6);
    }
    // The next pass, from the bottom again.
    std::vector<double> warm;
    w->setOffset(281);
    for (int k = 0; k < 5000; ++k) {
        t.start();
        tick(w);
        warm.push_back(t.nsecsElapsed() / 1e6);
    }
    // The tick that ends a pass: re-reads the file and redraws the gradient.
    std::vector<double> ends;
    for (int r = 0; r < 20; ++r) {
        w->setOffset(-(18 * 3000) - 26);
        t.start();
        tick(w);
        ends.push_back(t.nsecsElapsed() / 1e6);
    }
    delete w;

    // Reference: drawing every one of the 3000 lines, as a literal tick would.
    std::vector<double> all;
    w = opened(dir.path(), frmHelp::Lines::All);
    w->setOffset(0);
    for (int k = 0; k < 50; ++k) {
        t.start();
        tick(w);
        all.push_back(t.nsecsElapsed() / 1e6);
    }
    delete w;

    // The floor: the two block copies with no text (a window of an empty help file).
    std::vector<double> bare;
    QTemporaryDir empty;
    QDir().mkpath(empty.path() + QStringLiteral("/Data"));
    QFile none(empty.path() + QStringLiteral("/Data/Help.txt"));
    if (!none.open(QIODevice::WriteOnly))
        return 1;
    none.close();
    w = opened(empty.path(), frmHelp::Lines::Visible);
    for (int k = 0; k < 2000; ++k) {
        t.start();
        tick(w);
        bare.push_back(t.nsecsElapsed() / 1e6);
    }

    std::printf("name | median | goal\n");
    report("help tick, 3000 lines, whole first pass", median(ticks), "< 1 ms (0.1 ms better)");
    report("help tick, 3000 lines, next pass", median(warm), "< 1 ms (0.1 ms better)");
    report("help tick, no text (the two block copies)", median(bare), "-");
    report("help tick ending a pass (re-read, gradient)", median(ends), "-");
    report("help tick drawing all 3000 lines (reference)", median(all), "-");
    delete w;
    return 0;
}
