/*
 * Holds one constant table that pairs error numbers with short texts for the user. errorMeanings
 * hands out a view of the whole table and meaningOf searches the same table, so both give the same
 * wording. Neither copies a text: the table and its literals last as long as the program, so the
 * returned views stay valid.
 */
#include "platform/error_meanings.h"

#include <algorithm>
#include <array>

namespace pantrykeep::platform {

namespace {

// The array takes its length from the list. A new entry belongs at its number's place, and the man
// page needs the same wording, since the tests check both.
constexpr std::array meanings = {
    ErrorMeaning{ErrorNumber::illegalValue, "value not accepted"},
    ErrorMeaning{ErrorNumber::overflow, "number too large"},
    ErrorMeaning{ErrorNumber::outOfMemory, "out of memory"},
    ErrorMeaning{ErrorNumber::indexOutOfRange, "index out of range"},
    ErrorMeaning{ErrorNumber::outOfStringSpace, "out of space for texts"},
    ErrorMeaning{ErrorNumber::deviceTimeout, "printer timed out"},
    ErrorMeaning{ErrorNumber::deviceFault, "printer fault"},
    ErrorMeaning{ErrorNumber::outOfPaper, "printer out of paper"},
    ErrorMeaning{ErrorNumber::badFileNumber, "bad file number"},
    ErrorMeaning{ErrorNumber::fileNotFound, "file not found"},
    ErrorMeaning{ErrorNumber::badFileMode, "not a regular file"},
    ErrorMeaning{ErrorNumber::fileAlreadyOpen, "file already open"},
    ErrorMeaning{ErrorNumber::deviceIo, "input/output error"},
    ErrorMeaning{ErrorNumber::fileAlreadyExists, "file already exists"},
    ErrorMeaning{ErrorNumber::diskFull, "disk full"},
    ErrorMeaning{ErrorNumber::inputPastEnd, "input past end of file"},
    ErrorMeaning{ErrorNumber::badRecordNumber, "bad record number"},
    ErrorMeaning{ErrorNumber::badFileName, "bad file name"},
    ErrorMeaning{ErrorNumber::tooManyFiles, "too many files open"},
    ErrorMeaning{ErrorNumber::deviceUnavailable, "printer unavailable"},
    ErrorMeaning{ErrorNumber::permissionDenied, "permission denied"},
    ErrorMeaning{ErrorNumber::diskNotReady, "disk not ready"},
    ErrorMeaning{ErrorNumber::diskMediaError, "disk media error"},
    ErrorMeaning{ErrorNumber::renameAcrossDisks, "rename across disks"},
    ErrorMeaning{ErrorNumber::pathFileAccess, "path or file access error"},
    ErrorMeaning{ErrorNumber::pathNotFound, "path not found"},
};

}  // namespace

std::span<const ErrorMeaning> errorMeanings() { return meanings; }

// Searches from the front by the number member; a number with no entry gives "unknown error"
// instead of failing.
std::string_view meaningOf(ErrorNumber number) {
  const auto found = std::ranges::find(meanings, number, &ErrorMeaning::number);
  return found == meanings.end() ? "unknown error" : found->meaning;
}

}  // namespace pantrykeep::platform
