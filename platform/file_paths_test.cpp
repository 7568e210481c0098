/*
 * Checks how paths are split, joined and followed. The splitting is pure text work, so its paths
 * need not exist; following links and comparing folders ask the disk, so that test runs inside a
 * temporary directory.
 */
#include "platform/file_paths.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "testsupport/temporary_directory.h"

namespace pantrykeep::platform {
namespace {

TEST(FilePaths, APathIsItsFolderAndItsName) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* sibling;
  };
  const Case cases[] = {
      {"LPT1.PRN", ".", "LPT1.PRN", "~A.TMP"},
      {"NODIR/LPT1.PRN", "NODIR", "LPT1.PRN", "NODIR/~A.TMP"},
      {"/LPT1.PRN", "/", "LPT1.PRN", "/~A.TMP"},
      {"a/b/ITEM1.DAT", "a/b", "ITEM1.DAT", "a/b/~A.TMP"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(folderOf(c.path), c.folder);
    EXPECT_EQ(baseNameOf(c.path), c.name);
    EXPECT_EQ(siblingOf(c.path, "~A.TMP"), c.sibling);
  }
}

// A relative link is read from its own folder, hop by hop, whether or not
// anything is behind it.
TEST(FilePaths, ALinkLeadsWhereItsTargetIs) {
  const testsupport::TemporaryDirectory directory;
  const testsupport::CurrentDirectory inside(directory.path());
  std::filesystem::create_directory("SUB");
  std::filesystem::create_symlink("NODIR/LPT1.PRN", "LPT1.PRN");
  std::filesystem::create_symlink("../ITEM1.DAT", "SUB/HOP");
  std::filesystem::create_symlink("SUB/HOP", "ITEM1.LNK");
  EXPECT_EQ(linkTarget("LPT1.PRN"), "NODIR/LPT1.PRN");
  // ITEM1.LNK leads to SUB/HOP, whose "../ITEM1.DAT" is joined to "SUB/"; the ".." stays in the
  // text, as nothing is normalised.
  EXPECT_EQ(linkTarget("ITEM1.LNK"), "SUB/../ITEM1.DAT");
  EXPECT_EQ(linkTarget("PLAIN"), "PLAIN");
  // Only the folders are looked up: "SUB/.." and "." are one, though neither file exists.
  EXPECT_TRUE(inOneFolder("SUB/../ITEM1.DAT", "PKEEP.CFG"));
  EXPECT_FALSE(inOneFolder("SUB/ITEM1.DAT", "PKEEP.CFG"));
}

}  // namespace
}  // namespace pantrykeep::platform
