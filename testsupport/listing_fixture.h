#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "store/item_record.h"
#include "testsupport/report_fixture.h"

namespace pantrykeep::testsupport {

// The printed stream cut at form feeds, each page cut at its line ends.
std::vector<std::vector<std::string>> printedPages(const std::string& printed);

// Report runs over up to four stores' item files, store 1 being current.
class ListingTest : public ::testing::Test, protected ReportFixture {
 protected:
  ListingTest();

  // ITEMn.DAT with these items; the current store's file is opened anew.
  void writeStore(char storeNumber, const std::map<int, store::ItemRecord>& items);
  // The key the printer-ready prompt waits for.
  void pressPrinterReadyKey() { keyboard.pressEnter(); }
  // Store 1 holding these items, then the report, which goes to the printer.
  void printStore1(void (*report)(reports::ReportContext&),
                   const std::map<int, store::ItemRecord>& items);
  // F10 is found waiting once `lineEnds` line ends have been printed.
  void pressF10AfterLineEnds(int lineEnds);
};

}  // namespace pantrykeep::testsupport
