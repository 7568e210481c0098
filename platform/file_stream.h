#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace pantrykeep::platform {

// Reads a regular file from `from` to its end a piece at a time, handing
// each to `take`, and returns the file's length: a file of any length is
// never held whole. Throws the ProgramError of the system error.
std::size_t readFileInPieces(const std::string& name, std::size_t from,
                             const std::function<void(std::string_view)>& take);

}  // namespace pantrykeep::platform
