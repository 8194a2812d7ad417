#pragma once
#include <QObject>
#include <QString>
#include <QVector>
#include <optional>
#include <vector>

#include "platform/look.h"

namespace AppPaths {
class PrivateTempDir;
}
class Dialogs;
class QWidget;
class VbImage;
class VbTimer;

// The board's animated picture: the image elements imgAnimGif (element 0 is given; the cut makes
// one more per frame, on the same parent, hidden), the timer tmrAnimGif that stacks them in
// turn, and the cutting state. While LaadAnimGif cuts, pending events run once per frame, and
// the board's input is refused. Each frame passes through a file in the program's private
// temporary folder.
class FramePlayer : public QObject {
    Q_OBJECT
  public:
    // Messages go to dialogs; the frames are placed at the look's scale.
    FramePlayer(QWidget *board, VbImage *element0, Dialogs &dialogs, const Look &look,
                AppPaths::PrivateTempDir &tempDir);

    // Cuts the animated GIF at path into imgAnimGif and starts the timer; "Bestand niet
    // gevonden." when it cannot.
    void LaadAnimGif(const QString &path);
    void tmrAnimGif_Timer();

    // True while LaadAnimGif cuts frames.
    bool cutting() const { return m_cutting; }
    const QVector<VbImage *> &elements() const { return imgAnimGif; }
    // huidigBeeld and laatsteBeeld: the frame shown last and the last frame, counted from 0.
    qint32 currentFrame() const { return huidigBeeld; }
    qint32 lastFrame() const { return laatsteBeeld; }
    // The delay in ms that the cut read for element k's frame; none before it was read.
    std::optional<qint32> delay(qsizetype k) const {
        return k >= 0 && k < qsizetype(m_delays.size()) ? m_delays[size_t(k)] : std::nullopt;
    }

  Q_SIGNALS:
    // A cut has ended, whole or not.
    void cutFinished();

  private:
    class CutScope;

    QWidget *m_board;
    Dialogs &m_dialogs;
    const Look m_look;
    AppPaths::PrivateTempDir &m_tempDir;
    QVector<VbImage *> imgAnimGif;
    // Per element of imgAnimGif, its frame's delay in ms; none for element 0 until a cut has read
    // its frame's fields.
    std::vector<std::optional<qint32>> m_delays;
    VbTimer *tmrAnimGif = nullptr;
    qint32 huidigBeeld = 0;
    qint32 laatsteBeeld = 0;
    qint32 animIndex = 0;
    bool m_cutting = false;
};
