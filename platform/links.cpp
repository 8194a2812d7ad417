#include "platform/links.h"
#include <QDesktopServices>

namespace {
LinkOpener *g_links = nullptr;
}

LinkOpener &LinkOpener::instance() {
    static DesktopLinkOpener real;
    return g_links ? *g_links : real;
}

void LinkOpener::setInstance(LinkOpener *l) {
    g_links = l;
}

bool DesktopLinkOpener::openUrl(const QUrl &url) {
    return url.isValid() && QDesktopServices::openUrl(url);
}
