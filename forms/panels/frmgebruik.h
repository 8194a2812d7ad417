#pragma once
#include "platform/form.h"
#include "platform/look.h"

class LinkOpener;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class VbImage;

// The information screen: the maker's logo, its e-mail and web links, and the usage agreement
// with the button that returns to the board. It exists only while it is shown. The links go to
// the desktop through the link opener it is given; it is laid out at the look's scale.
class frmGebruik : public Form {
    Q_OBJECT
  public:
    frmGebruik(LinkOpener &links, const Look &look, QWidget *parent = nullptr);
    ~frmGebruik() override;

  Q_SIGNALS:
    // The player agreed, or the desktop closed the screen: the board is to be shown again.
    void backToBoard();

  protected:
    void Form_Load() override;
    // The screen closes as it goes.
    void leave() override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

    VbImage *imgKorand = nullptr;
    QLabel *lblEmail = nullptr, *lblMail = nullptr, *lblWebsite = nullptr, *lblURL = nullptr;
    QLabel *lblGebruik = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *cmdSluit = nullptr;
    VbImage *curHand = nullptr;

    LinkOpener &m_links;
    const Look m_look;
};
