/*
 * Asks libpaper for the system's paper and returns its size, under this program's own name for it
 * where paperNamed knows one.
 */
#include "pdf/system_paper.h"

#include <paper.h>

#include <cstdlib>

namespace pantrykeep::pdf {

std::optional<Paper> systemPaper() {
  paperinit();
  std::optional<Paper> found;
  if (char* name = systempapername()) {
    if (const paper* size = paperinfo(name)) {
      const std::optional<Paper> known = paperNamed(papername(size));
      found = Paper{paperpswidth(size), paperpsheight(size), known ? known->name : papername(size)};
    }
    // systempapername hands over malloc'd memory, which the caller must free.
    std::free(name);
  }
  paperdone();
  return found;
}

}  // namespace pantrykeep::pdf
