#pragma once
#include <QUrl>

// Hands a link (a mailto: address, a web page) to the desktop, which opens it in the user's own
// mail program or browser. main() makes the desktop's one; tests hand in a recording one.
class LinkOpener {
  public:
    virtual ~LinkOpener() = default;
    // Returns false when the desktop has no handler for the link; the caller carries on regardless.
    virtual bool openUrl(const QUrl &url) = 0;
};

// The desktop's own handler, through QDesktopServices.
class DesktopLinkOpener : public LinkOpener {
  public:
    bool openUrl(const QUrl &url) override;
};
