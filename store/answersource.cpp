#include "store/answersource.h"

#include <QFileInfo>
#include <QSaveFile>

#include "platform/diagnostics.h"

QString AnswerSource::playerKey(const QString &name) {
    return name.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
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
