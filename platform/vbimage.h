#pragma once
#include <QPixmap>
#include <QString>
#include <QWidget>

class Look;

// An image control: shows its picture at the picture's own size, or stretched to the control;
// optionally with a thin border; clickable. Its border and focus frame are as wide as the look
// it is made with gives them.
class VbImage : public QWidget {
    Q_OBJECT
  public:
    explicit VbImage(const Look &look, QWidget *parent = nullptr);

    void setPicture(const QPixmap &pm);
    const QPixmap &picture() const { return m_picture; }
    void setStretch(bool on);
    bool stretch() const { return m_stretch; }
    void setBorder(bool on);
    // Where a stretched picture is drawn: the control inside its border, in logical pixels.
    // A picture made at this size (times the device pixel ratio) is drawn as it is, uncopied.
    QSize pictureArea() const;
    // A picture with a focus policy is a button: the keys, the mouse and assistive technology
    // (its press action) click it. Does nothing while it is disabled.
    void click();
    bool isButton() const { return focusPolicy() != Qt::NoFocus; }

  Q_SIGNALS:
    void clicked();

  protected:
    void paintEvent(QPaintEvent *) override;
    // With a focus policy, Space, Enter and Return click it, and the focus shows as a frame.
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

  private:
    QPixmap m_picture;
    QPixmap m_scaled; // the picture stretched to the control, made once per picture and size
    qint64 m_scaledKey = 0;
    bool m_stretch = false;
    bool m_border = false;
    // Pixels of the border (when on) and of the focus frame.
    const int m_borderWidth;
    const int m_focusFrame;
};
