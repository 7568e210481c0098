// Writes the README's pictures: every scene as <name>.svg in the given
// folder, and optionally a printed shopping list's bytes for its PDF.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "testsupport/screen_scenes.h"

namespace {

bool writeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  out.close();
  if (!out) {
    std::fprintf(stderr, "pantrykeep_screenshots: cannot write %s\n", path.c_str());
  }
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: pantrykeep_screenshots FOLDER [PRINTER-FILE]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  bool written = true;
  for (const pantrykeep::testsupport::Scene& scene : pantrykeep::testsupport::screenScenes()) {
    written &= writeFile(folder / (std::string(scene.name) + ".svg"),
                         pantrykeep::testsupport::sceneSvg(scene));
  }
  if (argc == 3) {
    written &= writeFile(argv[2], pantrykeep::testsupport::printedShoppingList());
  }
  return written ? 0 : 1;
}
