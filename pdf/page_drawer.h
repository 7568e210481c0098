#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "pdf/paper.h"
#include "pdf/printer_sheets.h"

namespace pantrykeep::pdf {

// Where a document's bytes go, as they are made.
using ByteSink = std::function<void(std::string_view)>;

// Puts each sheet on a page of its own as it comes, so no sheet is kept,
// and sends the document out as it grows.
class PageDrawer {
 public:
  virtual ~PageDrawer() = default;
  virtual void draw(const Sheet& sheet) = 0;
  // Sends the document's last bytes, once every sheet is drawn.
  virtual void finish() = 0;
};

using DrawerFactory = std::function<std::unique_ptr<PageDrawer>(const Paper&, const ByteSink&)>;

}  // namespace pantrykeep::pdf
