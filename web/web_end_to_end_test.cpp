/*
 * Runs the real web server, browsers and the screen program against one data folder. The fixture
 * seeds the folder and starts the server; a test that needs the screen program starts it itself,
 * because changes from the web wait while that program is open. The processes work at their own
 * pace, so the tests poll the page or the item file until the expected state appears instead of
 * assuming it is there.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <string>

#include "store/item_record.h"
#include "testsupport/item_file_bytes.h"
#include "testsupport/program_screens.h"
#include "testsupport/pty_session.h"
#include "testsupport/test_items.h"
#include "testsupport/web_driver.h"
#include "testsupport/web_server_process.h"

namespace pantrykeep::web {
namespace {

using testsupport::Browser;
using testsupport::item;
using testsupport::PtySession;

// Store 1 with three items on the list in two rows, one of them taxed and
// one whose description is markup, and bread not on it.
testsupport::ProgramFolder seededFolder() {
  // The expected amounts follow from here: APPLES 4 x 0.50 = 2.00, MILK 2 x 1.50 = 3.00 and with 6
  // percent tax 3.18, the markup item 1.00. That makes 3.00 untaxed, 3.18 taxed and 6.18 in all.
  const std::string cornerShop = testsupport::itemFileBytes(
      {{7, item({.description = "MILK", .row = 1, .taxable = 'Y', .price = 1.50F, .quantity = 2})},
       {3, item({.description = "APPLES", .row = 1, .price = 0.50F, .quantity = 4})},
       {20, item({.description = "<script>x</b>", .row = 5, .price = 1.00F})},
       {12, testsupport::offList(item({.description = "BREAD", .row = 3, .price = 1.29F}))}},
      testsupport::storeRecord("CORNER SHOP", 6));
  return {.configuration = testsupport::configuration(0, 1), .itemFiles = {{'1', cornerShop}}};
}

// The value begins with the slot number; the blank after it keeps 7 from matching 70.
constexpr const char* milkButton = R"(button[value^="7 "])";
constexpr const char* milkTicked =
    R"(return document.querySelector('button[value^="7 "]').closest('li').classList.contains('ticked'))";

constexpr const char* shownAsWaiting = R"(const waiting = document.querySelector('.waiting');
    return waiting != null && waiting.textContent.includes('Pantrykeep is open on the computer'))";

// The data folder is the screen program's; it runs only where a test starts it.
class WebEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is filled before the server starts on it.
    session.writeFolder(seededFolder());
    server.start();
  }
  store::ItemRecord record(int slot) const {
    const std::string bytes = session.readFile("ITEM1.DAT");
    platform::RecordBytes record{};
    // Slots count from 1, so slot 12 starts after 11 records. The file must reach to the end of
    // the slot, as the copy does not check its length.
    std::copy_n(bytes.begin() + (slot - 1) * platform::recordSize, platform::recordSize,
                record.begin());
    return store::ItemRecord::fromBytes(record);
  }
  // Reads the file again every 20 ms, since another process writes it, and gives up with a message
  // once waitLimit has passed.
  testing::AssertionResult waitForRecord(int slot, char onList) {
    const auto giveUp = std::chrono::steady_clock::now() + testsupport::waitLimit;
    while (record(slot).onList != onList) {
      if (std::chrono::steady_clock::now() > giveUp) {
        return testing::AssertionFailure() << "slot " << slot << " never got " << onList;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return testing::AssertionSuccess();
  }
  // From the all-items page: bread on the list, three of them.
  void putBreadOn(Browser& phone) {
    phone.open(server.keyedUrl("/store/1/items"));
    phone.type("#filter", "bre");
    // Waits until the filter has left a single entry before typing into it. A failed ASSERT leaves
    // only this helper, which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(phone.waitUntil(
        "return [...document.querySelectorAll('#entries li')].filter(e => !e.hidden).length == 1"));
    phone.type(R"(li[data-name="BREAD"] input[name="quantity"])", "3");
    phone.click(R"(li[data-name="BREAD"] button)");
  }

  // Must be declared before the server, whose initializer asks it for the folder.
  PtySession session;
  testsupport::WebServerProcess server{session.dir()};
};

TEST_F(WebEndToEnd, TheListShowsInAisleOrderWithItsTotals) {
  Browser phone;
  phone.open(server.keyedUrl("/store/1"));
  // Collects everything in one script, so all the values come from the same state of the page.
  const nlohmann::json shown = phone.run(R"(
    const texts = (selector) => [...document.querySelectorAll(selector)].map(e => e.textContent);
    return {rows: texts('#live h2'), items: texts('.list b'), totals: texts('.list i:last-child'),
            sums: texts('.totals td'), left: document.querySelector('.left').textContent,
            scripts: document.scripts.length};)");
  EXPECT_EQ(shown["rows"], nlohmann::json({"Row 1", "Row 5"}));
  // Within row 1 APPLES comes before MILK, although the seed names MILK first.
  EXPECT_EQ(shown["items"], nlohmann::json({"APPLES", "MILK", "<script>x</b>"}));
  EXPECT_EQ(shown["totals"], nlohmann::json({"2.00", "3.18 T", "1.00"}));
  EXPECT_EQ(shown["sums"], nlohmann::json({"3.00", "3.18", "6.18"}));
  EXPECT_EQ(shown["left"], "Left to buy: 3 of 3, 6.18");
  // A description taken as markup would add a second script element.
  EXPECT_EQ(shown["scripts"], 1) << "the description is text, not markup";
}

TEST_F(WebEndToEnd, ATickInOneBrowserShowsInAnotherAndStaysAfterAReload) {
  Browser phone;
  Browser otherPhone;
  phone.open(server.keyedUrl("/store/1"));
  // Both pages are open before the tick, so the second has to learn of it without a reload.
  otherPhone.open(server.keyedUrl("/store/1"));
  phone.click(milkButton);
  // How soon it shows is a figure of `make bench`, not a timed test.
  ASSERT_TRUE(otherPhone.waitUntil(milkTicked));
  // Milk's 3.18 is gone from 6.18, which leaves 3.00.
  EXPECT_TRUE(otherPhone.waitUntil(R"(return document.querySelector('.left').textContent
                                      == 'Left to buy: 2 of 3, 3.00')"));
  // The address without the key is enough now, as this browser came in with the key before.
  otherPhone.open(server.url("/store/1"));
  EXPECT_TRUE(otherPhone.waitUntil(milkTicked));
}

TEST_F(WebEndToEnd, AnItemPutOnFromThePhoneIsOnTheScreenProgramsShoppingList) {
  Browser phone;
  ASSERT_NO_FATAL_FAILURE(putBreadOn(phone));
  // The change must be in the file before the screen program starts; once that runs, changes wait.
  ASSERT_TRUE(waitForRecord(12, 'Y'));
  EXPECT_EQ(record(12).quantity, 3);

  session.start();
  ASSERT_TRUE(testsupport::openStore(session));
  session.type("5");
  ASSERT_TRUE(session.waitForTextInRow(12, "S = Print to Screen"));
  session.type("s\r");
  ASSERT_TRUE(session.waitForTextInRow(24, "Press Any Key to Continue"));
  // Three at 1.29 make 3.87, so the quantity typed on the phone has arrived as well.
  EXPECT_EQ(session.trimmedRow(7), " 12  BREAD              3    3   1.29   3.87");
  session.type("k");
  ASSERT_TRUE(testsupport::atMainMenu(session));
  EXPECT_TRUE(testsupport::endProgram(session));
}

TEST_F(WebEndToEnd, AChangeWhileTheScreenProgramRunsWaitsAndGoesInWhenItEnds) {
  session.start();
  ASSERT_TRUE(testsupport::openStore(session));
  // Taken after the store is opened, so that anything written by opening it does not count as a
  // change.
  const std::string before = session.readFile("ITEM1.DAT");
  Browser phone;
  ASSERT_NO_FATAL_FAILURE(putBreadOn(phone));
  EXPECT_TRUE(phone.waitUntil(shownAsWaiting));
  // The notice must also be there on a page opened later, not just on the one that made the
  // change.
  phone.open(server.url("/store/1"));
  EXPECT_TRUE(phone.waitUntil(shownAsWaiting));
  EXPECT_EQ(session.readFile("ITEM1.DAT"), before);

  EXPECT_TRUE(testsupport::endProgram(session));
  ASSERT_TRUE(waitForRecord(12, 'Y'));
  // The phone is not reloaded after the program ends: its open page has to drop the notice and
  // show the bread by itself.
  EXPECT_TRUE(phone.waitUntil("return document.querySelector('.waiting') == null"));
  EXPECT_TRUE(phone.waitUntil(R"(return [...document.querySelectorAll('.list b')]
                                 .some(e => e.textContent == 'BREAD'))"));
}

TEST_F(WebEndToEnd, ATickMadeWhileTheServerIsDownIsSentWhenItIsBack) {
  Browser phone;
  phone.open(server.keyedUrl("/store/1"));
  EXPECT_EQ(server.stop(), 0);
  phone.click(milkButton);
  // Asked once, without waiting: the tick shows at once even though no server can answer.
  EXPECT_TRUE(phone.run(milkTicked) == true);
  EXPECT_TRUE(phone.waitUntil(R"(return document.getElementById('status').textContent
                                 .startsWith('Offline: 1 change wait'))"));
  // No tick has been written yet, so the change exists only in the browser.
  EXPECT_EQ(session.readFile("PKWEB.TIK"), "");

  server.start();
  // The page is left alone here as well; its status empties once the waiting change is sent.
  EXPECT_TRUE(phone.waitUntil("return document.getElementById('status').textContent == ''"));
  // The 1 between the item and the time is how the tick book writes a ticked item.
  EXPECT_NE(session.readFile("PKWEB.TIK").find(" 1 "), std::string::npos);
  // A browser that did not make the tick can only have it from the server.
  Browser otherPhone;
  otherPhone.open(server.keyedUrl("/store/1"));
  EXPECT_TRUE(otherPhone.waitUntil(milkTicked));
}

}  // namespace
}  // namespace pantrykeep::web
