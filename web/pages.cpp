/*
 * Builds the HTML of the pages from views that are already computed, by joining strings. Small
 * helpers make the pieces, escaping stored descriptions and names on the way, and document() wraps
 * the finished body with the head, the navigation and the status line the script writes to. The
 * list page and its live updates share liveListPart(), whose hash serves as the version the
 * browser sends back. The forms carry the store or item and the wanted state, so they work as
 * plain posts and also give the script its data.
 */
#include "web/pages.h"

#include <algorithm>
#include <cstdio>
#include <functional>

#include "console/number_format.h"
#include "web/web_text.h"

namespace pantrykeep::web {

namespace {
constexpr std::string_view waitingText = "Pantrykeep is open on the computer";
constexpr std::string_view noStoresText =
    "No stores are set up yet: start Pantrykeep on the computer first.";
constexpr std::string_view noFilesText = "NO FILES FOUND TO COMPARE";

// Drops the leading spaces of the formatted number. If the text is all spaces the search gives
// npos, which min() turns into the size, so substr() returns an empty string instead of throwing.
std::string masked(double value, std::string_view mask) {
  const std::string text = console::formatWithMask(value, mask);
  return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}
std::string amount(float value) { return masked(value, "####.##"); }

// The store is a character such as '1', not a number, so it goes into the text as it is.
std::string storeNumberText(char store) { return std::string(1, store); }

// A store of 0 stands for a page that belongs to no store, and leaves out the two links that need
// one.
std::string navigation(char store) {
  std::string nav = "<nav><a href=\"/\">Stores</a>";
  if (store != 0) {
    const std::string base = "/store/" + storeNumberText(store);
    nav += "<a href=\"" + base + "\">List</a><a href=\"" + base + "/items\">All items</a>";
  }
  return nav + "<a href=\"/prices\">Prices</a></nav>";
}

// Title and body go in as they are, so callers have to pass text that is already escaped.
std::string document(std::string_view title, char store, const std::string& body) {
  return "<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
         "<meta name=\"viewport\" content=\"width=device-width,initial-scale=1\">"
         "<title>" +
         std::string(title) +
         "</title><link rel=\"stylesheet\" href=\"/style.css\">"
         "<script src=\"/app.js\" defer></script></head><body>" +
         navigation(store) + "<main>" + body +
         "</main><p id=\"status\" role=\"status\"></p></body></html>";
}

// Only the value is escaped; the name has to be plain text from the code.
std::string hiddenField(std::string_view name, std::string_view value) {
  return "<input type=\"hidden\" name=\"" + std::string(name) + "\" value=\"" + htmlEscaped(value) +
         "\">";
}

// The list page's one repeated part, kept small: the script derives the
// rest, and the button's value tells a post without it the item and tick.
std::string itemLine(const ListedLine& listed) {
  const reports::ShoppingLine& line = listed.line;
  // The class is the state the script reads back from the li when it sets up the buttons.
  std::string html = listed.ticked ? "<li class=\"ticked\">" : "<li>";
  // The form carries the store.
  html += "<button name=\"t\" value=\"" + pageKeyText(listed.key).substr(2) +
          (listed.ticked ? " 0" : " 1") + "\">";
  // The four elements i, b, i, i must keep this order, as the style sheet finds number,
  // description, quantity and total by position.
  html += "<i>" + std::to_string(line.itemNumber) + "</i>";
  html += "<b>" + htmlText(line.item.description) + "</b>";
  html += "<i>" + std::to_string(line.item.quantity) + "\u00d7" +
          masked(line.item.price, "###.##") + "</i>";
  html += "<i>" + amount(line.shownTotal) + (line.taxable ? " T" : "") + "</i>";
  return html + "</button>";
}

std::string rowHeading(int row) {
  return "<h2>" + (row == 0 ? std::string("No row") : "Row " + std::to_string(row)) + "</h2>";
}

// Groups the lines under a heading per row. A heading is written whenever the row differs from the
// line before, so the lines have to arrive sorted by row: rows 1, 1, 3 give two headings, while 1,
// 3, 1 would give three.
std::string itemLines(const StoreList& list) {
  std::string html;
  // Empty until the first line, which makes row 0 open a heading of its own too; an int starting
  // at 0 would miss it.
  std::optional<int> row;
  for (const ListedLine& listed : list.lines) {
    if (row != listed.line.item.row) {
      // Closes the list of the previous row; before the first row there is none to close. The last
      // one is closed in the return below.
      html += row ? "</ul>" : "";
      row = listed.line.item.row;
      html += rowHeading(*row) + "<ul class=\"list\">";
    }
    html += itemLine(listed);
  }
  // Still empty means there were no lines. Otherwise one form wraps all the rows, so the store is
  // sent once and not repeated in each button.
  return row ? "<form method=\"post\" action=\"/tick\">" +
                   hiddenField("store", storeNumberText(list.store)) + html + "</ul></form>"
             : "<p>Nothing is on this list.</p>";
}

std::string totals(const StoreList& list) {
  const auto line = [](std::string_view label, float value) {
    return "<tr><th>" + std::string(label) + "</th><td>" + amount(value) + "</td></tr>";
  };
  // The legend explains the T that itemLine() puts behind a total, so it appears only when at
  // least one line is taxable.
  const bool taxed = std::any_of(list.lines.begin(), list.lines.end(),
                                 [](const ListedLine& listed) { return listed.line.taxable; });
  return std::string(taxed ? "<p class=\"legend\">T: taxable</p>" : "") +
         "<table class=\"totals\">" + line("GROCERY", list.grocery) +
         line("TAX GROCERY", list.taxGrocery) + line("TOTAL", list.total) + "</table>";
}

std::string changeText(const ListChange& change) {
  return htmlText(change.item.description) + (change.putOn ? " on the list" : " off the list");
}

// Gives an empty string when nothing waits and nothing was dropped, so callers can add it without
// asking.
std::string pendingChanges(const ListView& view) {
  std::string html;
  if (!view.waiting.empty()) {
    // The reason depends on the folder: with two changes the text is "Pantrykeep is open on the
    // computer: 2 waiting" when it is busy, else "Saving: 2 waiting".
    html += "<div class=\"waiting\"><p>" + std::string(view.folderBusy ? waitingText : "Saving") +
            ": " + std::to_string(view.waiting.size()) + " waiting</p><ul>";
    for (const ListChange& change : view.waiting) {
      html += "<li>" + changeText(change) + "</li>";
    }
    html += "</ul></div>";
  }
  if (!view.dropped.empty()) {
    html += "<div class=\"dropped\"><p>Dropped, as the item was deleted or renamed:</p><ul>";
    for (const ListChange& change : view.dropped) {
      html += "<li>" + changeText(change) + "</li>";
    }
    html += "</ul></div>";
  }
  return html;
}

std::string storeHeading(std::string_view what, char store, const std::string& name) {
  return "<h1>" + std::string(what) + " <span class=\"store\">" + storeNumberText(store) + " " +
         htmlText(name) + "</span></h1>";
}

std::string itemEntry(const StoreItem& entry) {
  const store::ItemRecord& item = entry.item;
  const bool onList = item.onList == 'Y';
  // The script's filter searches data-name, and the class "on" is what it toggles when the form is
  // sent.
  std::string html = "<li class=\"entry" + std::string(onList ? " on" : "") + "\" data-name=\"" +
                     htmlText(item.description) + "\">";
  html += "<span class=\"number\">" + std::to_string(entry.key.slot) + "</span>";
  html += "<span class=\"desc\">" + htmlText(item.description) + "</span>";
  html += "<span class=\"row\">row " + std::to_string(item.row) + "</span>";
  html += "<span class=\"price\">" + masked(item.price, "###.##") + "</span>";
  // Here the item's key is sent whole, with no separate store field as in the tick form. The
  // hidden "on" field holds the state asked for, the opposite of the present one.
  html += "<form method=\"post\" action=\"/list\">" + hiddenField("item", pageKeyText(entry.key));
  if (onList) {
    html += hiddenField("on", "0") + "<span class=\"qty\">" + std::to_string(item.quantity) +
            " on list</span><button>Take off</button>";
  } else {
    // The quantity field exists only when putting on; the script uses 1 where it is absent.
    html += hiddenField("on", "1") +
            "<input name=\"quantity\" type=\"number\" min=\"1\" max=\"99\" value=\"1\" "
            "aria-label=\"quantity\"><button>Put on</button>";
  }
  return html + "</form></li>";
}

// Case-blind search for the filter anywhere in the description; an empty filter keeps the entry.
bool matches(const StoreItem& entry, std::string_view filter) {
  if (filter.empty()) {
    return true;
  }
  // Name and filter are compared in their escaped forms, so both sides must go through escaping: a
  // typed "M&M" is looked up as "m&amp;m".
  const std::string name = htmlText(entry.item.description);
  const auto lower = [](std::string text) {
    for (char& c : text) {
      // Changes A to Z only and leaves other bytes alone, so the result doesn't depend on the
      // locale.
      c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    return text;
  };
  return lower(name).find(lower(htmlEscaped(filter))) != std::string::npos;
}
}  // namespace

std::string storesPage(const std::vector<StoreSummary>& stores) {
  std::string body = "<h1>Stores</h1>";
  if (stores.empty()) {
    return document("Stores", 0, body + "<p>" + std::string(noStoresText) + "</p>");
  }
  body += "<ul class=\"stores\">";
  for (const StoreSummary& store : stores) {
    body += "<li><a href=\"/store/" + storeNumberText(store.store) + "\"><span class=\"number\">" +
            storeNumberText(store.store) + "</span><span class=\"desc\">" + htmlText(store.name) +
            "</span><span class=\"qty\">" + std::to_string(store.onList) +
            " on the list</span><span class=\"total\">" + amount(store.total) + "</span></a></li>";
  }
  return document("Stores", 0, body + "</ul>");
}

// Everything that may change while the page is open belongs in here, since the script replaces the
// whole section with this text. What stands outside it stays until a reload.
std::string liveListPart(const ListView& view) {
  const StoreList& list = view.list;
  std::string html = "<p class=\"left\">Left to buy: <b>" + std::to_string(list.leftCount) +
                     "</b> of " + std::to_string(list.lines.size()) + ", <b>" +
                     amount(list.leftAmount) + "</b></p>";
  html += pendingChanges(view) + itemLines(list) + totals(list);
  html += "<form method=\"post\" action=\"/done\" class=\"done\">" +
          hiddenField("store", storeNumberText(list.store)) +
          "<button>Done shopping</button></form>";
  return html;
}

std::string partVersion(const std::string& part) {
  // Sixteen hex digits and the closing zero. The hash is padded with zeros, so the version always
  // has the same length.
  char text[17];
  // The standard promises equal hashes for equal text only within one run of the program, so a
  // version from before a restart may differ for the same part.
  std::snprintf(text, sizeof text, "%016zx", std::hash<std::string>{}(part));
  return text;
}

std::string listPage(const ListView& view) {
  const StoreList& list = view.list;
  // Made once and used for both the version and the content, so that the two belong together when
  // the script sends the version back as "since".
  const std::string part = liveListPart(view);
  return document("Shopping list", list.store,
                  storeHeading("Shopping list", list.store, list.name) +
                      "<section id=\"live\" data-store=\"" + storeNumberText(list.store) +
                      "\" data-version=\"" + partVersion(part) + "\">" + part + "</section>");
}

std::string itemsPage(const ListView& view, const std::vector<StoreItem>& items,
                      std::string_view filter) {
  const char store = view.list.store;
  std::string body = storeHeading("All items", store, view.list.name) + pendingChanges(view);
  // The form has no action, so it asks for the same page again with "q" set. With the script
  // running, the input's id also lets it hide entries while typing.
  body += "<form method=\"get\" class=\"filter\"><input name=\"q\" type=\"search\" value=\"" +
          htmlEscaped(filter) +
          "\" placeholder=\"Find an item\" aria-label=\"Find an item\" id=\"filter\">"
          "<button>Find</button></form><ul class=\"entries\" id=\"entries\">";
  for (const StoreItem& entry : items) {
    if (matches(entry, filter)) {
      body += itemEntry(entry);
    }
  }
  return document("All items", store, body + "</ul>");
}

std::string comparisonPage(const PriceComparison& comparison) {
  std::string body = "<h1>Price comparison</h1>";
  if (!comparison.enoughStores) {
    return document("Prices", 0, body + "<p>" + std::string(noFilesText) + "</p>");
  }
  body += "<table class=\"prices\"><thead><tr><th>Item</th>";
  for (int p = 0; p < reports::positionCount; ++p) {
    // The heading and the rows below must skip the same positions, or prices would end up under
    // the wrong store.
    if (comparison.shown[p]) {
      body += "<th>" + htmlText(comparison.names[p]) + "</th>";
    }
  }
  body += "</tr></thead><tbody>";
  for (const ComparedItem& item : comparison.items) {
    body += "<tr><th>" + htmlText(item.description) + "</th>";
    for (int p = 0; p < reports::positionCount; ++p) {
      if (comparison.shown[p]) {
        // lowestStore counts from 1 and p from 0, so a lowestStore of 3 marks the column at p = 2,
        // and 0 marks none.
        const bool lowest = item.compared.lowestStore == p + 1;
        body += std::string(lowest ? "<td class=\"lowest\">" : "<td>") +
                masked(item.compared.prices[p], "###.##") + (lowest ? " &larr;" : "") + "</td>";
      }
    }
    body += "</tr>";
  }
  return document("Prices", 0, body + "</tbody></table>");
}

}  // namespace pantrykeep::web
