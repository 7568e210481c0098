/*
 * Renders pages from real store files in a temporary folder and searches the HTML for text that
 * must or must not be there. One test feeds markup in as stored names and as the filter; the other
 * follows two changes through a ListKeeper from waiting to applied or dropped.
 */
#include "web/pages.h"

#include <gtest/gtest.h>

#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"
#include "testsupport/web_test_folder.h"

namespace pantrykeep::web {
namespace {

using testsupport::keyOf;
using testsupport::WebTestFolder;

// Moves on by one character after a hit, so overlapping matches count too: "aa" is found twice in
// "aaa".
int occurrences(const std::string& text, const std::string& part) {
  int count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
    ++count;
  }
  return count;
}

// A description made to break out of an attribute and out of the text.
TEST(Pages, AStoredDescriptionNeverBecomesMarkup) {
  const std::string hostile = "\"><script>x'</";
  WebTestFolder folder(1);
  folder.store('1', {{4, testsupport::item({.description = hostile})}},
               testsupport::storeRecord("<b>SHOP</b>"));
  // The keeper never gets the folder lock here; building the views doesn't need it.
  ListKeeper keeper(folder.files, [] { return std::nullopt; });
  const ListView view = keeper.viewOf('1');
  for (const std::string& page :
       {listPage(view), itemsPage(view, storeItemsOf(folder.files, '1'), hostile),
        storesPage(storeSummaries(folder.files))}) {
    // The one allowed hit is the script element document() writes in the head; a second would come
    // from the description or the filter.
    EXPECT_EQ(occurrences(page, "<script"), 1) << "only the page's own script";
    EXPECT_EQ(page.find("<b>SHOP"), std::string::npos);
    EXPECT_EQ(page.find(hostile), std::string::npos);
  }
  // Shows that the description is present in escaped form, so the checks above don't pass merely
  // because it was left out.
  EXPECT_NE(listPage(view).find("&quot;&gt;&lt;script&gt;x&#39;&lt;/"), std::string::npos);
}

TEST(Pages, TheListShowsWhatWaitsForTheComputerAndWhatWasDropped) {
  WebTestFolder folder(1);
  folder.store('1', {{4, testsupport::offList(testsupport::item({.description = "MILK"}))}});
  // The lambda holds this by reference, so flipping it later decides whether the keeper's next
  // attempt gets the lock.
  bool screenProgramRuns = true;
  testsupport::TemporaryDirectory lockFolder;
  ListKeeper keeper(folder.files, [&]() -> std::optional<platform::FolderLock> {
    if (screenProgramRuns) {
      return std::nullopt;
    }
    return platform::FolderLock::tryTake(lockFolder.path());
  });
  // The first change names the item stored in slot 4, the second a slot where nothing was stored.
  // Both wait at first, as nothing can be checked against the folder while the lock is refused.
  keeper.change({keyOf('1', 4, "MILK"), true, 1, 10});
  keeper.change({keyOf('1', 9, "BREAD"), true, 1, 11});
  const std::string waiting = listPage(keeper.viewOf('1'));
  EXPECT_NE(waiting.find("Pantrykeep is open on the computer: 2 waiting"), std::string::npos);
  screenProgramRuns = false;
  // With the lock available the MILK change goes through, and BREAD moves to the dropped ones.
  keeper.applyWaiting();
  const std::string applied = listPage(keeper.viewOf('1'));
  // The word is also the class of the box, so its absence shows that the whole box is gone.
  EXPECT_EQ(applied.find("waiting"), std::string::npos);
  EXPECT_NE(applied.find("Dropped, as the item was deleted or renamed:</p><ul><li>BREAD"),
            std::string::npos);
}

}  // namespace
}  // namespace pantrykeep::web
