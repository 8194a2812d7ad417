// The board's animated picture: cutting an animated GIF into one image element per frame
// (LaadAnimGif) and playing the frames by stacking them (tmrAnimGif_Timer).
#include "forms/animation/frameplayer.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <optional>
#include <unistd.h>

#include "core/animation/gifsplit.h"
#include "platform/apppaths.h"
#include "platform/dialogs.h"
#include "platform/look.h"
#include "platform/vbimage.h"
#include "platform/vbtimer.h"

namespace {

constexpr char kTmpName[] = "tmp.gif";

void showNotFound(Dialogs &dialogs) {
    dialogs.msgBox(
        //: The animated die's picture file is missing.
        QCoreApplication::translate("FramePlayer", "Bestand niet gevonden."), Dialogs::Exclamation,
        //: Title of the message that a file is missing.
        QCoreApplication::translate("FramePlayer", "OEPS ! EEN FOUT !"));
}

// The frame file "tmp.gif" in the program's private temporary folder (mode 0700, removed with
// it), never in the current directory. It is always made anew: whatever stands under that
// name is unlinked first (a link itself, never what it points to), and the file is then created
// exclusively, so no write can go through a link or into someone else's file. The picture is
// read back through the same descriptor.
class TmpGif {
  public:
    explicit TmpGif(AppPaths::PrivateTempDir &tempDir) {
        const QString dir = tempDir.path();
        if (!dir.isEmpty())
            m_path = QFile::encodeName(dir + QLatin1Char('/') + QLatin1String(kTmpName));
    }
    ~TmpGif() { remove(); }

    bool write(QByteArrayView header, QByteArrayView chunk) {
        remove();
        if (m_path.isEmpty())
            return false;
        ::unlink(m_path.constData()); // a stale file or a link; a directory stays and makes open() fail
        m_fd = ::open(m_path.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (m_fd < 0)
            return false;
        return writeAll(header) && writeAll(chunk);
    }

    // Decodes the first image of the file just written; a null image when it cannot.
    QImage load() const {
        if (m_fd < 0 || ::lseek(m_fd, 0, SEEK_SET) != 0)
            return QImage();
        QFile file;
        if (!file.open(m_fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
            return QImage();
        QImageReader reader(&file);
        return reader.read();
    }

    // Closes and deletes the file, if this object made it.
    void remove() {
        if (m_fd < 0)
            return;
        ::close(m_fd);
        m_fd = -1;
        ::unlink(m_path.constData());
    }

  private:
    bool writeAll(QByteArrayView bytes) {
        const char *p = bytes.data();
        qsizetype left = bytes.size();
        while (left > 0) {
            const ssize_t w = ::write(m_fd, p, static_cast<size_t>(left));
            if (w < 0 && errno == EINTR)
                continue;
            if (w <= 0)
                return false;
            p += w;
            left -= w;
        }
        return true;
    }

    QByteArray m_path;
    int m_fd = -1;
};

// Object name of element k: the name of element 0 with its index replaced.
QString elementName(const QString &name0, int k) {
    QString base = name0;
    while (!base.isEmpty() && base.back().isDigit())
        base.chop(1);
    return base + QString::number(k);
}

// Refuses input to the board's windows while a cut lets pending events run.
class BoardInputGuard : public QObject {
  public:
    explicit BoardInputGuard(QWidget *board) : m_board(board) {}

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (!isInput(e->type()))
            return false;
        if (watched == m_board->windowHandle())
            return true;
        const auto *w = qobject_cast<const QWidget *>(watched);
        return w && w->window() == m_board;
    }

  private:
    static bool isInput(QEvent::Type t) {
        switch (t) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ContextMenu:
            return true;
        default:
            return false;
        }
    }

    QWidget *m_board;
};

} // namespace

// One cut: marks the player as cutting and guards the board's input; at the end, tells that
// the cut is over.
class FramePlayer::CutScope {
  public:
    explicit CutScope(FramePlayer &player) : m_player(player), m_guard(player.m_board) {
        m_player.m_cutting = true;
        QCoreApplication::instance()->installEventFilter(&m_guard);
    }
    ~CutScope() {
        QCoreApplication::instance()->removeEventFilter(&m_guard);
        m_player.m_cutting = false;
        Q_EMIT m_player.cutFinished();
    }
    CutScope(const CutScope &) = delete;
    CutScope &operator=(const CutScope &) = delete;

  private:
    FramePlayer &m_player;
    BoardInputGuard m_guard;
};

FramePlayer::FramePlayer(QWidget *board, VbImage *element0, Dialogs &dialogs, const Look &look,
                         AppPaths::PrivateTempDir &tempDir)
    : QObject(board), m_board(board), m_dialogs(dialogs), m_look(look), m_tempDir(tempDir) {
    setObjectName(QStringLiteral("framePlayer"));
    imgAnimGif.append(element0);
    tmrAnimGif = new VbTimer(this, 0, false);
    tmrAnimGif->setObjectName(QStringLiteral("tmrAnimGif"));
    connect(tmrAnimGif, &VbTimer::timer, this, &FramePlayer::tmrAnimGif_Timer);
}

void FramePlayer::LaadAnimGif(const QString &path) {
    QVector<VbImage *> &elements = imgAnimGif;
    // A cut never starts inside another: the outer one still works on the elements.
    if (m_cutting)
        return;
    // Existence test: a normal file (no folder, no hidden file) must stand under the path.
    const QFileInfo info(path);
    if (path.isEmpty() || !info.isFile() || info.isHidden() || elements.isEmpty()) {
        showNotFound(m_dialogs);
        return;
    }

    tmrAnimGif->setEnabled(false);
    const CutScope cut(*this);

    // Remove every element but element 0, which keeps its picture.
    const int count = static_cast<int>(elements.size());
    for (animIndex = 1; animIndex < count; ++animIndex)
        delete elements[animIndex];
    elements.resize(1);
    m_delays.resize(1); // element 0 keeps its delay until its frame is read

    QByteArray contents;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            showNotFound(m_dialogs);
            return;
        }
        contents = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            showNotFound(m_dialogs);
            return;
        }
    }

    GifSplit::GifSplitter splitter(std::move(contents));
    TmpGif tmp(m_tempDir);

    // Makes the current chunk into the frame of element k; false on any failure.
    const auto makeFrame = [&](int k) -> bool {
        const QByteArrayView chunk = splitter.chunk();
        // beeldInhoud: header followed by the chunk, nothing added.
        if (!tmp.write(splitter.header(), chunk))
            return false;
        const std::optional<GifSplit::FrameFields> f = GifSplit::readFields(chunk, k > 0);
        if (!f)
            return false;
        VbImage *e0 = elements.value(0);
        if (!e0)
            return false;
        VbImage *element = e0;
        if (k > 0) {
            if (elements.size() != k) // the array changed under us; element k cannot be made
                return false;
            element = new VbImage(m_look, e0->parentWidget());
            element->setObjectName(elementName(e0->objectName(), k));
            element->setAccessibleName(e0->accessibleName());
            element->resize(e0->size());
            element->setStretch(e0->stretch());
            element->hide();
            element->raise();
            elements.append(element);
            m_delays.emplace_back();
            // 15 twips to a GIF pixel, from element 0's place.
            element->move(e0->x() + m_look.tw(15 * f->left), e0->y() + m_look.tw(15 * f->top));
        }
        m_delays[size_t(k)] = f->delayMs;
        QImage picture = tmp.load();
        if (picture.isNull())
            return false;
        element->setPicture(QPixmap::fromImage(std::move(picture))); // converted in place where needed
        tmp.remove();
        return true;
    };

    for (;;) {
        const bool found = splitter.searchPass();
        animIndex = static_cast<qint32>(std::min<qsizetype>(splitter.cursor(), INT32_MAX));
        if (found && !makeFrame(splitter.frameIndex())) {
            tmp.remove(); // our frame file does not outlive a failed cut
            showNotFound(m_dialogs);
            return;
        }
        // Timers and painting go on; clicks and keys from the desktop wait until the cut is over.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (!found)
            break;
    }
    if (splitter.lastFrame() && !makeFrame(splitter.frameIndex())) {
        tmp.remove();
        showNotFound(m_dialogs);
        return;
    }

    huidigBeeld = 0;
    laatsteBeeld = static_cast<qint32>(elements.size()) - 1;

    // The first frame's delay, when it fits a 16-bit signed number; otherwise the interval stays.
    if (const std::optional<qint32> first = delay(0);
        first && *first >= std::numeric_limits<qint16>::min() && *first <= std::numeric_limits<qint16>::max())
        tmrAnimGif->setInterval(*first);
    tmrAnimGif->setEnabled(true);
}

void FramePlayer::tmrAnimGif_Timer() {
    if (huidigBeeld < laatsteBeeld) {
        // Show the next frame in front of those already shown.
        ++huidigBeeld;
        if (huidigBeeld < imgAnimGif.size())
            imgAnimGif[huidigBeeld]->show();
    } else {
        // Back to frame 1 alone.
        huidigBeeld = 0;
        const int count = static_cast<int>(imgAnimGif.size());
        for (animIndex = 1; animIndex < count; ++animIndex)
            imgAnimGif[animIndex]->hide();
    }
    if (huidigBeeld < 0 || huidigBeeld >= imgAnimGif.size())
        return;
    // The shown frame's delay; the timer cannot hold more than 65535 ms.
    if (const std::optional<qint32> ms = delay(huidigBeeld))
        tmrAnimGif->setInterval(std::clamp(*ms, 0, 65535));
}
