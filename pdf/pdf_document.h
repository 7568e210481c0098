#pragma once

#include <string>
#include <vector>

#include "pdf/paper.h"
#include "pdf/printer_sheets.h"

namespace pantrykeep::pdf {

// A PDF with a page per sheet, every byte drawn as its CP437 glyph in
// DejaVu Sans Mono. Throws std::runtime_error when the font is missing.
std::string renderPdf(const std::vector<Sheet>& sheets, const Paper& paper);

}  // namespace pantrykeep::pdf
