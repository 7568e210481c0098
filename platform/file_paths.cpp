#include "platform/file_paths.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace pantrykeep::platform {

namespace {

// The folder part with its slash, empty for a bare name, so that joining
// never leaves "." glued to the next part.
std::string folderPrefix(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

}  // namespace

std::string linkTarget(std::string path) {
  // As many as the system follows itself.
  constexpr int linkHops = 40;
  for (int hop = 0; hop < linkHops; ++hop) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
    if (length < 0) {
      break;
    }
    const std::string link(target, static_cast<std::size_t>(length));
    path = link.starts_with('/') ? link : siblingOf(path, link);
  }
  return path;
}

std::string folderOf(const std::string& path) {
  const std::string prefix = folderPrefix(path);
  if (prefix.empty()) {
    return ".";
  }
  return prefix.size() == 1 ? prefix : prefix.substr(0, prefix.size() - 1);
}

std::string baseNameOf(const std::string& path) { return path.substr(folderPrefix(path).size()); }

std::string siblingOf(const std::string& path, const std::string& name) {
  return folderPrefix(path) + name;
}

bool inOneFolder(const std::string& first, const std::string& second) {
  struct stat one = {};
  struct stat other = {};
  return ::stat(folderOf(first).c_str(), &one) == 0 &&
         ::stat(folderOf(second).c_str(), &other) == 0 && one.st_dev == other.st_dev &&
         one.st_ino == other.st_ino;
}

}  // namespace pantrykeep::platform
