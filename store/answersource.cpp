/*
 * Turns player names into keys, orders players and hard facts, and writes an export to a file.
 * playerKey() cuts with playerName() before foldName() folds, so names differing only past the cut
 * share one key. The file export hands its open file to the virtual exportCsv().
 */
#include "store/answersource.h"

#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>

#include "platform/diagnostics.h"
#include "store/sqlrows.h"

QString AnswerSource::playerName(const QString &name) {
    QString kept = name.trimmed();
    if (kept.size() <= Progress::kNameMaxLength)
        return kept;
    // Never half of a character outside the basic plane.
    qsizetype length = Progress::kNameMaxLength;
    if (kept.at(length - 1).isHighSurrogate())
        --length;
    kept.truncate(length);
    // The cut can leave a space at the end, so the result is trimmed again.
    return kept.trimmed();
}

QString AnswerSource::foldName(const QString &name) {
    return name.simplified().normalized(QString::NormalizationForm_C).toCaseFolded();
}

QString AnswerSource::playerKey(const QString &name) {
    return foldName(playerName(name));
}

QList<AnswerSource::PlayerDays> AnswerSource::byName(QList<PlayerDays> players) {
    std::sort(players.begin(), players.end(), [](const PlayerDays &x, const PlayerDays &y) {
        return QString::localeAwareCompare(x.name, y.name) < 0;
    });
    return players;
}

QList<AnswerSource::HardFact> AnswerSource::hardestFirst(QList<HardFact> facts, int count) {
    std::stable_sort(facts.begin(), facts.end(), [](const HardFact &x, const HardFact &y) {
        // With wrong/median pairs 1/5000, 3/900 and 3/2000 the order becomes 3/2000, 3/900,
        // 1/5000.
        return x.wrong != y.wrong ? x.wrong > y.wrong : x.medianMs > y.medianMs;
    });
    // A negative count gives an empty list.
    if (facts.size() > count)
        facts.resize(std::max(0, count));
    return facts;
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
    const QByteArray bom(SqlRows::kCsvBom);
    // A short write, failed export or failed flush discards the temporary file, so an existing
    // csvFile keeps its old content.
    if (f.write(bom) != bom.size() || !exportCsv(player, f) || !f.flush()) {
        f.cancelWriting();
        return false;
    }
    if (f.commit())
        return true;
    qCWarning(Diagnostics::progress, "cannot export to %s: %s", qPrintable(csvFile),
              qPrintable(f.errorString()));
    return false;
}
