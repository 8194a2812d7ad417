/*
 * Resolves the chart module's one function by name at run time and hands the chart it makes to the
 * caller as owner.
 */
#include "forms/progress/daychart.h"

#include "platform/modulelibrary.h"

#ifndef TARVIK_CHART_FROM_BIN
#define TARVIK_CHART_FROM_BIN "libtarvik_chart.so"
#endif

std::unique_ptr<DayChart> DayChart::make(const Style &style, QWidget *parent, QString *why) {
    QString reasons;
    if (auto make = reinterpret_cast<Make>(ModuleLibrary::resolve(
            kModuleFile, QStringLiteral(TARVIK_CHART_FROM_BIN), kMakeFunction, "chart", &reasons)))
        return std::unique_ptr<DayChart>(make(style, parent));
    // Reached only on failure, so a successful call leaves *why untouched; why itself may be null.
    if (why)
        *why = reasons.isEmpty()
                   ? QStringLiteral("%1 not found beside the program").arg(QLatin1String(kModuleFile))
                   : reasons;
    return nullptr;
}
