#pragma once
// What the two keepers of the answers (the progress file and the class server) share in their
// SQL: times as text, a fact from a row, a statement with bound values, the median of the file's
// reads and an exported row as CSV that a spreadsheet opens safely. For the store's own sources only.
#include <QByteArray>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <QVariantList>
#include <algorithm>
#include <functional>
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

// Runs work in one transaction of db: begun with `begin` ("BEGIN", or SQLite's "BEGIN IMMEDIATE",
// which takes the write lock at once), committed when work succeeds, rolled back when a step
// fails (work then sets *error). The one way both keepers of the answers change them.
inline bool inTransaction(QSqlDatabase db, const QString &begin, QSqlError *error,
                          const std::function<bool()> &work) {
    QSqlQuery q(db);
    if (!exec(q, begin, error))
        return false;
    if (work() && exec(q, QStringLiteral("COMMIT"), error))
        return true;
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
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

// Whether a spreadsheet would take a cell for a formula or a command: it starts with =, +, -, @,
// a tab or a carriage return.
inline bool csvActive(const QString &s) {
    return !s.isEmpty() && QStringView(u"=+-@\t\r").contains(s.front());
}

// Quoted for CSV: in double quotes, a double quote doubled; a cell a spreadsheet would take for a
// formula gets an apostrophe first, so that it shows as the text it is.
inline QString csvText(const QString &s) {
    QString quoted = csvActive(s) ? QLatin1Char('\'') + s : s;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

// A number's cell: as it is, or quoted like text when it would start a formula.
inline QString csvNumber(const QVariant &v) {
    const QString s = v.toString();
    return csvActive(s) ? csvText(s) : s;
}

// A moment for the export: the local time with its offset, to the millisecond, ISO 8601
// (2026-12-17T17:26:25.000+01:00), from a time or its UTC text.
inline QString localText(const QVariant &v) {
    const QDateTime t = v.typeId() == QMetaType::QDateTime
                            ? v.toDateTime()
                            : QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
    if (!t.isValid())
        return csvNumber(v);
    const QDateTime local = t.toLocalTime();
    QString text = local.toOffsetFromUtc(local.offsetFromUtc()).toString(Qt::ISODateWithMs);
    // Qt writes a zero offset as Z; every line shows its offset the same way.
    if (text.endsWith(QLatin1Char('Z')))
        text.replace(text.size() - 1, 1, QStringLiteral("+00:00"));
    return text;
}

// The start of an exported file: UTF-8's byte order mark, so that a spreadsheet reads the names
// as UTF-8.
inline constexpr char kCsvBom[] = "\xEF\xBB\xBF";

// One exported answer, from a row of the columns id (or uid), player, played_at, kind, a, b,
// given, correct, ms: a CSV line in UTF-8, the text fields quoted, the time local with its offset,
// ending in CRLF.
inline QByteArray csvLine(const QSqlQuery &q) {
    const QString line = csvNumber(q.value(0)) + QLatin1Char(',') + csvText(q.value(1).toString()) +
                         QLatin1Char(',') + localText(q.value(2)) + QLatin1Char(',') +
                         csvText(q.value(3).toString()) + QLatin1Char(',') + csvNumber(q.value(4)) +
                         QLatin1Char(',') + csvNumber(q.value(5)) + QLatin1Char(',') +
                         csvText(q.value(6).toString()) + QLatin1Char(',') + csvNumber(q.value(7)) +
                         QLatin1Char(',') + csvNumber(q.value(8)) + QStringLiteral("\r\n");
    return line.toUtf8();
}
} // namespace SqlRows
