/*
 * Drives the program by keystrokes through operations that write store files and hands each script
 * to killAtSpreadPoints; the test body asserts nothing itself. A KilledOperation holds the
 * starting folder, an optional lead of screens and keys, and the steps of the operation proper.
 * GoogleTest crosses the five operations with three shares, which makes fifteen tests. The tables
 * are built during static initialization in the order they stand, so stocked and toMainMenu must
 * stay above operations, which copies them.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "testsupport/item_file_bytes.h"
#include "testsupport/kill_points.h"
#include "testsupport/program_screens.h"

namespace pantrykeep::app {
namespace {

using testsupport::atMainMenu;
using testsupport::atNewStoreQuestion;
using testsupport::atStorePrompt;
using testsupport::configuration;
using testsupport::itemFileBytes;
using testsupport::KeyStep;
using testsupport::KilledOperation;
using testsupport::shows;

// Items in every seventh slot, named in the reverse of their order, so a
// copy or a rebuild moves every one; all of them on the shopping list.
std::string stockedStore() {
  std::map<int, store::ItemRecord> items;
  // Slots 3, 10, 17 and so on up to 360 give 52 items, ITEM 99 down to ITEM 48. Every number has
  // two digits, so the names sort the same way as text and as numbers.
  for (int slot = 3, name = 99; slot <= 360; slot += 7, --name) {
    const std::string description = "ITEM " + std::to_string(name);
    items[slot] = testsupport::item(
        {.description = description, .row = static_cast<std::int16_t>(slot % 20)});
  }
  return itemFileBytes(items, testsupport::storeRecord("CORNER MARKET", 6.5F));
}

const std::string stocked = stockedStore();

const std::vector<KeyStep> toMainMenu = {{atStorePrompt, "1"}, {atMainMenu, ""}};

// The saved configuration asks for a second store, which the restart builds.
std::vector<KeyStep> toConfigurationWithOneStoreMore() {
  std::vector<KeyStep> lead = toMainMenu;
  // The lead is a copy, so the 9 goes into its last step, at the main menu, and toMainMenu keeps
  // its empty keys for the other operations.
  lead.back().keys = "9";
  lead.insert(lead.end(), {{shows("Do You Have a Color Monitor"), "\r"},
                           {shows("How Many Stores"), "2\r"},
                           {shows("Do You Wish to Change this Entry"), "\r"},
                           {shows("Are All Entries OK"), ""}});
  return lead;
}

struct Named {
  const char* name;
  KilledOperation operation;
};

// A lead ends on a screen with empty keys, and the steps after it open with keys and no screen, so
// the two meet at the same place. Copying configures two stores but supplies only store 1's file,
// which leaves store 2 to be built.
const Named operations[] = {
    {"BuildingTheFirstStoreAtTheFirstStart",
     {.folder = {.configuration = configuration(1, 1)},
      .steps = {{atNewStoreQuestion, "\r"}, {atStorePrompt, ""}}}},
    {"CopyingAStoreIntoANewOne",
     {.folder = {.configuration = configuration(1, 2), .itemFiles = {{'1', stocked}}},
      .lead = {{atNewStoreQuestion, ""}},
      .steps = {{{}, "1\r"}, {shows("Enter Stores Name"), "COPY SHOP\r"}, {atStorePrompt, ""}}}},
    {"ClearingTheShoppingList",
     {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
      .lead = toMainMenu,
      .steps = {{{}, "7"}, {shows("Enter YES to Reset List"), "YES\r"}, {atMainMenu, ""}}}},
    {"RebuildingTheMaster",
     {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
      .lead = toMainMenu,
      .steps = {{{}, "8"}, {shows("Enter YES to ReBuild"), "YES\r"}, {atMainMenu, ""}}}},
    {"SavingTheConfigurationWithOneStoreMore",
     {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
      .lead = toConfigurationWithOneStoreMore(),
      .steps = {{{}, "\r"}, {atNewStoreQuestion, "\r"}, {atStorePrompt, ""}}}},
};

// Each operation's kill points in this many parts, run side by side.
constexpr int shares = 3;

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Named;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Named& named, std::ostream* out) { *out << named.name; }

class KillsEndToEnd : public testing::TestWithParam<std::tuple<Named, int>> {};

TEST_P(KillsEndToEnd, LeaveEveryStoreFileAsBeforeOrAfterAndTheNextStartWorking) {
  const auto& [named, share] = GetParam();
  testsupport::killAtSpreadPoints(named.operation, 100, {.index = share, .count = shares});
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, KillsEndToEnd,
                         testing::Combine(testing::ValuesIn(operations), testing::Range(0, shares)),
                         [](const auto& info) {
                           // Gives suffixes such as RebuildingTheMaster_2. GoogleTest wants them
                           // unique and made of letters, digits and underscores, so a new
                           // operation's name must keep to that.
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::to_string(std::get<1>(info.param));
                         });

}  // namespace
}  // namespace pantrykeep::app
