#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "reports/printer_ready.h"
#include "testsupport/pty_session.h"

namespace pantrykeep::testsupport {

constexpr std::string_view printerQuestion = reports::makeReadyText;

// A colour configuration of one store, whose item file holds one item.
ProgramFolder colourStoreFolder();

// The screens where the program waits for a choice, reached in a session.
testing::AssertionResult atStorePrompt(PtySession& session);
testing::AssertionResult atMainMenu(PtySession& session);
// The new-store dialog, asking whether to copy a store.
testing::AssertionResult atNewStoreQuestion(PtySession& session);

// At the store prompt: chooses the store and waits for the main menu.
testing::AssertionResult openStore(PtySession& session, char storeNumber = '1');

// From the main menu: back to the store prompt, Esc, and a clean end.
testing::AssertionResult endProgram(PtySession& session);

}  // namespace pantrykeep::testsupport
