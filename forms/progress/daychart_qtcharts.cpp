// The chart of the view for grown-ups on Qt Charts, built into the module libtarvik_chart.so that
// the view loads when it is first made (forms/progress/daychart.h).
#include <QChart>
#include <QChartView>
#include <QCoreApplication>
#include <QDateTime>
#include <QDateTimeAxis>
#include <QLegend>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

#include "forms/progress/daychart.h"

namespace {
qint64 noonOf(const QDate &day) {
    return QDateTime(day, QTime(12, 0)).toMSecsSinceEpoch();
}

class QtDayChart : public DayChart {
  public:
    QtDayChart(const Style &style, QWidget *parent) {
        chart = new QChart();
        chart->setObjectName(QStringLiteral("chart"));
        chart->setLocale(style.locale);
        chart->setLocalizeNumbers(true);
        chart->setBackgroundRoundness(0);
        chart->setMargins(QMargins(style.margin, style.margin, style.margin, style.margin));
        chart->legend()->setFont(style.text);
        chart->legend()->setAlignment(Qt::AlignBottom);
        serShareRight = new QLineSeries(chart);
        serShareRight->setObjectName(QStringLiteral("serShareRight"));
        //: The chart's legend: the share of right answers, in percent.
        serShareRight->setName(QCoreApplication::translate("DayChart", "Goed (%)"));
        serMedianTime = new QLineSeries(chart);
        serMedianTime->setObjectName(QStringLiteral("serMedianTime"));
        //: The chart's legend: the median time of an answer, in seconds.
        serMedianTime->setName(QCoreApplication::translate("DayChart", "Tijd per som (s, mediaan)"));
        for (auto [series, colour] :
             {std::pair{serShareRight, style.rightColour}, std::pair{serMedianTime, style.timeColour}}) {
            QPen pen(colour);
            pen.setWidth(style.penWidth);
            series->setPen(pen);
            series->setPointsVisible(true);
            chart->addSeries(series);
        }
        axDays = new QDateTimeAxis(chart);
        axDays->setObjectName(QStringLiteral("axDays"));
        axShare = new QValueAxis(chart);
        axShare->setObjectName(QStringLiteral("axShare"));
        axShare->setRange(0, 100);
        axShare->setTickCount(6);
        // With the numbers localized, the format takes a precision: "%d" would show nothing.
        axShare->setLabelFormat(QStringLiteral("%.0f"));
        //: The title of the chart's left axis: the share of right answers, in percent.
        axShare->setTitleText(QCoreApplication::translate("DayChart", "goed (%)"));
        axSeconds = new QValueAxis(chart);
        axSeconds->setObjectName(QStringLiteral("axSeconds"));
        axSeconds->setLabelFormat(QStringLiteral("%.0f"));
        axSeconds->setTickCount(6);
        //: The title of the chart's right axis: the median time of an answer, in seconds.
        axSeconds->setTitleText(QCoreApplication::translate("DayChart", "tijd (s)"));
        for (QAbstractAxis *axis :
             {static_cast<QAbstractAxis *>(axDays), static_cast<QAbstractAxis *>(axShare),
              static_cast<QAbstractAxis *>(axSeconds)}) {
            axis->setLabelsFont(style.small);
            axis->setTitleFont(style.small);
        }
        axShare->setLabelsColor(style.rightColour);
        axShare->setTitleBrush(style.rightColour);
        axSeconds->setLabelsColor(style.timeColour);
        axSeconds->setTitleBrush(style.timeColour);
        chart->addAxis(axDays, Qt::AlignBottom);
        chart->addAxis(axShare, Qt::AlignLeft);
        chart->addAxis(axSeconds, Qt::AlignRight);
        serShareRight->attachAxis(axDays);
        serShareRight->attachAxis(axShare);
        serMedianTime->attachAxis(axDays);
        serMedianTime->attachAxis(axSeconds);
        view = new QChartView(chart, parent);
        view->setObjectName(QStringLiteral("chtProgress"));
        view->setRenderHint(QPainter::Antialiasing);
        view->setFocusPolicy(Qt::NoFocus);
        view->setMinimumHeight(style.minimumHeight);
    }

    QWidget *widget() override { return view; }

    void setDays(const QList<Day> &days) override {
        QList<QPointF> share, time;
        double slowest = 0;
        for (const Day &d : days) {
            share.append(QPointF(noonOf(d.day), d.sharePercent));
            time.append(QPointF(noonOf(d.day), d.medianSeconds));
            slowest = std::max(slowest, d.medianSeconds);
        }
        serShareRight->replace(share);
        serMedianTime->replace(time);
        const QDate first = days.isEmpty() ? QDate::currentDate() : days.constFirst().day;
        const QDate last = days.isEmpty() ? first : days.constLast().day;
        axDays->setRange(QDateTime(first, QTime(0, 0)), QDateTime(last.addDays(1), QTime(0, 0)));
        if (first.year() == last.year())
            //: The days on the chart's axis within one year (a QDate format: d day, MMM short month).
            axDays->setFormat(QCoreApplication::translate("DayChart", "d MMM"));
        else
            //: The months on the chart's axis over more than one year (a QDate format: MMM short
            //: month, yyyy year).
            axDays->setFormat(QCoreApplication::translate("DayChart", "MMM yyyy"));
        axDays->setTickCount(int(std::clamp<qint64>(first.daysTo(last) + 2, 2, 7)));
        // Whole seconds on the six ticks: the top a multiple of 5 above the slowest day.
        axSeconds->setRange(0, 5 * (int(slowest) / 5 + 1));
    }

  private:
    QChartView *view = nullptr;
    QChart *chart = nullptr;
    QLineSeries *serShareRight = nullptr, *serMedianTime = nullptr;
    QDateTimeAxis *axDays = nullptr;
    QValueAxis *axShare = nullptr, *axSeconds = nullptr;
};
} // namespace

extern "C" __attribute__((visibility("default"))) DayChart *tarvik_chart_make(const DayChart::Style &style,
                                                                              QWidget *parent) {
    return new QtDayChart(style, parent);
}
