/*
 * Draws each scene afresh and compares it byte for byte with its committed file, then checks that
 * the printed shopping list fills one sheet from title to totals.
 */
#include "testsupport/screen_scenes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "pdf/printer_sheets.h"

namespace pantrykeep::testsupport {
namespace {

std::string committedPicture(std::string_view name) {
  std::ifstream in(std::filesystem::path(PANTRYKEEP_SCREENSHOTS_DIR) / (std::string(name) + ".svg"),
                   std::ios::binary);
  // A missing file leaves this empty, so the comparison fails for that scene instead of stopping
  // the test.
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

TEST(ScreenScenes, CommittedPicturesShowWhatTheProgramDrawsNow) {
  for (const Scene& scene : screenScenes()) {
    SCOPED_TRACE(scene.name);
    // EXPECT_EQ would print both SVG texts in full on a mismatch.
    EXPECT_TRUE(sceneSvg(scene) == committedPicture(scene.name))
        << "docs/screenshots/" << scene.name
        << ".svg no longer matches the program; refresh the pictures with `make screenshots` "
           "and look at them before committing";
  }
}

TEST(ScreenScenes, ThePrintedShoppingListEndsInItsTotals) {
  const std::vector<pdf::Sheet> sheets = pdf::feedPrinter(printedShoppingList());
  // These two checks must stop the test, since front() and back() need something to return.
  ASSERT_EQ(sheets.size(), 1u);
  const pdf::Sheet& page = sheets.front();
  ASSERT_FALSE(page.empty());
  EXPECT_NE(page.front().find("Shopping List"), std::string::npos);
  EXPECT_NE(page.back().find("TOTAL"), std::string::npos);
}

}  // namespace
}  // namespace pantrykeep::testsupport
