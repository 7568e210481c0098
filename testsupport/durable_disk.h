#pragma once

#include <map>
#include <string>

#include "testsupport/store_snapshot.h"

namespace pantrykeep::testsupport {

// What a disk keeps through a power cut: of each file the bytes last
// synced, under the names the last sync of its folder made.
class DurableDisk {
 public:
  // A file apart from its names.
  using File = int;

  // Every file there is, all of it durable.
  explicit DurableDisk(const FileSnapshot& onDisk);

  // The file a name stands for, a new empty one when it has none.
  File fileNamed(const std::string& name);
  // A new empty file under the name.
  File created(const std::string& name);
  void synced(File file, std::string bytes);
  // A new file under the name with these bytes, synced.
  void saved(const std::string& name, std::string bytes);
  void removed(const std::string& name);
  void renamed(const std::string& from, const std::string& to);
  // Makes every name in the folder durable, as it stands.
  void folderSynced() { durableNames_ = names_; }

  // What a power cut now would leave.
  FileSnapshot files() const;

 private:
  File newFile(std::string durableBytes);

  std::map<std::string, File> names_;
  std::map<std::string, File> durableNames_;
  std::map<File, std::string> durableBytes_;
  File nextFile_ = 0;
};

}  // namespace pantrykeep::testsupport
