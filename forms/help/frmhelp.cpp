#include "forms/help/frmhelp.h"
#include <QCloseEvent>
#include <QFile>
#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <cmath>

#include "core/algemeen.h"
#include "core/help/helplogic.h"
#include "core/language.h"
#include "core/speech/spokentext.h"
#include "platform/apppaths.h"
#include "platform/blockcopy.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/look.h"
#include "platform/sayagain.h"
#include "platform/vbtimer.h"

void HelpPicture::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.drawImage(QPoint(0, 0), image);
}

frmHelp::frmHelp(const AppPaths::ProgramFolder &folder, const Look &look, Lines lines, QWidget *parent)
    : Form(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      drawAllLines(lines == Lines::All), m_folder(folder), m_look(look) {
    setObjectName(QStringLiteral("frmHelp"));
    Controls::fillBackground(this, Controls::kFormGrey);
    setFixedSize(look.tw(8424), look.tw(4920));

    const QRect area = look.twRect(0, 0, 8415, 4215);
    picEinde = new HelpPicture(this);
    picEinde->setObjectName(QStringLiteral("picEinde"));
    picEinde->setGeometry(area);
    picEinde->image = QImage(area.size(), QImage::Format_RGB32);
    picEinde->image.fill(Qt::black);
    //: Spoken name of the scrolling help text.
    picEinde->setAccessibleName(tr("Uitleg bij TARVIK"));

    picBuffer = new HelpPicture(this);
    picBuffer->setObjectName(QStringLiteral("picBuffer"));
    picBuffer->setGeometry(area);
    picBuffer->hide();
    //: Spoken name of a hidden picture the help text is drawn in before it is shown.
    picBuffer->setAccessibleName(tr("Uitleg, achter de schermen"));

    picBackBuffer = new HelpPicture(this);
    picBackBuffer->setObjectName(QStringLiteral("picBackBuffer"));
    picBackBuffer->setGeometry(area);
    picBackBuffer->hide();
    picBackBuffer->setAccessibleName(tr("Uitleg, achter de schermen"));

    //: The button that closes the help window.
    cmdEinde = new QPushButton(tr("Sluiten"), this);
    cmdEinde->setObjectName(QStringLiteral("cmdEinde"));
    cmdEinde->setGeometry(look.twRect(3720, 4320, 1215, 495));
    cmdEinde->setFont(look.font(QStringLiteral("Arial"), 15.6));
    look.setBackColor(cmdEinde, QColor(0, 255, 255));
    Look::clickOnEnter(cmdEinde);
    connect(cmdEinde, &QPushButton::clicked, this, &frmHelp::cmdEinde_Click);

    // The form's own setting; the load steps make it 100 ms.
    tmrVeld = new VbTimer(this, 1, true);
    tmrVeld->setObjectName(QStringLiteral("tmrVeld"));
    connect(tmrVeld, &VbTimer::timer, this, &frmHelp::tmrVeld_Timer);

    Form_Load();
    if (!m_textRead) {
        // No help text to be had: show the background and let the window be closed from itself.
        regels.clear();
        aantalRegels = 0;
        finishLoading();
        BlockCopy::BitBlt(picEinde->image, 0, 0, picEinde->image.width(), picEinde->image.height(),
                          picBackBuffer->image, 0, 0);
        cmdEinde->show();
    }
}

frmHelp::~frmHelp() = default;

void frmHelp::openOrRaise() {
    LastWindow::showInFront(this);
}

void frmHelp::setSayAgain(SayAgain *source) {
    if (cmdZeg || !source)
        return;
    // The size of a die, below the text, left of "Sluiten".
    const QRect geo = m_look.twRect(120, 4222, 750, 690);
    cmdZeg = new SayAgainButton(source, geo.size(), this);
    cmdZeg->move(geo.topLeft());
    connect(cmdZeg, &QToolButton::clicked, this, &frmHelp::sayText);
    auto *key = new QShortcut(QKeySequence(Qt::Key_F5), this);
    key->setObjectName(QStringLiteral("sayAgainKey"));
    connect(key, &QShortcut::activated, this, [this] {
        if (cmdZeg->isVisible())
            sayText();
    });
}

void frmHelp::sayText() {
    Q_EMIT speak(Spoken::helpText(regels));
}

void frmHelp::Form_Unload() {
    tmrVeld->setEnabled(false);
}

void frmHelp::closeEvent(QCloseEvent *e) {
    // No control box: a close request from the desktop is refused.
    if (e->spontaneous())
        e->ignore();
    else
        e->accept();
}

void frmHelp::Form_Load() {
    //: Title of the help window; %1 is the program's name.
    setWindowTitle(tr("  UITLEG  bij  %1.").arg(Algemeen::appTitle()));
    move(m_look.tw(3000), m_look.tw(2400));

    // picBuffer: pixel units, white text on black, Arial 12 bold. The font's pixel size is
    // that of 12 points on a 96 dpi screen, whatever the screen, so that the text fits the
    // 18-pixel rows the line positions give. Line positions and colours are worked out in
    // pixels at scale 1 and drawn at the windows' scale.
    m_scale = m_look.scale();
    m_bufferFont = QFont(QStringLiteral("Arial"));
    m_bufferFont.setPixelSize(static_cast<int>(std::lround(kBufferPunten * 96 / 72 * m_scale)));
    m_bufferFont.setBold(true);
    m_bufferForeColor = QColor(255, 255, 255);
    if (picBuffer->image.size() != picBuffer->size()) {
        picBuffer->image = QImage(picBuffer->size(), QImage::Format_RGB32);
        picBuffer->image.fill(Qt::black);
    }
    picBuffer->hide();
    const QFontMetrics fm(m_bufferFont);
    m_lineHeight = static_cast<int>(std::ceil(fm.height() / m_scale));

    m_textRead = readHelpText();
    if (m_textRead)
        finishLoading();
}

QStringList frmHelp::helpFiles() const {
    const QString dutch = m_folder.inProgram(QStringLiteral("Data"), QStringLiteral("Help.txt"));
    const QString code = Language::current();
    if (code == QLatin1String("nl"))
        return {dutch};
    return {m_folder.inProgram(QStringLiteral("Data"), QStringLiteral("Help_%1.txt").arg(code)), dutch};
}

bool frmHelp::readHelpText() {
    QByteArray bytes;
    bool read = false;
    for (const QString &path : helpFiles()) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            continue;
        bytes = f.readAll();
        read = f.error() == QFileDevice::NoError;
        if (read)
            break;
    }
    if (!read)
        return false;
    regels = HelpLogic::splitLines(HelpLogic::decode(bytes), HelpLogic::kMaxLines);
    // A screen reader gets the whole text at once instead of the scrolling picture.
    picEinde->setAccessibleDescription(regels.join(QLatin1Char('\n')).simplified());
    aantalRegels = static_cast<qint16>(regels.size());
    m_laidOut.clear();
    return true;
}

// The load steps after the reading of the text.
void frmHelp::finishLoading() {
    verschuiving = toLayoutY(picBuffer->height());
    TekenAchtergrond();
    tmrVeld->setInterval(100);
    tmrVeld->setEnabled(true);
    cmdEinde->hide();
}

void frmHelp::TekenAchtergrond() {
    QImage &image = picBackBuffer->image;
    if (image.size() != picBackBuffer->size())
        image = QImage(picBackBuffer->size(), QImage::Format_RGB32);
    // picBackBuffer works in twips: 15 to a pixel, so each 5-twip band is a third of a pixel.
    const int W = image.width() * 15;
    const int H = image.height() * 15;
    if (H <= 0)
        return;
    QPainter p(&image);
    p.scale(1.0 / 15, 1.0 / 15);
    double c = 255;
    const double step = -1275.0 / H;
    for (int y = 0; y <= H; y += 5) {
        const int blue = std::clamp(static_cast<int>(std::lround(c)), 0, 255);
        p.fillRect(QRectF(-1, y - 1, W + 1, 6), QColor(0, 0, blue));
        c += step;
    }
}

void frmHelp::drawLine(QPainter &p, int i, int y) {
    if (i < 1 || i > regels.size())
        return;
    const QString &text = regels[i - 1];
    if (text.isEmpty())
        return;
    auto it = m_laidOut.find(i);
    if (it == m_laidOut.end()) {
        LaidOut o;
        o.text.setTextFormat(Qt::PlainText);
        o.text.setText(text);
        o.text.prepare(QTransform(), m_bufferFont);
        o.width = QFontMetricsF(m_bufferFont).horizontalAdvance(text);
        it = m_laidOut.insert(i, o);
    }
    p.setPen(HelpLogic::lineColour(y));
    // The text's top lies at y, in pixels at scale 1.
    p.drawStaticText(QPointF(HelpLogic::lineX(picBuffer->width(), it->width), toBufferY(y)), it->text);
}

// Drops the laid-out lines outside first..last: the text only rises, so they are not
// needed again in this pass.
void frmHelp::forgetLines(int first, int last) {
    if (m_laidOut.size() <= 2 * (last - first + 1) + 8)
        return;
    for (auto it = m_laidOut.begin(); it != m_laidOut.end();)
        it = (it.key() < first || it.key() > last) ? m_laidOut.erase(it) : std::next(it);
}

void frmHelp::tmrVeld_Timer() {
    using namespace HelpLogic;
    QImage &buffer = picBuffer->image;
    const int width = buffer.width();
    const int height = buffer.height();

    // Wipe the previous frame with the background.
    BlockCopy::BitBlt(buffer, 0, 0, width, height, picBackBuffer->image, 0, 0, BlockCopy::SRCCOPY);

    // Only the lines that can touch the buffer are drawn; the frame is the same as with all.
    const int n = aantalRegels;
    const LineRange range = drawAllLines
                                ? LineRange{1, n}
                                : visibleLines(kBufferPunten, verschuiving, n, 0, toLayoutY(height) + 1,
                                               m_lineHeight + 1, m_lineHeight + 1);
    const int lastY = lineY(kBufferPunten, n, verschuiving);
    const bool passEnd = n > 0 && isPassEnd(n, n, lastY);
    if (range.first <= range.last) {
        QPainter p(&buffer);
        p.setFont(m_bufferFont);
        for (int i = range.first; i <= range.last; ++i) {
            if (i == n && passEnd)
                break;
            drawLine(p, i, lineY(kBufferPunten, i, verschuiving));
        }
    }
    forgetLines(range.first, range.last);

    if (passEnd) {
        // The pass has ended: start again from the bottom, with the close button from now on.
        tmrVeld->setEnabled(false);
        Form_Load();
        cmdEinde->show();
        if (range.first <= n && n <= range.last) {
            QPainter p(&buffer);
            p.setFont(m_bufferFont);
            drawLine(p, n, lastY);
        }
    }

    // The finished frame in one piece.
    BlockCopy::BitBlt(picEinde->image, 0, 0, width, height, buffer, 0, 0, BlockCopy::SRCCOPY);
    picEinde->update();

    --verschuiving;
}

int frmHelp::toBufferY(int y) const {
    return static_cast<int>(std::lround(y * m_scale));
}

int frmHelp::toLayoutY(int pixels) const {
    return static_cast<int>(std::lround(pixels / m_scale));
}

void frmHelp::cmdEinde_Click() {
    unload();
}
