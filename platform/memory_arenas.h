#pragma once

namespace pantrykeep::platform {

// Makes every thread allocate from the one shared heap. The C library
// otherwise gives each busy thread a heap of its own, and a server whose
// threads hold little memory for short while pays for dozens of them.
void shareOneHeap();

}  // namespace pantrykeep::platform
