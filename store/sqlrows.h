#pragma once
// What the two keepers of the answers (the progress file and the class server) share in their
// SQL: times as text, a fact from a row, a statement with bound values, the median of the file's
// reads and an exported row as CSV. For the store's own sources only.
#include <QByteArray>
#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <vector>

#include "core/progress/facts.h"

namespace SqlRows {
// A moment as it is kept: UTC, to the millisecond, ISO 8601.
inline QString utcText(const QDateTime &t) {
    return t.toUTC().toString(Qt::ISODateWithMs);
}

// The fact in the columns kind, a, b from `first` on; kind '?' when it is empty.
inline Progress::Fact factOf(const QSqlQuery &q, int first) {
    const QString kind = q.value(first).toString();
    return {kind.isEmpty() ? '?' : kind.at(0).toLatin1(), q.value(first + 1).toInt(),
            q.value(first + 2).toInt()};
}

// Runs sql as it is; false, with the error, when it fails.
inline bool exec(QSqlQuery &q, const QString &sql, QSqlError *error) {
    if (q.exec(sql))
        return true;
    *error = q.lastError();
    return false;
}

// Binds the values in order to the prepared q and runs it; false, with the error, when it fails.
inline bool execBound(QSqlQuery &q, const QVariantList &values, QSqlError *error) {
    for (const QVariant &v : values)
        q.addBindValue(v);
    if (q.exec())
        return true;
    *error = q.lastError();
    return false;
}

// Prepares sql, binds the values in order and runs it; false, with the error, when a step fails.
inline bool exec(QSqlQuery &q, const QString &sql, const QVariantList &values, QSqlError *error) {
    if (q.prepare(sql))
        return execBound(q, values, error);
    *error = q.lastError();
    return false;
}

// The median of the values (the mean of the middle two, rounded down, when they are even); 0 for
// none. Reorders v.
inline qint64 median(std::vector<qint64> &v) {
    if (v.empty())
        return 0;
    const size_t mid = v.size() / 2;
    std::nth_element(v.begin(), v.begin() + mid, v.end());
    const qint64 upper = v[mid];
    if (v.size() % 2)
        return upper;
    const qint64 lower = *std::max_element(v.begin(), v.begin() + mid);
    return (lower + upper) / 2;
}

// Quoted for CSV: in double quotes, a double quote doubled.
inline QString csvText(const QString &s) {
    QString quoted = s;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// One exported answer, from a row of the columns id (or uid), player, played_at, kind, a, b,
// given, correct, ms: a CSV line in UTF-8, the text fields quoted, ending in CRLF.
inline QByteArray csvLine(const QSqlQuery &q) {
    const QString line = q.value(0).toString() + QLatin1Char(',') + csvText(q.value(1).toString()) +
                         QLatin1Char(',') + q.value(2).toString() + QLatin1Char(',') +
                         csvText(q.value(3).toString()) + QLatin1Char(',') + q.value(4).toString() +
                         QLatin1Char(',') + q.value(5).toString() + QLatin1Char(',') +
                         csvText(q.value(6).toString()) + QLatin1Char(',') + q.value(7).toString() +
                         QLatin1Char(',') + q.value(8).toString() + QStringLiteral("\r\n");
    return line.toUtf8();
}
} // namespace SqlRows
