#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "testsupport/pdf_tool_fixture.h"

namespace pantrykeep::pdf {
namespace {

namespace fs = std::filesystem;

enum class Planted { fifo, device, link, folder, file };

// Something that is not the program's, at one of the names it reads or
// writes; a link points to VICTIM beside it.
class PlantedThing {
 public:
  PlantedThing(const testsupport::TemporaryDirectory& folder, std::string name, Planted kind)
      : folder_(folder), name_(std::move(name)), kind_(kind) {
    folder.writeFile("VICTIM", "VICTIM");
    const fs::path path = folder.path() / name_;
    switch (kind) {
      case Planted::fifo:
        planted_ = mkfifo(path.c_str(), 0600) == 0;
        break;
      case Planted::device:
        planted_ = mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        break;
      case Planted::link:
        fs::create_symlink("VICTIM", path);
        break;
      case Planted::folder:
        fs::create_directory(path);
        folder.writeFile(name_ + "/KEEP", "KEEP");
        break;
      case Planted::file:
        folder.writeFile(name_, "OLD");
        break;
    }
  }

  // Only root may make a device node.
  bool planted() const { return planted_; }

  bool unchanged() const {
    const fs::file_status status = fs::symlink_status(folder_.path() / name_);
    switch (kind_) {
      case Planted::fifo:
        return fs::is_fifo(status);
      case Planted::device:
        return fs::is_character_file(status);
      case Planted::link:
        return fs::is_symlink(status) && victimUnchanged();
      case Planted::folder:
        return fs::is_directory(status) && folder_.readFile(name_ + "/KEEP") == "KEEP";
      case Planted::file:
        return fs::is_regular_file(status) && folder_.readFile(name_) == "OLD";
    }
    return false;
  }

  bool victimUnchanged() const { return folder_.readFile("VICTIM") == "VICTIM"; }

 private:
  const testsupport::TemporaryDirectory& folder_;
  std::string name_;
  Planted kind_;
  bool planted_ = true;
};

class PdfHostileFilesEndToEnd : public PdfTool {
 protected:
  void SetUp() override { folder.writeFile("LPT1.PRN", "LIST\r\n\f"); }

  // Whatever happened, nothing of the program's is left behind.
  void expectNoTemporaryFile() {
    for (const std::string& name : filesIn(folder.path())) {
      EXPECT_FALSE(name.starts_with("~")) << name;
    }
    EXPECT_EQ(folder.readFile("LPT1.PRN"), "LIST\r\n\f");
  }
};

// At the names a careless converter would take for its temporaries, and at
// the offset file, nothing is written to, followed or removed.
TEST_F(PdfHostileFilesEndToEnd, ThingsAtTheOffsetAndTheOldTemporaryNamesStayAsTheyAre) {
  struct Case {
    const char* name;
    int status;
  };
  const Case cases[] = {{"LPT1.pdf.tmp", 0}, {"LPT1.OFS.tmp", 0}, {"LPT1.tmp", 0}, {"LPT1.OFS", 1}};
  for (const Case& c : cases) {
    for (const Planted kind :
         {Planted::fifo, Planted::device, Planted::link, Planted::folder, Planted::file}) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(static_cast<int>(kind)));
      for (const char* name : {"LPT1.pdf", "LPT1.OFS", c.name}) {
        fs::remove_all(folder.path() / name);
      }
      const PlantedThing thing(folder, c.name, kind);
      if (!thing.planted()) {
        continue;
      }
      const testsupport::CommandResult result = convert({"--since-last"});
      EXPECT_EQ(result.status, c.status) << result.standardError;
      EXPECT_TRUE(thing.unchanged());
      EXPECT_EQ(fs::exists(folder.path() / "LPT1.pdf"), c.status == 0);
      expectNoTemporaryFile();
    }
  }
}

// The PDF's own name: a folder there is refused, anything else is replaced
// by the whole new PDF, and a file a link names is never written in place.
TEST_F(PdfHostileFilesEndToEnd, ThingsAtThePdfsNameAreReplacedWholeOrRefused) {
  for (const Planted kind :
       {Planted::fifo, Planted::device, Planted::link, Planted::folder, Planted::file}) {
    SCOPED_TRACE(static_cast<int>(kind));
    fs::remove_all(folder.path() / "LPT1.pdf");
    fs::remove(folder.path() / "LPT1.OFS");
    const PlantedThing thing(folder, "LPT1.pdf", kind);
    if (!thing.planted()) {
      continue;
    }
    const testsupport::CommandResult result = convert({"--since-last"});
    expectNoTemporaryFile();
    if (kind == Planted::folder) {
      EXPECT_EQ(result.status, 1);
      EXPECT_TRUE(thing.unchanged());
      EXPECT_EQ(folder.readFile("LPT1.OFS"), "0\n");
      continue;
    }
    EXPECT_EQ(result.status, 0) << result.standardError;
    ASSERT_TRUE(fs::is_regular_file(folder.path() / "LPT1.pdf"));
    EXPECT_EQ(pdfInfo("LPT1.pdf", "Pages:"), "1");
    const std::string victim = folder.readFile("VICTIM");
    EXPECT_TRUE(victim == "VICTIM" || victim.starts_with("%PDF-")) << victim;
  }
}

}  // namespace
}  // namespace pantrykeep::pdf
