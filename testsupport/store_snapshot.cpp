/*
 * Takes snapshots of files as maps from name to bytes, from memory or from a folder, and compares
 * three of them to tell whether an operation left a store file half written. Both sources give the
 * same map type, so the filter and the comparison work on either. The comparison treats each file
 * on its own: one file may be as before while another is already as after.
 */
#include "testsupport/store_snapshot.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>

#include "store/configuration.h"
#include "testsupport/memory_files.h"

namespace pantrykeep::testsupport {

namespace {

std::string bytesOfFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// An absent file gives no value, which keeps it distinct from a file that exists with zero bytes.
std::optional<std::string> fileIn(const FileSnapshot& files, const std::string& name) {
  const auto found = files.find(name);
  return found == files.end() ? std::nullopt : std::optional(found->second);
}

std::string describe(const std::optional<std::string>& file,
                     const std::optional<std::string>& seen) {
  if (!file) {
    return "missing";
  }
  std::string text = std::to_string(file->size()) + " bytes";
  // The offset is given only for equal sizes, since `mismatch` walks both strings over the first
  // one's length. It counts from 0: "ABCD" against "ABXD" gives 2.
  if (seen && file->size() == seen->size()) {
    const auto differ = std::mismatch(file->begin(), file->end(), seen->begin());
    text += ", first other byte at " + std::to_string(differ.first - file->begin());
  }
  return text;
}

}  // namespace

bool isStoreFile(const std::string& name) {
  // Four letters, one character for the store and four for the extension make 9, so ITEM1.DAT
  // passes and ITEM10.DAT does not.
  return name == store::configurationFileName ||
         (name.size() == 9 && name.starts_with("ITEM") && name.ends_with(".DAT"));
}

FileSnapshot snapshotOf(const MemoryFiles& files) {
  FileSnapshot snapshot;
  for (const std::string& name : files.names()) {
    snapshot[name] = files.bytes(name);
  }
  return snapshot;
}

FileSnapshot snapshotOf(const std::filesystem::path& folder) {
  FileSnapshot snapshot;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    snapshot[entry.path().filename().string()] = bytesOfFile(entry.path());
  }
  return snapshot;
}

FileSnapshot storeFilesOf(const FileSnapshot& files) {
  FileSnapshot stores;
  for (const auto& [name, bytes] : files) {
    if (isStoreFile(name)) {
      stores[name] = bytes;
    }
  }
  return stores;
}

testing::AssertionResult eachStoreFileBeforeOrAfter(const FileSnapshot& now,
                                                    const FileSnapshot& before,
                                                    const FileSnapshot& after) {
  std::set<std::string> names;
  // Names come from all three snapshots, so a file that has vanished from `now`, or that turned up
  // only there, is checked too.
  for (const FileSnapshot* files : {&now, &before, &after}) {
    for (const auto& entry : *files) {
      if (isStoreFile(entry.first)) {
        names.insert(entry.first);
      }
    }
  }
  for (const std::string& name : names) {
    const std::optional<std::string> found = fileIn(now, name);
    // Two absent files compare equal here, so a file missing now passes if it was missing before
    // or is missing after.
    if (found != fileIn(before, name) && found != fileIn(after, name)) {
      return testing::AssertionFailure()
             << name << " is " << describe(found, std::nullopt) << ", neither as before ("
             << describe(fileIn(before, name), found) << ") nor as after ("
             << describe(fileIn(after, name), found) << ")";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace pantrykeep::testsupport
