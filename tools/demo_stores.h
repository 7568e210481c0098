#pragma once

namespace pantrykeep::platform {
class Files;
}

namespace pantrykeep::tools {

// A configuration and two stocked stores for trying every menu option at
// once: shared items at different prices, a tax percent each, some items
// taxable and some on the shopping list.
void seedDemoStores(platform::Files& files);

}  // namespace pantrykeep::tools
