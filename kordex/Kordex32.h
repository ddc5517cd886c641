#pragma once

// The address-book engine: one entry point that the database object calls
// for every operation on an address book, each book being one file.
//
//   result = KordexEntry(&context, &recordPointer, op, param, buffer)
//
// `context` is the caller's session handle (0 until op kOpStartSession fills
// it in); `recordPointer` is the address of the caller's AddrRec pointer, the
// record buffer that record operations read and fill. A result of kDone (1)
// means done; negative results are error codes whose text op kOpErrorText
// gives. Every add, rewrite and delete is on disk when the call returns,
// except between kOpBeginBatch and kOpCommitBatch: a batch of writes (one
// user action on many records) reaches the disk as one transaction, all of
// it or, after a crash, a failed commit or kOpCancelBatch, none of it.
// Between kOpBeginRead and kOpEndRead the reads share one read transaction
// (the file is locked once for all of them, not once per read); a write in
// between is still on disk when its call returns.
//
// Each session has one walk position: the index key of the record that
// kOpFirst, kOpLast, kOpNext, kOpPrev or kOpGotoRecord last loaded. Next and
// previous go on from that key, so records added, rewritten or deleted in
// between do not throw a walk off.

#include <cstdint>
#include <functional>
#include <string>

#include "core/record/AddrRec.h"

namespace kordex {

// ---- Operations (the `op` argument) -------------------------------------
enum Op : int {
  kOpStartup = 1,           // engine ready
  kOpShutdown = 2,          // engine shut down; every session ends
  kOpCreateFile = 3,        // buffer: const char* path; creates an empty book (kFileExists when there is a file)
  kOpOpenCreated = 4,       // buffer: const char* path; opens the book just created, in this session
  kOpCloseFile = 5,         // buffer: const char* path of the open book
  kOpAddRecord = 6,         // *record stored as a new record; its id is set in the buffer
  kOpUpdateRecord = 7,      // *record rewritten under its id
  kOpDeleteRecord = 8,      // the record with *record's id deleted, with its card marks
  kOpBlankRecord = 9,       // *record (and its extension) blanked: kind 1, id 0, no card marks
  kOpFirst = 10,            // param: index; the first record of the index loaded into *record
  kOpLast = 11,             // param: index; the last one
  kOpNext = 12,             // param: index; the record after the walk position (kEndOfIndex at the end)
  kOpPrev = 13,             // param: index; the record before it
  kOpGotoRecord = 14,       // buffer value: record id (KordexValue); that record loaded; becomes the walk position
  kOpErrorText = 15,        // param: result code; buffer: char[kErrorTextSize] receives its text
  kOpIsGroupMember = 16,    // param: group 0-99; result 1 = *record is a member, 0 = not
  kOpSetGroupMember = 17,   // param: group 0-99; buffer value 0 or 1; sets the bit in *record
  kOpReadGroups = 18,       // buffer: GroupNameTable*
  kOpWriteGroups = 19,      // buffer: const GroupNameTable*
  kOpStartSession = 20,     // fills in *context; puts a new record buffer (new AddrRec with new
                            // AddrRecExt) into *record; the caller deletes both
  kOpRecordCount = 21,      // result: the number of records
  kOpFileFilter = 22,       // param: buffer size; buffer: char* receives the file-dialog filter
  kOpChangePassword = 23,   // buffer: char[kPasswordBufferSize] receives the new password
  kOpIsProtected = 25,      // buffer: const char* path; result 1 = the book has a password
  kOpOpenFile = 26,         // buffer: OpenRequest*; no password given (asks the prompt when needed)
  kOpOpenWithPassword = 27, // buffer: OpenRequest* with its password
  kOpReadCardLists = 30,    // buffer: CardListTable*
  kOpWriteCardLists = 31,   // buffer: const CardListTable*
  kOpLoadCardMarks = 33,    // param: address record id; buffer: CardMarksRec*
  kOpUpdateCardMarks = 34,  // buffer: const CardMarksRec* (by its id)
  kOpInsertCardMarks = 35,  // buffer: CardMarksRec*; stored as *record's side record, ids set in both
  kOpClearCardList = 36,    // param: card list 0-9; buffer: CardMarksRec*; the list's marks cleared and stored
  kOpBlankCardMarks = 37,   // buffer: CardMarksRec*; id -1, every mark '0'
  kOpForEach = 38,          // buffer: ForEachRequest*; every record read into *record in turn
  kOpBeginBatch = 39,       // the writes up to kOpCommitBatch are one transaction
  kOpCommitBatch = 40,      // the batch's writes on disk together (none when it fails)
  kOpCancelBatch = 41,      // the batch's writes dropped
  kOpBeginRead = 42,        // the reads up to kOpEndRead share one read transaction (nests)
  kOpEndRead = 43,          // ends the innermost kOpBeginRead
  kOpWriteAheadLog = 44,    // the book commits through a write-ahead log from now on (stored in the file)
  kOpCreateUndoBook = 45,   // buffer: const char* path; creates an empty undo book (kFileExists when there is a file)
  kOpOpenUndoBook = 46,     // buffer: const char* path; opens an undo book in this session (any other file,
                            // an address book too, is kNotABook)
  kOpReadUndoMark = 47,     // buffer: UndoMark*; the open undo book's mark
  kOpJoinUndo = 48,         // buffer: const UndoJoin*; in the open batch, writes to an undo book that the
                            // batch then commits together with the book (kBatchState outside a batch)
};

// ---- Indexes (the `param` of kOpFirst to kOpPrev) ---------------------------
enum Index : int {
  kIndexById = 0,    // the order in which records were added
  // last name, first name (CompareNoCase1252: letter case ignored, accented
  // letters beside their base letters), then id
  kIndexByName = 1,
};

// ---- Results ----------------------------------------------------------------
enum Result : int {
  kDone = 1,
  kNotFound = -1,            // no such record, side record or file
  kEndOfIndex = -2,          // no record after or before the walk position
  kNoSession = -3,
  kSessionStarted = -4,
  kNoFile = -5,              // the operation needs an open book
  kFileAlreadyOpen = -6,
  kNotOpenFile = -7,         // op kOpCloseFile with another path than the open book's
  kNotABook = -8,
  kDamaged = -9,
  kNewerFormat = -10,
  kCannotCreate = -11,
  kCannotOpen = -12,
  kReadOnly = -13,
  kIoError = -14,            // the file could not be read or written
  kDiskFull = -15,
  kBusy = -16,               // another program holds the book locked
  kPasswordRequired = -17,   // a protected book and no prompt to ask
  kWrongPassword = -18,
  kPasswordTooLong = -19,
  kCancelled = -20,          // the user cancelled the password prompt
  kNoPrompt = -21,           // no password prompt is installed
  kNoRecordBuffer = -22,
  kBadIndex = -23,
  kBadGroup = -24,
  kBadCardList = -25,
  kBufferTooSmall = -26,
  kBadArgument = -27,
  kUnknownOp = -28,
  kFileExists = -29,
  kOutOfMemory = -30,
  kBatchState = -31,         // kOpBeginBatch in a batch; kOpCommitBatch or kOpCancelBatch outside one;
                             // kOpEndRead without kOpBeginRead; kOpWriteAheadLog in a transaction
};

// ---- Sizes ------------------------------------------------------------------
constexpr int kMaxPasswordLength = 12;
constexpr int kPasswordBufferSize = 80;  // op kOpChangePassword's buffer
constexpr int kErrorTextSize = 200;      // op kOpErrorText writes at most this many bytes

// Op kOpOpenFile / kOpOpenWithPassword: the book's path and the password are
// carried apart, so any path character (including '|') is allowed.
struct OpenRequest {
  const char* path = nullptr;
  // In (kOpOpenWithPassword): the password to open with. Out: the password
  // the book was opened with (empty for a book without one).
  char password[kMaxPasswordLength + 1] = {};
};

// Op kOpForEach: every record of the index, read with one query in one read
// transaction (so a whole list is read at the cost of one statement), handed
// to visit in the record buffer until visit gives false. visit may read card
// marks but must not write to the book nor move the walk position. The walk
// position is left as it was.
struct ForEachRequest {
  int index = kIndexById;
  bool backward = false;
  std::function<bool(const AddrRec&)> visit;
};

// An undo book: a book of the engine's format, marked apart from address
// books, that keeps what an edit of an address book took away. Its mark says
// what it keeps and how new it is; it is written only in a batch of its
// address book (kOpJoinUndo), so that the edit, its undo and the undo's end
// are committed together, all or nothing. Address book and undo books must
// commit through a rollback journal (no write-ahead log), which makes a
// commit over several files atomic.
struct UndoMark {
  int32_t kind = 0;      // the caller's kind of undo (0 for a new, empty undo book)
  int64_t sequence = 0;  // the address book's change count at the commit that filled it
  bool spent = true;     // nothing to give back: empty, or given back already
};

// Op kOpJoinUndo: the undo book at `path` is attached to the address book's
// file for the rest of the batch.
struct UndoJoin {
  enum Action : int32_t {
    kFill,   // takes every record of the undo book at `from` in place of its own, marked `kind` and new
    kTake,   // the records of `ids` left it (given back); spent once it holds none
    kSpend,  // spent as it is
  };
  const char* path = nullptr;
  Action action = kSpend;
  const char* from = nullptr;
  int32_t kind = 0;
  const int32_t* ids = nullptr;
  int32_t count = 0;
};

// How the engine asks the user for a password (the program installs a dialog;
// the engine itself shows no window).
class PasswordPrompt {
 public:
  virtual ~PasswordPrompt() = default;
  // The password of the protected book at `path`; `attempt` counts from 1 (a
  // later attempt follows a wrong answer). False when the user cancels.
  virtual bool AskPassword(const char* path, int attempt, std::string& password) = 0;
  // A new password for the open book at `path`; empty removes the protection
  // and one longer than kMaxPasswordLength is refused (kPasswordTooLong).
  // False when the user cancels.
  virtual bool AskNewPassword(const char* path, std::string& password) = 0;
};

// Installs the prompt (nullptr: none). The caller keeps it alive.
void SetPasswordPrompt(PasswordPrompt* prompt);

// Ends the session `context` (closing its book) without shutting the engine
// down, so a caller that is not the last one frees what its session holds.
// kDone, or kNoSession. The caller still owns the session's record buffer.
int EndSession(int32_t context);

// The book's change counter: it grows by one with every write (records,
// tables, card marks, password; a batch counts once), so a changed file can
// be told from an unchanged one. kDone, or an error code when the file
// cannot be read. A book open in a session is asked through that session.
int ReadChangeCount(const char* path, int64_t& count);

// The mark of the undo book at path, read without opening it in a session.
// kDone, kNotABook for any file that is no undo book, or an error code when
// the file cannot be read.
int ReadUndoMark(const char* path, UndoMark& mark);

// A number passed as the buffer value (ops kOpGotoRecord, kOpSetGroupMember).
inline void* KordexValue(intptr_t value) { return reinterpret_cast<void*>(value); }

}  // namespace kordex

// The engine's one entry point.
int KordexEntry(int32_t* context, AddrRec** record, int op, int32_t param, void* buffer);
