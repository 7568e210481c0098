#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace pantrykeep::testsupport {

class MemoryFiles;

// Files by name, with their bytes.
using FileSnapshot = std::map<std::string, std::string>;

// The configuration and the item files: what holds the stores.
bool isStoreFile(const std::string& name);

// Every file there is, in memory or in a folder on the disk.
FileSnapshot snapshotOf(const MemoryFiles& files);
FileSnapshot snapshotOf(const std::filesystem::path& folder);

// Only the files that hold the stores.
FileSnapshot storeFilesOf(const FileSnapshot& files);

// Each store file, byte for byte, as it was before an operation or as the
// operation leaves it; a file missing in one counts as one state. Says
// which file is torn and how.
testing::AssertionResult eachStoreFileBeforeOrAfter(const FileSnapshot& now,
                                                    const FileSnapshot& before,
                                                    const FileSnapshot& after);

}  // namespace pantrykeep::testsupport
