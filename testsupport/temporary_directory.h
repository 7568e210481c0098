#pragma once

#include <filesystem>
#include <string>

namespace pantrykeep::testsupport {

// A fresh empty directory, removed with everything in it at the end.
class TemporaryDirectory {
 public:
  TemporaryDirectory();
  ~TemporaryDirectory();
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The whole content of a file in it; empty when there is none.
  std::string readFile(const std::string& name) const;
  void writeFile(const std::string& name, const std::string& bytes) const;

 private:
  std::filesystem::path path_;
};

// Makes a directory the current one for as long as it lives.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& path);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

}  // namespace pantrykeep::testsupport
