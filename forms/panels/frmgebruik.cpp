#include "forms/panels/frmgebruik.h"

#include <QCloseEvent>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "core/panels/korand.h"
#include "core/panels/overeenkomst.h"
#include "platform/formcontrols.h"
#include "platform/lastwindow.h"
#include "platform/links.h"
#include "platform/look.h"
#include "platform/picture.h"
#include "platform/vbimage.h"

namespace {
// A push button whose caption wraps over several lines when it is wider than the button, as the
// classic command button does; the access key stays the button's own.
class WrapButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void paintEvent(QPaintEvent *) override {
        QStylePainter p(this);
        QStyleOptionButton opt;
        initStyleOption(&opt);
        const QString caption = opt.text;
        opt.text.clear();
        p.drawControl(QStyle::CE_PushButton, opt);
        const QRect r =
            style()->subElementRect(QStyle::SE_PushButtonContents, &opt, this).adjusted(2, 0, -2, 0);
        p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
        p.drawText(r, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
    }
};
} // namespace

frmGebruik::frmGebruik(LinkOpener &links, const Look &look, QWidget *parent)
    : Form(parent), m_links(links), m_look(look) {
    setObjectName(QStringLiteral("frmGebruik"));
    // No control box: the agree button is the way back.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    //: Title of the information screen; KORAND is the maker's name.
    setWindowTitle(tr("   KORAND - Uw partner in educatieve software"));
    Controls::fillBackground(this, Controls::kFormGrey);
    resize(look.tw(16020), look.tw(10116));
    // The board is hidden meanwhile: this screen is the only way back to it.
    LastWindow::keepOnScreen(this);

    const QFont arial12b = look.font(QStringLiteral("Arial"), 12, true);
    const QFont arial12bu = look.font(QStringLiteral("Arial"), 12, true, true);

    imgKorand = new VbImage(look, this);
    imgKorand->setObjectName(QStringLiteral("imgKorand"));
    imgKorand->setGeometry(look.twRect(360, 240, 3240, 2220));
    imgKorand->setStretch(true);
    imgKorand->setPicture(loadPicture(QStringLiteral(":/res/logo.svg"), imgKorand->size()));
    //: Label before the maker's mail address.

    lblEmail = Controls::makeLabel(look, this, "lblEmail", tr("E-mail : "), look.twRect(3840, 240, 1095, 375),
                                   arial12b, Controls::kBlue);
    lblMail = Controls::makeLabel(look, this, "lblMail", Korand::email, look.twRect(5760, 240, 3255, 375),
                                  arial12bu, Controls::kBlue);
    //: Label before the maker's web address.
    lblWebsite = Controls::makeLabel(look, this, "lblWebsite", tr("Website : "),
                                     look.twRect(3840, 1680, 1455, 375), arial12b, Controls::kBlue);
    lblURL = Controls::makeLabel(look, this, "lblURL", Korand::website, look.twRect(5760, 1680, 3735, 375),
                                 arial12bu, Controls::kBlue);
    //: Heading above the agreement.
    lblGebruik = Controls::makeLabel(look, this, "lblGebruik", tr("GEBRUIKSOVEREENKOMST"),
                                     look.twRect(360, 2760, 4455, 495),
                                     look.font(QStringLiteral("Arial"), 14.4, true, true), QColor(255, 0, 0));
    for (QLabel *link : {lblMail, lblURL})
        link->installEventFilter(this);

    // Locked: the text can be read, selected and scrolled, not changed.
    Text2 = new QPlainTextEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setGeometry(look.twRect(360, 3360, 11535, 3735));
    Text2->setFont(look.font(QStringLiteral("MS Sans Serif"), 9.75));
    Text2->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Text2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Text2->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Text2->setReadOnly(true);
    Text2->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Text2->setStyleSheet(QStringLiteral("QPlainTextEdit { background-color: #ffffc0; color: black; }"));

    cmdSluit = new WrapButton(
        //: The button back to the board; & marks the access key. It wraps over two lines.
        tr("Ik heb de overeenkomst gelezen en ga &akkoord"), this);
    cmdSluit->setObjectName(QStringLiteral("cmdSluit"));
    cmdSluit->setGeometry(look.twRect(4680, 7440, 3375, 615));
    cmdSluit->setFont(look.font(QStringLiteral("Arial"), 9.6, true));
    connect(cmdSluit, &QPushButton::clicked, this, &frmGebruik::cmdSluit_Click);

    curHand = new VbImage(look, this);
    curHand->setObjectName(QStringLiteral("curHand"));
    curHand->setGeometry(look.twRect(2400, 8640, 465, 480));
    curHand->setPicture(loadPicture(QStringLiteral(":/res/hand.svg"), look));
    curHand->hide();
    imgKorand->setAccessibleName(tr("Logo van KORAND"));
    //: Spoken name of the box with the agreement's text.
    Text2->setAccessibleName(tr("Overeenkomst"));
    Text2->viewport()->setAccessibleName(Text2->accessibleName());
    const QString scrollBar = tr("Schuifbalk van de overeenkomst");
    for (QScrollBar *bar : {Text2->verticalScrollBar(), Text2->horizontalScrollBar()}) {
        bar->setAccessibleName(scrollBar);
        bar->parentWidget()->setAccessibleName(scrollBar);
    }
    //: Spoken name of the small hand picture that the cursor takes over the links.
    curHand->setAccessibleName(tr("Handje"));

    Text2->setPlainText(QString(Overeenkomst::text()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    cmdSluit->setFocus();

    Form_Load();
}

frmGebruik::~frmGebruik() = default;

void frmGebruik::Form_Load() {
    // The hand picture becomes the cursor over the two links; the standard pointing hand stands in
    // when the picture cannot be read.
    QCursor hand(Qt::PointingHandCursor);
    const QPixmap pm = curHand->picture();
    if (!pm.isNull()) {
        // A cursor of 32 x 32 at scale 1, drawn from the picture's source at the windows' scale;
        // the fingertip of our hand picture is its hot spot.
        const int side = m_look.px(32);
        const QPixmap cursor = pm.deviceIndependentSize().toSize() == QSize(side, side)
                                   ? pm
                                   : pm.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        hand = QCursor(cursor, side * 11 / 32, side / 32);
    }
    lblMail->setCursor(hand);
    lblURL->setCursor(hand);
}

void frmGebruik::lblMail_Click() {
    // Whatever the desktop does with the link, the screen stays as it is.
    m_links.openUrl(Korand::mailLink());
}

void frmGebruik::lblURL_Click() {
    m_links.openUrl(Korand::webLink());
}

void frmGebruik::cmdSluit_Click() {
    Q_EMIT backToBoard();
    unload();
}

void frmGebruik::leave() {
    close();
    deleteLater();
}

bool frmGebruik::eventFilter(QObject *watched, QEvent *e) {
    if (e->type() == QEvent::MouseButtonRelease && (watched == lblMail || watched == lblURL)) {
        auto *me = static_cast<QMouseEvent *>(e);
        auto *label = static_cast<QLabel *>(watched);
        if (me->button() == Qt::LeftButton && label->rect().contains(me->position().toPoint())) {
            if (watched == lblMail)
                lblMail_Click();
            else
                lblURL_Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

void frmGebruik::closeEvent(QCloseEvent *e) {
    // There is no close box; a close request from the desktop returns to the board as the agree
    // button does, so the board is never left hidden.
    if (!isUnloading()) {
        Q_EMIT backToBoard();
        unloadOnClose();
    }
    e->accept();
}
