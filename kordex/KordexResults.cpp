/*
 * Turns engine results into fixed English sentences, and folds SQLite failures into those same
 * results. The two functions share no state and do not call each other; a result from the second
 * can be passed to the first for its text. Each has a fallback, so an unlisted value still gets an
 * answer.
 */
#include "kordex/KordexResults.h"

#include <sqlite3.h>

#include "kordex/Kordex32.h"

using namespace kordex;

namespace {

struct ResultText {
  int result;
  const char* text;
};

// Entries are found by code, so their order is free, but a code listed twice would only show its
// first text. The limits spelled out here (12 characters, groups 0 to 99, card lists 0 to 9) must
// be kept in step with the constants the session checks.
constexpr ResultText kTexts[] = {
    {kDone, "The operation was completed."},
    {kNotFound, "The address, card marks or file was not found."},
    {kEndOfIndex, "There are no more addresses in this direction."},
    {kNoSession, "The address book engine was not started for this window."},
    {kSessionStarted, "The address book engine was already started for this window."},
    {kNoFile, "No address book file is open."},
    {kFileAlreadyOpen, "An address book file is already open."},
    {kNotOpenFile, "The file named is not the open address book file."},
    {kNotABook, "The file is not an address book file."},
    {kDamaged, "The address book file is damaged."},
    {kNewerFormat, "The address book file was made by a newer version of the program."},
    {kCannotCreate, "The address book file could not be created."},
    {kCannotOpen, "The address book file could not be opened."},
    {kReadOnly, "The address book file is read-only; changes cannot be saved."},
    {kIoError, "The address book file could not be read or written."},
    {kDiskFull, "The disk is full; the change was not saved."},
    {kBusy, "The address book file is in use by another program."},
    {kPasswordRequired, "The address book file is protected by a password."},
    {kWrongPassword, "The password is not correct."},
    {kPasswordTooLong, "The password is longer than 12 characters."},
    {kCancelled, "The operation was cancelled."},
    {kNoPrompt, "No password window is available."},
    {kNoRecordBuffer, "No address record buffer was given."},
    {kBadIndex, "There is no such address index."},
    {kBadGroup, "The group number is not between 0 and 99."},
    {kBadCardList, "The card list number is not between 0 and 9."},
    {kBufferTooSmall, "The text buffer is too small."},
    {kBadArgument, "The request is incomplete."},
    {kUnknownOp, "The address book engine does not know this operation."},
    {kFileExists, "The file already exists."},
    {kOutOfMemory, "There is not enough memory to complete the operation."},
    {kBatchState, "A batch of changes was begun twice, or ended without being begun."},
};

}  // namespace

const char* KordexResultText(int result) {
  for (const auto& entry : kTexts)
    if (entry.result == result) return entry.text;
  // Either way the caller gets a string literal: never null, and not to be freed.
  return "Unknown address book engine error.";
}

// Pass failures only: SQLITE_OK, SQLITE_ROW and SQLITE_DONE would reach the default and come back
// as kDamaged.
int KordexResultFromSqlite(int sqliteResult) {
  // The low byte is the primary code, so extended codes need no cases of their own:
  // SQLITE_IOERR_READ is 266, and 266 & 0xff gives 10, SQLITE_IOERR.
  switch (sqliteResult & 0xff) {
    case SQLITE_NOTADB:
      return kNotABook;
    case SQLITE_FULL:
      return kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
      return kReadOnly;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return kBusy;
    case SQLITE_NOMEM:
      return kOutOfMemory;
    case SQLITE_CANTOPEN:
      return kCannotOpen;
    case SQLITE_IOERR:
      return kIoError;
    default:  // corruption, a missing table or column, a wrong format
      return kDamaged;
  }
}
