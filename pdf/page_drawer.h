#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pdf/paper.h"
#include "pdf/printer_sheets.h"

namespace pantrykeep::pdf {

// Puts each sheet on a page of its own as it comes, so no sheet is kept.
class PageDrawer {
 public:
  virtual ~PageDrawer() = default;
  virtual void draw(const Sheet& sheet) = 0;
  // The document's bytes, once every sheet is drawn.
  virtual std::string finish() = 0;
};

using DrawerFactory = std::function<std::unique_ptr<PageDrawer>(const Paper&)>;

}  // namespace pantrykeep::pdf
