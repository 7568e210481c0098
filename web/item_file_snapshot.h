#pragma once

#include <memory>
#include <string>

#include "platform/files.h"

namespace pantrykeep::web {

// A store's item file read whole at one moment, to read records from: one
// read instead of hundreds, and every record from the same version of the
// file while the screen program may be writing it. Null when the file is
// missing or empty, as a store with no items yet.
std::unique_ptr<platform::RecordFile> itemFileSnapshot(platform::Files& files, char store);

}  // namespace pantrykeep::web
