#pragma once
#include <QWidget>

class LinkOpener;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class VbImage;

// The information screen: the maker's logo, its e-mail and web links, and the usage agreement
// with the button that returns to the board. It exists only while it is shown. The links go to
// the desktop through the link opener it is given.
class frmGebruik : public QWidget {
    Q_OBJECT
  public:
    explicit frmGebruik(LinkOpener &links, QWidget *parent = nullptr);
    ~frmGebruik() override;

    void Form_Load();
    void lblMail_Click();
    void lblURL_Click();
    void cmdSluit_Click();

    VbImage *imgKorand = nullptr;
    QLabel *lblEmail = nullptr, *lblMail = nullptr, *lblWebsite = nullptr, *lblURL = nullptr;
    QLabel *lblGebruik = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QPushButton *cmdSluit = nullptr;
    VbImage *curHand = nullptr;

  Q_SIGNALS:
    // The player agreed, or the desktop closed the screen: the board is to be shown again.
    void backToBoard();

  protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

  private:
    void unload();
    LinkOpener &m_links;
    bool m_unloading = false;
};
