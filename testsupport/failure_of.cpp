/*
 * Runs the action and turns the platform error it throws into its number, so a test can compare
 * failures directly.
 */
#include "testsupport/failure_of.h"

#include <gtest/gtest.h>

namespace pantrykeep::testsupport {

platform::ErrorNumber failureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const platform::ProgramError& error) {
    return error.number();
  }
  // The test is already marked failed here; the value returned only satisfies the signature.
  ADD_FAILURE() << "no error";
  return platform::ErrorNumber::illegalValue;
}

}  // namespace pantrykeep::testsupport
