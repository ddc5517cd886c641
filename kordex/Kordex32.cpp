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

int32_t ValueOf(void* buffer) { return static_cast<int32_t>(reinterpret_cast<intptr_t>(buffer)); }

// The engine: its sessions, keyed by the callers' contexts, and the password
// prompt. Calls are serialised; the lock may be taken again by a call made
// while the prompt's window is up.
class Engine {
 public:
  static Engine& Instance() {
    static Engine engine;
    return engine;
  }

  int Call(int32_t* context, AddrRec** record, int op, int32_t param, void* buffer) {
    std::lock_guard lock(mutex_);
    switch (op) {
      case kOpStartup:
        return kDone;
      case kOpShutdown:
        sessions_.clear();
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
    const auto found = context ? sessions_.find(*context) : sessions_.end();
    if (found == sessions_.end()) return kNoSession;
    return CallSession(found->second, record ? *record : nullptr, op, param, buffer);
  }

  int EndSession(int32_t context) {
    std::lock_guard lock(mutex_);
    return sessions_.erase(context) ? kDone : kNoSession;
  }

  void SetPrompt(PasswordPrompt* prompt) {
    std::lock_guard lock(mutex_);
    prompt_ = prompt;
  }

 private:
  int StartSession(int32_t* context, AddrRec** record) {
    if (!context || !record) return kBadArgument;
    if (sessions_.count(*context)) return kSessionStarted;
    auto rec = std::make_unique<AddrRec>();
    rec->ext = new AddrRecExt();
    KordexSession::Blank(rec.get());
    *context = ++lastContext_;
    sessions_.try_emplace(*context);
    *record = rec.release();
    return kDone;
  }

  int CallSession(KordexSession& session, AddrRec* rec, int op, int32_t param, void* buffer) {
    using Move = KordexBook::Move;
    using Table = KordexBook::Table;
    const auto path = static_cast<const char*>(buffer);
    const auto marks = static_cast<CardMarksRec*>(buffer);
    // Next and previous get the remembered index as a 16-bit number.
    const int index = static_cast<int16_t>(param);
    switch (op) {
      case kOpCreateFile:
        return KordexSession::Create(path);
      case kOpOpenCreated:
        return session.OpenCreated(path);
      case kOpCloseFile:
        return session.Close(path);
      case kOpIsProtected:
        return KordexSession::IsProtected(path);
      case kOpOpenFile:
      case kOpOpenWithPassword:
        return session.Open(static_cast<OpenRequest*>(buffer), op == kOpOpenWithPassword, prompt_);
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
      default:
        return kUnknownOp;
    }
  }

  static int ErrorText(int result, char* buffer) {
    if (!buffer) return kBadArgument;
    std::snprintf(buffer, kErrorTextSize, "%s", KordexResultText(result));
    return kDone;
  }

  static int FileFilter(int size, char* buffer) {
    if (!buffer || size <= 0 || std::strlen(kFileFilter) >= static_cast<size_t>(size)) return kBufferTooSmall;
    std::strcpy(buffer, kFileFilter);
    return kDone;
  }

  std::recursive_mutex mutex_;
  std::map<int32_t, KordexSession> sessions_;
  int32_t lastContext_ = 0;
  PasswordPrompt* prompt_ = nullptr;
};

}  // namespace

namespace kordex {

void SetPasswordPrompt(PasswordPrompt* prompt) { Engine::Instance().SetPrompt(prompt); }

int EndSession(int32_t context) { return Engine::Instance().EndSession(context); }

int ReadChangeCount(const char* path, int64_t& count) {
  if (!path) return kBadArgument;
  try {
    std::unique_ptr<KordexBook> book;
    const int result = KordexBook::Open(path, true, book);
    return result == kDone ? book->ChangeCount(count) : result;
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}

}  // namespace kordex

int KordexEntry(int32_t* context, AddrRec** record, int op, int32_t param, void* buffer) {
  try {
    return Engine::Instance().Call(context, record, op, param, buffer);
  } catch (const std::bad_alloc&) {
    return kOutOfMemory;
  }
}
