/*
 * Routes address-book operations through one process-wide engine to the session that the caller's
 * context names. KordexEntry hands each operation to Call, which answers a few itself, looks up
 * the session for the others and passes them to CallSession, where the untyped buffer gets the
 * type that the operation implies. A session must therefore be started before KordexEntry can open
 * a book or ask about one. The free functions at the end use the same engine under the same lock,
 * and two of them read a file by its path with no session needed.
 */
#include "kordex/Kordex32.h"

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>

#include "kordex/KordexResults.h"
#include "kordex/KordexSession.h"

using namespace kordex;

namespace {

// The filter of the program's file dialogs (the caller appends "All Files").
constexpr const char* kFileFilter = "Address Books (*.AB2)|*.AB2;*.ab2|";

// The number is the pointer itself, so nothing is dereferenced: KordexValue(42) comes back as 42.
// Only the low 32 bits are kept.
int32_t ValueOf(void* buffer) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(buffer)); }

// The engine: its sessions, keyed by the callers' contexts, and the password
// prompt. Calls are serialised; the lock may be taken again by a call made
// while the prompt's window is up (or by a kOpForEach visitor).
//
// Each question about a book's file (is it protected, what is its change
// count) is answered by the session that has the book open when there is
// one. Otherwise the book opened to answer kOpIsProtected is kept for the
// very next call only: when that opens the same book, it takes the book as
// it is, so the file is opened and checked once per open.
class Engine {
 public:
  static Engine& Instance() {
    static Engine engine;
    return engine;
  }

  int Call(int32_t* context, AddrRec** record, int op, int32_t param, void* buffer) {
    std::lock_guard lock(mutex_);
    // Taking the kept book into a local limits its life to this call: unless an open takes it
    // over, it is closed on return, whatever the operation was. IsProtected may fill probed_ again
    // for the call after.
    std::unique_ptr<KordexBook> probed = std::move(probed_);
    switch (op) {
      case kOpStartup:
        return kDone;
      case kOpShutdown:
        sessions_.clear();
        probed_.reset();
        return kDone;
      case kOpErrorText:
        return ErrorText(param, static_cast<char*>(buffer));
      case kOpFileFilter:
        return FileFilter(param, static_cast<char*>(buffer));
      case kOpStartSession:
        return StartSession(context, record);
      default:
        break;
    }
    // A null context and an unknown one both end as kNoSession.
    const auto found = context ? sessions_.find(*context) : sessions_.end();
    if (found == sessions_.end()) return kNoSession;
    return CallSession(found->second, record ? *record : nullptr, op, param, buffer, probed);
  }

  // Without a session on the book, a read-only one is opened for this answer and closed on return,
  // so asking never upgrades a file of an earlier format.
  int ChangeCount(const char* path, int64_t& count) {
    std::lock_guard lock(mutex_);
    if (KordexBook* open = OpenBookAt(path)) return open->ChangeCount(count);
    std::unique_ptr<KordexBook> book;
    const int result = KordexBook::Open(path, true, book);
    return result == kDone ? book->ChangeCount(count) : result;
  }

  // Unlike ChangeCount, this does not look among the open sessions but opens the file itself each
  // time. Asking for kUndoBook makes the format check refuse an address book.
  int UndoMarkOf(const char* path, UndoMark& mark) {
    std::lock_guard lock(mutex_);
    std::unique_ptr<KordexBook> book;
    const int result = KordexBook::Open(path, true, book, KordexBook::Kind::kUndoBook);
    return result == kDone ? book->ReadUndoMark(mark) : result;
  }

  int EndSession(int32_t context) {
    std::lock_guard lock(mutex_);
    probed_.reset();
    return sessions_.erase(context) ? kDone : kNoSession;
  }

  // Taking the lock makes a change from another thread wait for the call in progress, which may
  // still be using the old prompt.
  void SetPrompt(PasswordPrompt* prompt) {
    std::lock_guard lock(mutex_);
    prompt_ = prompt;
  }

 private:
  int StartSession(int32_t* context, AddrRec** record) {
    if (!context || !record) return kBadArgument;
    // Handles are counted up from 1, so a context of 0 never matches a session; one that still
    // names a live session is refused before anything is allocated.
    if (sessions_.count(*context)) return kSessionStarted;
    auto rec = std::make_unique<AddrRec>();
    rec->ext = new AddrRecExt();
    KordexSession::Blank(rec.get());
    *context = ++lastContext_;
    sessions_.try_emplace(*context);
    *record = rec.release();
    return kDone;
  }

  // The book some session has open at path; null when none has.
  KordexBook* OpenBookAt(const char* path) {
    // Sessions without a book are passed over.
    for (auto& [context, session] : sessions_)
      if (KordexBook* book = session.Book(); book && book->IsAt(path)) return book;
    return nullptr;
  }

  int IsProtected(const char* path) {
    if (!path) return kBadArgument;
    bool isProtected = false;
    if (KordexBook* open = OpenBookAt(path)) {
      const int result = open->IsProtected(isProtected);
      return result == kDone ? (isProtected ? 1 : 0) : result;
    }
    std::unique_ptr<KordexBook> book;
    // Opened for writing, because the next call may take this book over as its own. A book in an
    // earlier format that can be written is therefore upgraded by the question alone.
    int result = KordexBook::Open(path, false, book);
    if (result == kDone) result = book->IsProtected(isProtected);
    if (result != kDone) return result;
    probed_ = std::move(book);
    return isProtected ? 1 : 0;
  }

  int CallSession(KordexSession& session, AddrRec* rec, int op, int32_t param, void* buffer,
                  std::unique_ptr<KordexBook>& probed) {
    using Move = KordexBook::Move;
    using Table = KordexBook::Table;
    // Both names view the same buffer; only the one that fits the operation may be used.
    const auto path = static_cast<const char*>(buffer);
    const auto marks = static_cast<CardMarksRec*>(buffer);
    // Next and previous get the remembered index as a 16-bit number.
    const int index = static_cast<int16_t>(param);
    switch (op) {
      // The answer does not depend on the session, yet a valid context is needed to get here.
      case kOpIsProtected:
        return IsProtected(path);
      case kOpCreateFile:
        return KordexSession::Create(path);
      case kOpOpenCreated:
        return session.OpenCreated(path);
      case kOpCloseFile:
        return session.Close(path);
      case kOpOpenFile:
      case kOpOpenWithPassword:
        return session.Open(static_cast<OpenRequest*>(buffer), op == kOpOpenWithPassword, prompt_, probed);
      case kOpChangePassword:
        return session.ChangePassword(static_cast<char*>(buffer), prompt_);
      case kOpAddRecord:
        return session.Add(rec);
      case kOpUpdateRecord:
        return session.Update(rec);
      case kOpDeleteRecord:
        return session.Delete(rec);
      case kOpBlankRecord:
        return KordexSession::Blank(rec);
      case kOpFirst:
        return session.Walk(param, Move::kFirst, rec);
      case kOpLast:
        return session.Walk(param, Move::kLast, rec);
      case kOpNext:
        return session.Walk(index, Move::kNext, rec);
      case kOpPrev:
        return session.Walk(index, Move::kPrev, rec);
      case kOpGotoRecord:
        return session.Goto(ValueOf(buffer), rec);
      case kOpIsGroupMember:
        return KordexSession::IsMember(rec, param);
      case kOpSetGroupMember:
        return KordexSession::SetMember(rec, param, ValueOf(buffer));
      case kOpReadGroups:
        return session.ReadTable(Table::kGroups, buffer, sizeof(GroupNameTable));
      case kOpWriteGroups:
        return session.WriteTable(Table::kGroups, buffer, sizeof(GroupNameTable));
      case kOpRecordCount:
        return session.Count();
      case kOpReadCardLists:
        return session.ReadTable(Table::kCardLists, buffer, sizeof(CardListTable));
      case kOpWriteCardLists:
        return session.WriteTable(Table::kCardLists, buffer, sizeof(CardListTable));
      case kOpLoadCardMarks:
        return session.LoadMarks(param, marks);
      case kOpUpdateCardMarks:
        return session.UpdateMarks(marks);
      case kOpInsertCardMarks:
        return session.InsertMarks(rec, marks);
      case kOpClearCardList:
        return session.ClearCardList(param, marks);
      case kOpBlankCardMarks:
        return KordexSession::BlankMarks(marks);
      case kOpForEach:
        return session.ForEach(static_cast<const ForEachRequest*>(buffer), rec);
      case kOpBeginBatch:
        // The batch and read operations share one session method, which is given the book method
        // to run.
        return session.Batch(&KordexBook::BeginBatch);
      case kOpCommitBatch:
        return session.Batch(&KordexBook::CommitBatch);
      case kOpCancelBatch:
        return session.Batch(&KordexBook::CancelBatch);
      case kOpBeginRead:
        return session.Batch(&KordexBook::BeginRead);
      case kOpEndRead:
        return session.Batch(&KordexBook::EndRead);
      case kOpWriteAheadLog:
        return session.Batch(&KordexBook::UseWriteAheadLog);
      case kOpCreateUndoBook:
        return KordexSession::CreateUndo(path);
      case kOpOpenUndoBook:
        return session.OpenUndo(path);
      case kOpReadUndoMark:
        return session.ReadUndoMark(static_cast<UndoMark*>(buffer));
      case kOpJoinUndo:
        return session.JoinUndo(static_cast<const UndoJoin*>(buffer));
      default:
        return kUnknownOp;
    }
  }

  static int ErrorText(int result, char* buffer) {
    if (!buffer) return kBadArgument;
    // A longer text is cut to kErrorTextSize - 1 characters and still ends in a zero byte.
    std::snprintf(buffer, kErrorTextSize, "%s", KordexResultText(result));
    return kDone;
  }

  static int FileFilter(int size, char* buffer) {
    // The size is checked for being positive before the cast, since a negative one would turn into
    // a huge unsigned number and pass. The filter has 34 characters, so 35 bytes are the least
    // that will do: the comparison with >= keeps room for the closing zero.
    if (!buffer || size <= 0 || std::strlen(kFileFilter) >= static_cast<size_t>(size)) return kBufferTooSmall;
    std::strcpy(buffer, kFileFilter);
    return kDone;
  }

  std::recursive_mutex mutex_;
  // A map keeps its elements in place, so the session that CallSession is working on stays valid
  // when a nested call starts another. A nested call must not end that session.
  std::map<int32_t, KordexSession> sessions_;
  // Not set back at shutdown, so a handle from before it does not match a session started later.
  int32_t lastContext_ = 0;
  PasswordPrompt* prompt_ = nullptr;
  // Set only by IsProtected. ChangeCount, UndoMarkOf and SetPrompt leave it alone; Call and
  // EndSession drop it.
  std::unique_ptr<KordexBook> probed_;
};

}  // namespace

namespace kordex {

void SetPasswordPrompt(PasswordPrompt* prompt) { Engine::Instance().SetPrompt(prompt); }

int EndSession(int32_t context) { return Engine::Instance().EndSession(context); }

int ReadChangeCount(const char* path, int64_t& count) {
  // Checked here because Open takes a std::string, which must not be built from a null pointer.
  if (!path) return kBadArgument;
  try {
    return Engine::Instance().ChangeCount(path, count);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

int ReadUndoMark(const char* path, UndoMark& mark) {
  if (!path) return kBadArgument;
  try {
    return Engine::Instance().UndoMarkOf(path, mark);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

}  // namespace kordex

int KordexEntry(int32_t* context, AddrRec** record, int op, int32_t param, void* buffer) {
  // Only running out of memory becomes a result code; any other exception, such as one from a
  // caller's visitor, is not caught here. The lock is released either way.
  try {
    return Engine::Instance().Call(context, record, op, param, buffer);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}
