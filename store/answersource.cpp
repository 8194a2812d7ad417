#include "store/answersource.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/diagnostics.h"

QString AnswerSource::playerKey(const QString &name) {
    return name.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
}

qint64 AnswerSource::median(std::vector<qint64> &v) {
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

QString AnswerSource::csvText(const QString &s) {
    QString quoted = s;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool AnswerSource::exportCsv(const QString &player, const QString &csvFile) {
    if (QFileInfo(csvFile).isSymLink()) {
        qCWarning(Diagnostics::progress, "cannot export to %s: it is a symbolic link", qPrintable(csvFile));
        return false;
    }
    QSaveFile f(csvFile);
    if (!f.open(QIODevice::WriteOnly)) {
        qCWarning(Diagnostics::progress, "cannot export to %s: %s", qPrintable(csvFile),
                  qPrintable(f.errorString()));
        return false;
    }
    if (!exportCsv(player, f) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    if (f.commit())
        return true;
    qCWarning(Diagnostics::progress, "cannot export to %s: %s", qPrintable(csvFile),
              qPrintable(f.errorString()));
    return false;
}
