#pragma once

#include <string>

namespace pantrykeep::platform {

// Paths on the disk, taken apart and followed.

// The path a name leads to through its symbolic links, hop by hop, a
// relative link read from the link's own folder; the name itself when it
// is no link. A link with nothing behind it leads to where a write would
// create the file.
std::string linkTarget(std::string path);

// The folder part of a path: "." for a bare name.
std::string folderOf(const std::string& path);

// The last part of a path, after its folder.
std::string baseNameOf(const std::string& path);

// Whether the folders of both paths are one folder.
bool inOneFolder(const std::string& first, const std::string& second);

// `name` in the folder of `path`; bare when `path` is.
std::string siblingOf(const std::string& path, const std::string& name);

}  // namespace pantrykeep::platform
