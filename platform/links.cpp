/*
 * Hands a valid link to the desktop; an invalid one gives false without reaching it.
 */
#include "platform/links.h"
#include <QDesktopServices>

bool DesktopLinkOpener::openUrl(const QUrl &url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}
