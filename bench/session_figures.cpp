// Drives the built program and its peers, `dialog --msgbox` and `less` on
// the same text as the program's report pages, in the same kind of
// pseudo-terminal, alternating one run of each, and prints each figure as
// the ratio of the medians.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "bench/full_store.h"
#include "store/configuration.h"
#include "testsupport/memory_files.h"
#include "testsupport/pty_session.h"

namespace {

using pantrykeep::testsupport::PtyOptions;
using pantrykeep::testsupport::PtySession;
using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Reads what the program still sends until it has been quiet a while.
void settle(PtySession& session) {
  // The condition is never met, so the session goes on reading for as long as the limit lets it.
  // Byte counts and clocks started afterwards are then free of late output.
  session.waitUntil([] { return false; }, std::chrono::milliseconds(40));
}

// A time taken to a screen that never came would mean nothing, so a failed wait ends the whole
// benchmark with status 1 and prints the screen as it stood.
void require(bool shown, PtySession& session, const char* what) {
  if (!shown) {
    std::fprintf(stderr, "%s did not show; the screen was:\n%s", what,
                 session.screenText().c_str());
    std::exit(1);
  }
}

// Bytes one at a time, as a slow link delivers a key's sequence.
void typeSlowly(PtySession& session, std::string_view bytes) {
  // The pause follows every byte, so a three-byte key sequence is spread over at least 4 ms from
  // its first byte to its last.
  for (const char byte : bytes) {
    session.type(std::string_view(&byte, 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
}

// Cells that show more than the background: glyphs, and the blanks of the
// reversed prompt line.
int visibleCharacters(const PtySession& session) {
  // Row 12, column 1 stands for the background, so it must be a cell that the measured screen
  // leaves plain.
  const int background = session.cellColors(12, 1).background;
  int visible = 0;
  for (int row = 1; row <= 25; ++row) {
    for (int column = 1; column <= 80; ++column) {
      const bool blank = session.textAt(row, column, 1) == " ";
      // The conditional binds last: a cell counts 1 if it holds a glyph or if its background
      // differs, and 0 otherwise.
      visible += !blank || session.cellColors(row, column).background != background ? 1 : 0;
    }
  }
  return visible;
}

// One run's figures, for the program or its peer. The peer's run fills in only the start, the Esc
// and the memory; its other fields keep their defaults and are not read.
struct Run {
  double startMs = 0;
  double escapeMs = 0;
  double menuBytesPerCharacter = 0;
  double echoBytes = 0;
  double residentMib = 0;
  bool slowKeysDecoded = true;
};

// Ends either program and times it from the Esc to the exit. Settling first keeps output still on
// its way out of that time, and the peak is read once the process has ended.
void endWithEscape(PtySession& session, Run& run) {
  settle(session);
  const auto escape = Clock::now();
  session.pressEscape();
  session.waitForExit();
  run.escapeMs = msSince(escape);
  run.residentMib = static_cast<double>(session.peakResidentKib()) / 1024.0;
}

// Nine full stores, written before the clock starts.
void writeNineStores(const PtySession& session) {
  // The configuration is written to files in memory first, and its bytes are then copied into the
  // session's own directory.
  pantrykeep::testsupport::MemoryFiles files;
  pantrykeep::store::writeConfiguration(files, pantrykeep::bench::nineStores());
  session.writeFile(pantrykeep::store::configurationFileName,
                    files.bytes(pantrykeep::store::configurationFileName));
  for (int store = 1; store <= 9; ++store) {
    session.writeFile("ITEM" + std::to_string(store) + ".DAT",
                      pantrykeep::bench::fullStoreBytes(store));
  }
}

// Both the field's label on row 23 and the help on row 25 must be there, so a half-drawn screen
// does not stop the start-up clock.
void waitForStorePrompt(PtySession& session) {
  require(session.waitUntil([&] {
    return session.textAt(23, 30, 19) == "Enter Store Number " &&
           session.textAt(25, 5, 18) == "Enter Store Number";
  }),
          session, "the store prompt");
}

Run runProgram(const std::string& binary) {
  PtySession session(PtyOptions{.binary = binary});
  writeNineStores(session);
  Run run;
  // Taken before the start, so that launching the process is part of the figure.
  const auto start = Clock::now();
  session.start();
  waitForStorePrompt(session);
  run.startMs = msSince(start);
  settle(session);

  // The prompt has settled by now, so the difference taken later holds only what the key 1 caused.
  std::size_t before = session.bytesSent();
  session.type("1");
  // Text from two places on the menu is awaited, because either alone could show before the rest
  // is drawn.
  require(session.waitForTextAt(25, 5, "Enter Program Selection 0-7") &&
              session.waitForTextAt(19, 21, "9 = Set Configuration"),
          session, "the main menu");
  settle(session);
  // Bytes per cell that shows something: 1000 bytes for 800 such cells would give 1.25. Colour and
  // cursor sequences count as bytes but not as cells, which is what lifts the figure above 1.
  run.menuBytesPerCharacter =
      static_cast<double>(session.bytesSent() - before) / visibleCharacters(session);

  session.type("2");
  require(session.waitForText("Enter a Valid Item No."), session, "the item number entry");
  settle(session);
  // Counted afresh after the entry screen has settled, so only the answer to the single digit is
  // in it.
  before = session.bytesSent();
  session.type("1");
  require(session.waitForTextAt(5, 16, "1__"), session, "the echo");
  settle(session);
  run.echoBytes = static_cast<double>(session.bytesSent() - before);

  // Left, then 2 over the 1; then Esc empties the line and F1 leaves.
  const std::chrono::seconds shortWait{1};
  // The three bytes of the Left key. Decoded as one key they move the cursor back onto the 1, and
  // the 2 typed next replaces it to give "2__".
  typeSlowly(session, "\x1b[D");
  session.type("2");
  // Not passed to require: a missed key is itself a result here, so it costs one second and is
  // recorded, and the run goes on.
  run.slowKeysDecoded = session.waitForTextAt(5, 16, "2__", shortWait);
  session.pressEscape();
  require(session.waitForTextAt(5, 16, " __"), session, "the emptied line");
  // The three bytes of F1, again one at a time. The main menu coming back shows that they were
  // taken as one key.
  typeSlowly(session, "\x1bOP");
  if (!session.waitForTextAt(19, 21, "9 = Set Configuration", shortWait)) {
    // Taken apart into Esc and text: leave at full speed instead.
    run.slowKeysDecoded = false;
    session.pressEscape();
    // Long enough for the Esc to be taken alone.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    session.pressF(1);
    require(session.waitForTextAt(19, 21, "9 = Set Configuration"), session, "the main menu");
  }

  // From the menu, 0 leads back to the store prompt, the place where the Esc is timed.
  session.type("0");
  require(session.waitForTextAt(23, 30, "Enter Store Number "), session, "the store prompt again");
  endWithEscape(session, run);
  return run;
}

// Goes through the same steps as the program's run: the clock starts before the launch and stops
// once the box's text and its button both show, and the same function times the Esc.
Run runPeer() {
  PtySession session(PtyOptions{.binary = "/usr/bin/dialog",
                                .arguments = {"--msgbox", "Pantrykeep peer", "7", "30"}});
  Run run;
  const auto start = Clock::now();
  session.start();
  require(session.waitForText("Pantrykeep peer") && session.waitForText("OK"), session,
          "dialog's box");
  run.startMs = msSince(start);
  endWithEscape(session, run);
  return run;
}

// Sorts its own copy. An even count gives the mean of the middle two, so 1, 2, 3, 10 gives 2.5.
// The list must hold at least one value.
double medianOf(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The figure is a pointer to a member of Run, so one function serves every field of type double.
double median(std::vector<Run>& runs, double Run::*figure) {
  std::vector<double> values;
  for (const Run& run : runs) {
    values.push_back(run.*figure);
  }
  return medianOf(std::move(values));
}

// Times each page from the key until `pageShown` holds for the next one;
// false from `pageShown` once no page is left.
template <typename PageShown>
double msPerPage(PtySession& session, std::string_view key, PageShown pageShown) {
  std::vector<double> times;
  for (;;) {
    // Kept for comparison: the old page also satisfies a test for a prompt, so the screen must
    // differ from this before the next page counts as shown.
    const std::string before = session.screenText();
    const auto start = Clock::now();
    session.type(key);
    bool another = true;
    require(session.waitUntil([&] {
      const std::string now = session.screenText();
      return now != before && pageShown(now, another);
    }),
            session, "the next page");
    // The key that brings the end is not timed; the median covers only the pages before it.
    if (!another) {
      return medianOf(std::move(times));
    }
    times.push_back(msSince(start));
  }
}

constexpr std::string_view pauseText = "Press Any Key to Continue";

// The shopping list of a full store, 360 items, shown on the screen; each
// page's text goes into `pages`.
double pageProgram(const std::string& binary, std::string& pages) {
  PtySession session(PtyOptions{.binary = binary});
  writeNineStores(session);
  session.start();
  waitForStorePrompt(session);
  session.type("1");
  require(session.waitForTextAt(25, 5, "Enter Program Selection 0-7"), session, "the main menu");
  session.type("5");
  require(session.waitForText("S = Print to Screen"), session, "the output question");
  session.type("S\r");
  require(session.waitForText(pauseText), session, "the first page");
  // The first page is already up, so it is saved here and no time is taken for it. The later pages
  // are appended as they are recognised, and the whole text then goes to less.
  pages = session.screenText();
  return msPerPage(session, " ", [&](const std::string& now, bool& another) {
    if (now.find(pauseText) != std::string::npos) {
      pages += now;
      return true;
    }
    another = false;
    return now.find("Select one of the following") != std::string::npos;
  });
}

double pageLess(const std::string& pages) {
  // A history file named "-" tells less to keep none, so a run leaves nothing behind for the next.
  PtySession session(PtyOptions{.binary = "/usr/bin/less",
                                .arguments = {"pages.txt"},
                                .environment = {{"LESSHISTFILE", "-"}, {"LESS", ""}}});
  session.writeFile("pages.txt", pages);
  session.start();
  // Its first prompt is the file's name.
  require(session.waitForTextInRow(25, "pages.txt"), session, "less's first page");
  return msPerPage(session, " ", [&](const std::string&, bool& another) {
    // less shows ":" while more text follows and "(END)" on the last screen, so row 25 alone tells
    // both that a page is complete and whether it is the last.
    another = session.trimmedRow(25) != "(END)";
    return session.trimmedRow(25) == ":" || !another;
  });
}

const char* verdict(bool met) { return met ? "met" : "MISSED"; }

}  // namespace

int main(int argc, char** argv) {
  // The program starts in a directory of its own.
  const std::string binary =
      std::filesystem::absolute(argc > 1 ? argv[1] : PANTRYKEEP_BINARY).string();
  const int rounds = argc > 2 ? std::atoi(argv[2]) : 15;
  std::vector<Run> program;
  std::vector<Run> peer;
  std::vector<double> pageRatios;
  double pageMs = 0;
  // The programs take turns within each round, so a slow spell of the machine falls on both and
  // not on one.
  for (int round = 0; round < rounds; ++round) {
    program.push_back(runProgram(binary));
    peer.push_back(runPeer());
    std::string pages;
    // Overwritten every round, so the time printed is the last round's, while the ratios of all
    // rounds are kept.
    pageMs = pageProgram(binary, pages);
    pageRatios.push_back(pageMs / pageLess(pages));
  }
  const double pageRatio = medianOf(pageRatios);
  // These figures are medians first and divided afterwards, unlike the paging above, where each
  // round has its own ratio and the median is taken of those.
  const double startA = median(program, &Run::startMs);
  const double startB = median(peer, &Run::startMs);
  const double escapeA = median(program, &Run::escapeMs);
  const double escapeB = median(peer, &Run::escapeMs);
  const double menu = median(program, &Run::menuBytesPerCharacter);
  const double echo = median(program, &Run::echoBytes);
  const double rssA = median(program, &Run::residentMib);
  const double rssB = median(peer, &Run::residentMib);
  const auto decoded = std::count_if(program.begin(), program.end(),
                                     [](const Run& run) { return run.slowKeysDecoded; });

  std::printf(
      "%s against dialog --msgbox and less, medians of %d alternating runs, nine full stores\n\n",
      binary.c_str(), rounds);
  std::printf("| figure | Pantrykeep | peer | ratio | goal | |\n|---|---|---|---|---|---|\n");
  std::printf("| exec until the store prompt shows | %.1f ms | %.1f ms | %.2f | <= 0.80 | %s |\n",
              startA, startB, startA / startB, verdict(startA / startB <= 0.80));
  std::printf(
      "| a 360-item shopping list paged on the screen, per page, against less | %.2f ms (last "
      "round) | | %.2f | <= 1.0 | %s |\n",
      pageMs, pageRatio, verdict(pageRatio <= 1.0));
  // Judged by the program's own 10 ms; the ratio to the peer is printed but does not decide.
  std::printf(
      "| Esc at the store prompt until ended | %.1f ms | %.1f ms | %.3f | <= 10 ms | %s |\n",
      escapeA, escapeB, escapeA / escapeB, verdict(escapeA <= 10.0));
  // One run with a sequence taken apart is enough to miss this goal.
  std::printf("| keys sent a byte every 2 ms decoded | in %d of %d runs | | | every run | %s |\n",
              static_cast<int>(decoded), rounds, verdict(decoded == rounds));
  std::printf("| bytes to draw the main menu per visible character | %.2f | | | <= 1.40 | %s |\n",
              menu, verdict(menu <= 1.40));
  std::printf("| bytes to echo one typed character | %.0f | | | <= 16 | %s |\n", echo,
              verdict(echo <= 16));
  std::printf("| peak resident memory | %.2f MiB | %.2f MiB | %.2f | <= 1.00 | %s |\n", rssA, rssB,
              rssA / rssB, verdict(rssA / rssB <= 1.0));
  return 0;
}
