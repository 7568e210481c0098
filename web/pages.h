#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "web/list_keeper.h"
#include "web/store_views.h"

namespace pantrykeep::web {

// The program's pages, whole HTML documents that work without scripts:
// every action is a link or a form post.

std::string storesPage(const std::vector<StoreSummary>& stores);
std::string listPage(const ListView& view);
// The part of the list page that live updates replace, and a short text
// that differs when the part does.
std::string liveListPart(const ListView& view);
std::string partVersion(const std::string& part);
// With the list's waiting and dropped changes, as on the list page.
std::string itemsPage(const ListView& view, const std::vector<StoreItem>& items,
                      std::string_view filter);
std::string comparisonPage(const PriceComparison& comparison);

}  // namespace pantrykeep::web
