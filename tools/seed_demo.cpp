#include <cstdio>

#include "platform/posix_files.h"
#include "platform/program_error.h"
#include "tools/demo_stores.h"

// Fills the current directory with the demo stores; `make demo` runs it
// in a fresh folder.
int main() {
  try {
    pantrykeep::platform::PosixFiles files;
    pantrykeep::tools::seedDemoStores(files);
    return 0;
  } catch (const pantrykeep::platform::ProgramError& error) {
    std::fprintf(stderr, "seed_demo: %s (error %d)\n", error.what(), error.code());
    return 1;
  }
}
