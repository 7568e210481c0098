#include "pdf/system_paper.h"

#include <paper.h>

#include <cstdlib>

namespace pantrykeep::pdf {

std::optional<Paper> systemPaper() {
  paperinit();
  std::optional<Paper> found;
  if (char* name = systempapername()) {
    if (const paper* size = paperinfo(name)) {
      found = Paper{paperpswidth(size), paperpsheight(size)};
    }
    std::free(name);
  }
  paperdone();
  return found;
}

}  // namespace pantrykeep::pdf
