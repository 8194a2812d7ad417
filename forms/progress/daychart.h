#pragma once
// The chart of a player's days in the view for grown-ups: the share of right answers (percent,
// left axis) and the median answer time (seconds, right axis) per day. It is drawn with Qt
// Charts, which brings Qt OpenGL with it; those libraries took about 3 ms of every start-up when
// the program was linked with them. So the chart lives in a module, libtarvik_chart.so
// (daychart_qtcharts.cpp), that the view loads when it is first made. The module lies beside the
// program (a build or a portable folder), or installed beside the sound module.
#include <QColor>
#include <QDate>
#include <QFont>
#include <QList>
#include <QLocale>
#include <QString>
#include <memory>

class QWidget;

class DayChart {
  public:
    struct Day {
        QDate day;
        double sharePercent = 0;
        double medianSeconds = 0;
    };
    // What the chart takes from the window: its fonts, colours and sizes at the window's scale.
    struct Style {
        QLocale locale;
        QFont text;         // the legend
        QFont small;        // the axes' labels and titles
        QColor rightColour; // the share right
        QColor timeColour;  // the median time
        int penWidth = 2;
        int margin = 4;
        int minimumHeight = 200;
    };

    virtual ~DayChart() = default;
    // The chart's widget, a child of the parent it was made with (object name "chtProgress").
    virtual QWidget *widget() = 0;
    // Shows these days, oldest first; none: an empty chart.
    virtual void setDays(const QList<Day> &days) = 0;

    // The file name of the module, and the name of its one function.
    static constexpr const char *kModuleFile = "libtarvik_chart.so";
    static constexpr const char *kMakeFunction = "tarvik_chart_make";
    using Make = DayChart *(*)(const Style &style, QWidget *parent);

    // Loads the module (the system loader keeps it once it is loaded) and makes a chart in parent; null
    // when the module cannot be loaded, with the reason in *why.
    static std::unique_ptr<DayChart> make(const Style &style, QWidget *parent, QString *why);
};
