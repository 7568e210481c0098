#include "platform/memory_arenas.h"

#include <malloc.h>

namespace pantrykeep::platform {

void shareOneHeap() {
  // A refusal leaves the C library's default, which only costs memory.
  mallopt(M_ARENA_MAX, 1);
}

}  // namespace pantrykeep::platform
