#pragma once

#include <optional>

#include "pdf/paper.h"

namespace pantrykeep::pdf {

// The paper the system is set to (PAPERSIZE, else /etc/papersize), if it
// names a size libpaper knows.
std::optional<Paper> systemPaper();

}  // namespace pantrykeep::pdf
