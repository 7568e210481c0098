#pragma once

#include <string>
#include <string_view>

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::web {

constexpr const char* keyFileName = "PKWEB.KEY";

// The folder's access key: the one in the key file, else a new one written
// there whole. `renew` always makes a new one, so old links stop working.
std::string folderAccessKey(platform::Files& files, bool renew);

// 128 random bits as 32 hex digits.
std::string newAccessKey();

// Takes as long whatever the texts hold, so the time of a refusal tells
// nothing of how much of a guess was right.
bool sameKey(std::string_view given, std::string_view key);

}  // namespace pantrykeep::web
