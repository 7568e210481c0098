#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pantrykeep::testsupport {

// The lines of the first page of printer bytes as a printer lays them out:
// CR returns to the first column, LF moves down a line, a form feed ends
// the page. Lines hold at most 80 bytes; blank lines at the end are dropped.
std::vector<std::string> firstPrintedPage(std::string_view printed);

}  // namespace pantrykeep::testsupport
