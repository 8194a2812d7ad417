#include "forms/progress/daychart.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <dlfcn.h>

#ifndef TARVIK_CHART_FROM_BIN
#define TARVIK_CHART_FROM_BIN "libtarvik_chart.so"
#endif

std::unique_ptr<DayChart> DayChart::make(const Style &style, QWidget *parent, QString *why) {
    const QString dir = QCoreApplication::applicationDirPath();
    const QString candidates[] = {dir + QLatin1Char('/') + QLatin1String(kModuleFile),
                                  dir + QLatin1Char('/') + QStringLiteral(TARVIK_CHART_FROM_BIN)};
    QString reasons;
    for (const QString &path : candidates) {
        if (!QFileInfo::exists(path))
            continue;
        // Never closed: the chart's code must stay while a chart exists. A second dlopen of the
        // same file only counts up the loader's reference.
        void *handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            reasons += QString::fromLocal8Bit(dlerror()) + QLatin1Char(' ');
            continue;
        }
        if (auto make = reinterpret_cast<Make>(dlsym(handle, kMakeFunction)))
            return std::unique_ptr<DayChart>(make(style, parent));
        reasons += path + QStringLiteral(": not a chart module of this program ");
    }
    if (why)
        *why = reasons.isEmpty()
                   ? QStringLiteral("%1 not found beside the program").arg(QLatin1String(kModuleFile))
                   : reasons.trimmed();
    return nullptr;
}
