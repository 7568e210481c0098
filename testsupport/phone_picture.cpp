// Draws the README's picture of the list page as a phone shows it: the demo
// stores served by the built pantrykeep-web, two items ticked, in a headless
// browser the size of a phone.
#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "platform/posix_files.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/web_driver.h"
#include "testsupport/web_server_process.h"
#include "tools/demo_stores.h"

namespace {

constexpr const char* tickedTwo = R"(
  return document.querySelectorAll('li.ticked').length == 2 &&
         document.getElementById('status').textContent == '';)";

void drawPicture(const std::string& pictureFile) {
  pantrykeep::testsupport::TemporaryDirectory folder;
  {
    const pantrykeep::testsupport::CurrentDirectory inFolder(folder.path());
    pantrykeep::platform::PosixFiles files;
    pantrykeep::tools::seedDemoStores(files);
  }
  pantrykeep::testsupport::WebServerProcess server(folder.path());
  server.start();
  pantrykeep::testsupport::Browser phone(390, 844);
  phone.open(server.keyedUrl("/store/1"));
  phone.click(".list li:nth-of-type(1) button");
  phone.click(".list li:nth-of-type(2) button");
  if (!phone.waitUntil(tickedTwo)) {
    throw std::runtime_error("the ticks did not show");
  }
  std::ofstream(pictureFile, std::ios::binary) << phone.screenshot();
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: pantrykeep_phone_picture PICTURE.png\n");
    return 2;
  }
  try {
    drawPicture(argv[1]);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "pantrykeep_phone_picture: %s\n", error.what());
    return 1;
  }
}
