/*
 * Models a folder as names that lead to numbered files, with the durable bytes kept by number.
 * Changes to names go to names_ and last through a power cut only once folderSynced copies them to
 * durableNames_; files() joins those copied names with the bytes.
 */
#include "testsupport/durable_disk.h"

#include <utility>

namespace pantrykeep::testsupport {

DurableDisk::DurableDisk(const FileSnapshot& onDisk) {
  for (const auto& [name, bytes] : onDisk) {
    names_[name] = newFile(bytes);
  }
  folderSynced();
}

DurableDisk::File DurableDisk::newFile(std::string durableBytes) {
  const File file = nextFile_++;
  durableBytes_[file] = std::move(durableBytes);
  return file;
}

DurableDisk::File DurableDisk::fileNamed(const std::string& name) {
  const auto found = names_.find(name);
  return found != names_.end() ? found->second : created(name);
}

DurableDisk::File DurableDisk::created(const std::string& name) {
  return names_[name] = newFile("");
}

void DurableDisk::synced(File file, std::string bytes) { durableBytes_[file] = std::move(bytes); }

void DurableDisk::saved(const std::string& name, std::string bytes) {
  // A new number leaves the replaced file's bytes alone, so until the folder is synced the durable
  // name still gives the old text.
  names_[name] = newFile(std::move(bytes));
}

void DurableDisk::removed(const std::string& name) { names_.erase(name); }

void DurableDisk::renamed(const std::string& from, const std::string& to) {
  names_[to] = fileNamed(from);
  names_.erase(from);
}

FileSnapshot DurableDisk::files() const {
  FileSnapshot files;
  for (const auto& [name, file] : durableNames_) {
    files[name] = durableBytes_.at(file);
  }
  return files;
}

}  // namespace pantrykeep::testsupport
