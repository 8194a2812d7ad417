/*
 * Holds the one definition behind the shared name, empty at start.
 */
#include "board/algemeen.h"

namespace Algemeen {
QString spelerNaam;
}
