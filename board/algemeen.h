#pragma once
#include <QString>

// The module-wide state shared by all forms.
namespace Algemeen {
// The player's name; "vriendje" when nothing was typed.
extern QString spelerNaam;
// The application title.
inline const QString appTitle() {
    return QStringLiteral("TARVIK");
}
} // namespace Algemeen
