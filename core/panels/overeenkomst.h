#pragma once
#include <QString>

namespace Overeenkomst {
// The agreement: 51 lines in 10 paragraphs (separated by empty lines), each line ending with
// CR LF, the last one too.
QString text();
} // namespace Overeenkomst
