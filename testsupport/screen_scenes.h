#pragma once

#include <span>
#include <string>
#include <string_view>

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::testsupport {

// What a scene's picture shows: the screen when the keys run out, or the
// first page the run printed.
enum class Picture { screen, printedPage };

// A scripted run of the program for a picture in the README.
struct Scene {
  std::string_view name;
  void (*setUp)(platform::Files& files);
  // Each character is one key.
  std::string_view keys;
  Picture picture = Picture::screen;
};

// The pictured scenes, each kept as docs/screenshots/<name>.svg.
std::span<const Scene> screenScenes();
// The scene's picture as SVG.
std::string sceneSvg(const Scene& scene);
// The printer bytes of a shopping list, for the picture of its PDF.
std::string printedShoppingList();

}  // namespace pantrykeep::testsupport
