#pragma once

#include <string_view>

namespace pantrykeep::console {
class Console;
}
namespace pantrykeep::store {
class ReplacementFile;
struct StoreState;
}  // namespace pantrykeep::store

namespace pantrykeep::screens {

// The dialog's first words, before the store number, and its question.
constexpr std::string_view newStoreCreated = "You have just created Store #  ";
constexpr std::string_view newStoreQuestion = "Enter Store # or Press Enter  ";

// Offers a just-built store, `newStore`, to stay empty or to take a sorted
// copy of a lower-numbered store under a new name, written into it.
void runNewStoreDialog(console::Console& console, store::StoreState& state,
                       const store::ReplacementFile& newStore, int storeCount);

}  // namespace pantrykeep::screens
