#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "store/item_record.h"
#include "testsupport/command_run.h"
#include "testsupport/temporary_directory.h"

namespace pantrykeep::pdf {

// The printer bytes of a shopping list, printed by the program's own report.
std::string printedShoppingList(const std::map<int, store::ItemRecord>& items);

std::set<std::string> filesIn(const std::filesystem::path& folder);

// The built converter, run in a folder of its own on A4 paper.
class PdfTool : public ::testing::Test {
 protected:
  testsupport::Command commandFor(std::vector<std::string> arguments,
                                  std::string paperSize = "a4") const;
  testsupport::CommandResult convert(std::vector<std::string> arguments,
                                     std::filesystem::path standardOutput = {},
                                     std::string paperSize = "a4") const;
  // What another program prints, run in the folder.
  std::string outputOf(std::vector<std::string> arguments) const;
  static void expectConverted(const testsupport::CommandResult& result);
  std::string pdfText(const std::string& pdf) const;
  // A line of pdfinfo, such as "Pages:" or "Page size:", without its name.
  std::string pdfInfo(const std::string& pdf, const std::string& field) const;

  testsupport::TemporaryDirectory folder;
};

}  // namespace pantrykeep::pdf
