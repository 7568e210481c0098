#pragma once

#include <memory>

#include "pdf/page_drawer.h"

namespace pantrykeep::pdf {

// The font file every glyph is drawn from (Debian package fonts-dejavu-core).
constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

// A PDF with a page per sheet, every byte drawn as its CP437 glyph on the
// grid, sent to `send` a piece at a time. Throws a ProgramError when the
// font cannot be loaded.
std::unique_ptr<PageDrawer> pdfDrawer(const Paper& paper, const ByteSink& send);

}  // namespace pantrykeep::pdf
