// Runs pantrykeep-pdf and the peer, cups-filters' texttopdf, on the same
// printed pages, one run of each in turn, and prints each figure with its
// goal: the medians of the per-round ratios of wall time, the peak
// resident memory and the bytes a page.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "testsupport/pdf_tool_fixture.h"
#include "platform/cp437_text.h"
#include "testsupport/temporary_directory.h"
#include "testsupport/test_items.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr const char* peer = "/usr/lib/cups/filter/texttopdf";

std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Run {
  double ms = 0;
  double residentMib = 0;
};

// Runs the program with standard output to a file and returns its time.
double runTimed(const std::vector<std::string>& arguments, const fs::path& output) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (!freopen(output.c_str(), "wb", stdout) || !freopen("/dev/null", "wb", stderr)) {
      _exit(127);
    }
    execv(argv[0], argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "%s failed\n", arguments.front().c_str());
    std::exit(1);
  }
  return ms;
}

// A child forked from this process would count this process's pages in
// its peak, since they are its own until the exec; GNU time, small when it
// forks, reports the program's alone.
Run runMeasured(const std::vector<std::string>& arguments, const fs::path& output) {
  const fs::path peak = output.parent_path() / "peak.txt";
  std::vector<std::string> timed{"/usr/bin/time", "-f", "%M", "-o", peak.string()};
  timed.insert(timed.end(), arguments.begin(), arguments.end());
  runTimed(timed, output);
  return {runTimed(arguments, output), std::stod(readAll(peak)) / 1024};
}

// A full store's shopping list, some of it in code page 437's own letters,
// printed by the program's report until there are `pages` pages.
std::string printedPages(int pages) {
  std::map<int, pantrykeep::store::ItemRecord> items;
  const char* names[] = {"CAF\x90 AU LAIT",
                         "STRA\xE1"
                         "E KR\x84UTER",
                         "SALSA PICANTE", "PAIN \x85 L'AIL"};
  for (int slot = 1; slot <= 360; ++slot) {
    items[slot] = pantrykeep::testsupport::item(
        {.description = std::string(names[slot % 4]).substr(0, 11) + " " + std::to_string(slot),
         .row = static_cast<std::int16_t>(slot % 40 + 1),
         .price = static_cast<float>(slot % 900) / 10.0F + 0.99F,
         .quantity = static_cast<std::int16_t>(slot % 5 + 1)});
  }
  const std::string report = pantrykeep::pdf::printedShoppingList(items);
  std::string printed;
  int count = 0;
  for (std::size_t i = 0; count < pages; i = (i + 1) % report.size()) {
    printed += report[i];
    count += report[i] == '\f';
  }
  return printed;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::size_t occurrences(const std::string& text, const std::string& what) {
  std::size_t count = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
    ++count;
  }
  return count;
}

struct Figures {
  double ratio = 0;
  double ms = 0;
  double peerMs = 0;
  double mib = 0;
  double peerMib = 0;
  std::string pdf;
};

// The same pages for both: the printer file for the program, its UTF-8
// text for the peer, which reads no code page 437.
Figures compare(const std::string& binary, int pages, int rounds, const fs::path& folder) {
  const std::string printed = printedPages(pages);
  const fs::path printerFile = folder / ("P" + std::to_string(pages) + ".PRN");
  const fs::path text = folder / ("P" + std::to_string(pages) + ".txt");
  std::ofstream(printerFile, std::ios::binary) << printed;
  std::ofstream(text, std::ios::binary) << pantrykeep::platform::utf8FromCp437(printed);
  std::vector<double> ratios, ms, peerMs, mib, peerMib;
  for (int round = 0; round < rounds; ++round) {
    const Run a = runMeasured({binary, printerFile.string(), "--paper", "a4", "-o", "-"},
                              folder / "program.pdf");
    const Run b =
        runMeasured({peer, "1", "bench", "pages", "1", "", text.string()}, folder / "peer.pdf");
    ratios.push_back(a.ms / b.ms);
    ms.push_back(a.ms);
    peerMs.push_back(b.ms);
    mib.push_back(a.residentMib);
    peerMib.push_back(b.residentMib);
  }
  return {median(ratios), median(ms),      median(peerMs),
          median(mib),    median(peerMib), readAll(folder / "program.pdf")};
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  const std::string binary = fs::absolute(argc > 1 ? argv[1] : PANTRYKEEP_PDF_BINARY).string();
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
  const pantrykeep::testsupport::TemporaryDirectory folder;
  const Figures one = compare(binary, 1, rounds, folder.path());
  const Figures many = compare(binary, 200, rounds, folder.path());
  const Figures most = compare(binary, 2000, std::max(3, rounds / 5), folder.path());
  // Into a file rather than standard output, saved all or nothing.
  const Run intoFile = runMeasured({binary, (folder.path() / "P2000.PRN").string(), "--paper", "a4",
                                    "-o", (folder.path() / "P2000.pdf").string()},
                                   folder.path() / "told.txt");
  const double perPage = static_cast<double>(many.pdf.size()) / 200 / 1024;
  const std::size_t embedded = occurrences(many.pdf, "/FontFile2");

  std::printf("%s against %s, medians of %d alternating runs, a full store's shopping list\n\n",
              binary.c_str(), peer, rounds);
  std::printf(
      "| figure | pantrykeep-pdf | texttopdf | ratio | goal | |\n|---|---|---|---|---|---|\n");
  std::printf("| 200 pages | %.1f ms | %.1f ms | %.2f | <= 1.0 | %s |\n", many.ms, many.peerMs,
              many.ratio, verdict(many.ratio <= 1.0));
  std::printf("| 1 page | %.1f ms | %.1f ms | %.2f | <= 1.0 | %s |\n", one.ms, one.peerMs,
              one.ratio, verdict(one.ratio <= 1.0));
  std::printf(
      "| peak memory, 1 / 200 / 2000 pages | %.1f / %.1f / %.1f MiB | %.1f / %.1f / %.1f MiB "
      "| | <= 8 MiB, flat | %s |\n",
      one.mib, many.mib, most.mib, one.peerMib, many.peerMib, most.peerMib,
      verdict(most.mib <= 8.0 && most.mib - one.mib < 0.5));
  std::printf("| peak memory, 2000 pages into a file | %.1f MiB | | | <= 8 MiB, flat | %s |\n",
              intoFile.residentMib, verdict(intoFile.residentMib - one.mib < 0.5));
  std::printf(
      "| size a page, 200 pages | %.2f KiB, the font embedded in %zu subsets | | | <= 1.2 KiB, "
      "one subset | %s |\n",
      perPage, embedded, verdict(perPage <= 1.2 && embedded == 1));
  return 0;
}
