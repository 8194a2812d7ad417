#pragma once
#include <QString>

// What every form shares; the player's name is kept by the session (platform/session.h).
namespace Algemeen {
// The application title.
inline const QString appTitle() {
    return QStringLiteral("TARVIK");
}
} // namespace Algemeen
