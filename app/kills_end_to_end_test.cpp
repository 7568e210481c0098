#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "testsupport/item_file_bytes.h"
#include "testsupport/kill_points.h"
#include "testsupport/program_screens.h"

namespace pantrykeep::app {
namespace {

using testsupport::atMainMenu;
using testsupport::atStorePrompt;
using testsupport::configuration;
using testsupport::itemFileBytes;
using testsupport::KeyStep;
using testsupport::KilledOperation;
using testsupport::shows;

const std::string newStoreQuestion = "Enter Store # or Press Enter";

// Items in every seventh slot, named in the reverse of their order, so a
// copy or a rebuild moves every one; all of them on the shopping list.
std::string stockedStore() {
  std::map<int, store::ItemRecord> items;
  for (int slot = 3, name = 99; slot <= 360; slot += 7, --name) {
    const std::string description = "ITEM " + std::to_string(name);
    items[slot] = testsupport::item(
        {.description = description, .row = static_cast<std::int16_t>(slot % 20)});
  }
  return itemFileBytes(items, testsupport::storeRecord("CORNER MARKET", 6.5F));
}

const std::string stocked = stockedStore();

const std::vector<KeyStep> toMainMenu = {{atStorePrompt, "1"}, {atMainMenu, ""}};

TEST(KillsOnDisk, BuildingTheFirstStoreAtTheFirstStart) {
  testsupport::killAtSpreadPoints(
      {.folder = {.configuration = configuration(1, 1)},
       .steps = {{shows(newStoreQuestion), "\r"}, {atStorePrompt, ""}}});
}

TEST(KillsOnDisk, CopyingAStoreIntoANewOne) {
  testsupport::killAtSpreadPoints(
      {.folder = {.configuration = configuration(1, 2), .itemFiles = {{'1', stocked}}},
       .lead = {{shows(newStoreQuestion), ""}},
       .steps = {{{}, "1\r"}, {shows("Enter Stores Name"), "COPY SHOP\r"}, {atStorePrompt, ""}}});
}

TEST(KillsOnDisk, ClearingTheShoppingList) {
  testsupport::killAtSpreadPoints(
      {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
       .lead = toMainMenu,
       .steps = {{{}, "7"}, {shows("Enter YES to Reset List"), "YES\r"}, {atMainMenu, ""}}});
}

TEST(KillsOnDisk, RebuildingTheMaster) {
  testsupport::killAtSpreadPoints(
      {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
       .lead = toMainMenu,
       .steps = {{{}, "8"}, {shows("Enter YES to ReBuild"), "YES\r"}, {atMainMenu, ""}}});
}

// The saved configuration asks for a second store, which the restart builds.
TEST(KillsOnDisk, SavingTheConfigurationWithOneStoreMore) {
  std::vector<KeyStep> lead = toMainMenu;
  lead.back().keys = "9";
  lead.insert(lead.end(), {{shows("Do You Have a Color Monitor"), "\r"},
                           {shows("How Many Stores"), "2\r"},
                           {shows("Do You Wish to Change this Entry"), "\r"},
                           {shows("Are All Entries OK"), ""}});
  testsupport::killAtSpreadPoints(
      {.folder = {.configuration = configuration(1, 1), .itemFiles = {{'1', stocked}}},
       .lead = lead,
       .steps = {{{}, "\r"}, {shows(newStoreQuestion), "\r"}, {atStorePrompt, ""}}});
}

}  // namespace
}  // namespace pantrykeep::app
