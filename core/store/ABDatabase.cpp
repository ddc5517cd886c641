/*
 * Passes each operation on an address book to the engine through one entry point and keeps the
 * object's own state in step with the answers. The stage gates the work: StartSession must come
 * first, then an open, and record calls return false until a book is open. Call stores the
 * engine's result for the error and busy queries, while CallEngine leaves the stored result alone.
 * Record operations work on the session's current record or on a caller's buffer, and edits
 * through a buffer are carried over to the current record where the ids match. While a batch is
 * open, a local record count stands in for asking the engine.
 */
#include "core/store/ABDatabase.h"

#include <wx/defs.h>

#include <cassert>
#include <cstring>
#include <new>

#include "core/services/ABUtility.h"
#include "core/store/BookEditNotice.h"
#include "kordex/Kordex32.h"
#include "kordex/SecretWipe.h"

using namespace kordex;

CABDatabase::CABDatabase() = default;

CABDatabase::~CABDatabase() {
  WipeSecret(m_password);
  // This object still counts itself here, because its m_counted member is destroyed only after
  // this body has run.
  if (IsLastInstance()) {
    const int result = CallEngine(kOpShutdown);
    if (result != kDone) {
      char text[kErrorTextSize] = {};
      CallEngine(kOpErrorText, result, text);
      theUtility.MessageBoxText(text, wxOK, -1);
    }
  } else if (m_stage != Stage::kNoSession) {
    // The engine goes on for the other instances; this object's session
    // ends with it.
    EndSession(m_context);
  }
  // The current record is the object's only once the session has given it.
  if (m_stage != Stage::kNoSession) {
    // The extension goes first, since its pointer lives in the record deleted next.
    delete m_pCurrent->ext;
    delete m_pCurrent;
  }
  // These three stay null when the session was started without tables, and deleting null does
  // nothing.
  delete m_pGroups;
  delete m_pCardLists;
  delete m_pMarks;
}

// The engine gets the address of a local pointer, so if it exchanges the pointer, m_pCurrent is
// not affected. StartSession needs exactly that exchange and therefore calls KordexEntry itself.
// Some operations write into buffer despite its const type (error text, new password), so callers
// must pass writable memory for those.
int CABDatabase::CallEngine(int op, int32_t param, const void* buffer, AddrRec* rec) {
  AddrRec* target = rec ? rec : m_pCurrent;
  return KordexEntry(&m_context, &target, op, param, const_cast<void*>(buffer));
}

int CABDatabase::Call(int op, int32_t param, const void* buffer, AddrRec* rec) {
  // Counted before the call, so a read that fails counts too, while a GotoRecord answered from the
  // current record does not.
  if (op == kOpGotoRecord) ++m_recordReads;
  m_lastResult = CallEngine(op, param, buffer, rec);
  return m_lastResult;
}

bool CABDatabase::IsBusy() const { return m_lastResult == kordex::kBusy; }

// The same test serves both ends of the engine's life: the object counts itself, so being alone
// means first when starting and last when being destroyed.
bool CABDatabase::IsFirstInstance() const { return CABInstanceCount::IsOnlyInstance(); }

bool CABDatabase::IsLastInstance() const { return CABInstanceCount::IsOnlyInstance(); }

void CABDatabase::MoveTo(Stage next) {
  // With NDEBUG the assert disappears, leaving this variable unused and the stage set without a
  // check.
  [[maybe_unused]] const bool allowed = (m_stage == Stage::kNoSession && next == Stage::kSession) ||
                                        (m_stage == Stage::kSession && next == Stage::kOpen) ||
                                        (m_stage == Stage::kOpen && next == Stage::kSession);
  assert(allowed && "CABDatabase: no such life-cycle step");
  m_stage = next;
}

// ---- Session and files -------------------------------------------------------

bool CABDatabase::StartSession(bool withTables) {
  if (m_stage != Stage::kNoSession) return false;
  if (withTables) {
    m_pGroups = new (std::nothrow) GroupNameTable();
    m_pCardLists = new (std::nothrow) CardListTable();
    m_pMarks = new (std::nothrow) CardMarksRec();
    if (!m_pGroups || !m_pCardLists || !m_pMarks) return false;
    m_pMarks->id = -1;
  }
  // Startup runs only when no other counted object is alive; later objects use the engine that is
  // already running.
  if (IsFirstInstance() && Call(kOpStartup) != kDone) return false;
  // The engine puts the session's record buffer into the current record.
  m_lastResult = KordexEntry(&m_context, &m_pCurrent, kOpStartSession, 0, nullptr);
  if (m_lastResult != kDone) return false;
  MoveTo(Stage::kSession);
  return true;
}

bool CABDatabase::CreateFile(const std::string& path) {
  if (!CanOpenFile()) return false;
  m_path = path;
  WipeSecret(m_password);
  // The open is skipped when the creation fails, so the last result tells of whichever step ran
  // last.
  if (Call(kOpCreateFile, 0, path.c_str()) == kDone) Call(kOpOpenCreated, 0, path.c_str());
  if (m_lastResult != kDone) return false;
  // The stage must be kOpen before the groups are read, because CloseFile below does nothing in
  // any other stage.
  MoveTo(Stage::kOpen);
  if (m_pGroups && !LoadGroups()) {
    CloseFile();
    return false;
  }
  return true;
}

bool CABDatabase::OpenFile(const std::string& path, const std::string& password) {
  if (!CanOpenFile()) return false;
  // This has to come before the open, during which the engine may ask for the password.
  if (Call(kOpIsProtected, 0, path.c_str()) == 1) theUtility.CloseSplashFirst();
  return OpenWith(password.empty() ? kOpOpenFile : kOpOpenWithPassword, path, password);
}

// With a password given (here none), the engine checks it instead of asking.
bool CABDatabase::OpenFileUnprompted(const std::string& path) {
  return CanOpenFile() && OpenWith(kOpOpenWithPassword, path, std::string());
}

bool CABDatabase::OpenWith(int op, const std::string& path, const std::string& password) {
  m_path = path;
  // Path and password travel apart, so any path character is allowed. A
  // password that does not fit is passed unterminated for the engine to refuse.
  OpenRequest request;
  request.path = path.c_str();
  password.copy(request.password, sizeof request.password);
  Call(op, 0, &request);
  // The password is taken from the request rather than from the argument, so one the engine puts
  // there is kept as well. strnlen bounds the read in case the array is full and has no
  // terminator.
  if (m_lastResult == kDone) m_password.assign(request.password, strnlen(request.password, kMaxPasswordLength));
  WipeSecret(request.password, sizeof request.password);
  if (m_lastResult != kDone) return false;
  MoveTo(Stage::kOpen);
  if ((m_pGroups && !LoadGroups()) || (m_pCardLists && !LoadCardLists())) {
    CloseFile();
    return false;
  }
  return true;
}

bool CABDatabase::OpenUndoFile(const std::string& path, bool create) {
  if (!CanOpenFile()) return false;
  m_path = path;
  if (create && Call(kOpCreateUndoBook, 0, path.c_str()) != kDone) return false;
  if (Call(kOpOpenUndoBook, 0, path.c_str()) != kDone) return false;
  MoveTo(Stage::kOpen);
  return true;
}

bool CABDatabase::CloseFile() {
  if (!CanUseFile() || m_path.empty()) return false;
  if (Call(kOpCloseFile, 0, m_path.c_str()) != kDone) return false;
  m_batchCount = -1;  // the engine dropped an open batch
  MoveTo(Stage::kSession);
  // The path is cleared only after the engine has closed the file: the call above needs it, and a
  // failed close leaves path, password and stage as they were.
  m_path.clear();
  WipeSecret(m_password);
  return true;
}

bool CABDatabase::ChangePassword() {
  char buffer[kPasswordBufferSize] = {};
  const bool changed = Call(kOpChangePassword, 0, buffer) == kDone;
  if (changed) {
    // Wiped before the assignment, which may move the string to new storage and leave the old
    // characters behind.
    WipeSecret(m_password);
    m_password.assign(buffer, strnlen(buffer, kMaxPasswordLength));
  }
  WipeSecret(buffer, sizeof buffer);
  return changed;
}

// ---- Records -------------------------------------------------------------------

bool CABDatabase::BlankRecord() {
  if (!CanUseFile()) return false;
  Call(kOpBlankRecord);
  if (m_pMarks) Call(kOpBlankCardMarks, 0, m_pMarks);
  return true;
}

bool CABDatabase::UpdateRecord() { return UpdateRecordFrom(m_pCurrent); }

bool CABDatabase::UpdateRecordFrom(AddrRec* rec) {
  if (!CanUseFile() || !rec) return false;
  if (Call(kOpUpdateRecord, 0, nullptr, rec) != kDone) return false;
  // GotoRecord returns at once when the id is already current, so without this copy it would go on
  // showing the text from before the update.
  if (rec != m_pCurrent && m_pCurrent->id == rec->id) CopyRecord(m_pCurrent, rec);
  if (m_pMarks) BlankCardMarks();
  return true;
}

bool CABDatabase::AddRecord() { return AddRecordFrom(m_pCurrent); }

bool CABDatabase::AddRecordFrom(AddrRec* rec) {
  if (!CanUseFile() || !rec) return false;
  const int count = InBatch() ? m_batchCount : Call(kOpRecordCount);
  // A book with kMaxBookRecords - 1 records takes one more and is then full; a negative count
  // means the count failed, and nothing is added.
  if (count < 0 || count > kMaxBookRecords - 1) return false;
  rec->cardMarksId = -1;
  if (Call(kOpAddRecord, 0, nullptr, rec) != kDone) return false;
  if (InBatch()) ++m_batchCount;
  return true;
}

bool CABDatabase::DeleteRecord() { return DeleteRecordFrom(m_pCurrent); }

bool CABDatabase::DeleteRecordFrom(AddrRec* rec) {
  if (!CanUseFile() || !rec || Call(kOpDeleteRecord, 0, nullptr, rec) != kDone) return false;
  // When rec is the current record itself, this changes the caller's rec->id too, so a caller that
  // needs the id must save it first.
  if (m_pCurrent->id == rec->id) m_pCurrent->id = kStaleRecordId;
  if (InBatch()) --m_batchCount;
  return true;
}

bool CABDatabase::ForEachRecord(int index, bool backward, AddrRec* rec,
                                const std::function<bool(const AddrRec&)>& visit) {
  if (!CanUseFile()) return false;
  // The index travels in the request and m_rememberedIndex is not changed, unlike in FirstIn and
  // LastIn.
  ForEachRequest request;
  request.index = index;
  request.backward = backward;
  request.visit = visit;
  return Call(kOpForEach, 0, &request, rec) == kDone;
}

// ---- Batches -------------------------------------------------------------------

bool CABDatabase::BeginBatch() {
  if (!CanUseFile() || InBatch()) return false;
  // Counted before the batch begins, so a failed count leaves no batch open.
  const int count = Call(kOpRecordCount);
  if (count < 0) return false;
  if (Call(kOpBeginBatch) != kDone) return false;
  CBookEditNotice::BatchDropped(*this);
  // This is what makes InBatch true; an empty book gives 0, which still counts as an open batch.
  m_batchCount = count;
  return true;
}

bool CABDatabase::CommitBatch() {
  if (!CanUseFile() || !InBatch()) return false;
  // Reset before the engine answers, so the object is out of the batch whether or not the commit
  // succeeds, and the notices below already see InBatch as false.
  m_batchCount = -1;
  const bool committed = Call(kOpCommitBatch) == kDone;
  if (committed)
    CBookEditNotice::BatchCommitted(*this);
  else
    CBookEditNotice::BatchDropped(*this);
  return committed;
}

bool CABDatabase::CancelBatch() {
  if (!CanUseFile() || !InBatch()) return false;
  m_batchCount = -1;
  CBookEditNotice::BatchDropped(*this);
  return Call(kOpCancelBatch) == kDone;
}

bool CABDatabase::JoinUndo(const UndoJoin& join) {
  return CanUseFile() && InBatch() && Call(kOpJoinUndo, 0, &join) == kDone;
}

// Uses CallEngine, as EndRead does, so the result of an operation inside the run of reads is still
// there for GetErrorText afterwards.
bool CABDatabase::BeginRead() { return CanUseFile() && CallEngine(kOpBeginRead) == kDone; }

bool CABDatabase::EndRead() { return CanUseFile() && CallEngine(kOpEndRead) == kDone; }

bool CABDatabase::UseWriteAheadLog() { return CanUseFile() && Call(kOpWriteAheadLog) == kDone; }

bool CABDatabase::GotoRecord(int32_t id) {
  if (!CanUseFile()) return false;
  // Nothing is read here: the buffer stays as it is, unsaved changes included, and the last result
  // is not touched.
  if (m_pCurrent->id == id) return true;
  return Call(kOpGotoRecord, 0, KordexValue(id)) == kDone;
}

// Unlike GotoRecord this reads the book each time, even for the current id. A null rec means the
// current record.
bool CABDatabase::LoadRecordInto(int32_t id, AddrRec* rec) {
  return CanUseFile() && Call(kOpGotoRecord, 0, KordexValue(id), rec) == kDone;
}

bool CABDatabase::FirstIn(int index, AddrRec* rec) {
  if (!CanUseFile() || Call(kOpFirst, index, nullptr, rec) != kDone) return false;
  // Set only on success, so a failed First or Last leaves Next and Prev on the index used before.
  m_rememberedIndex = index;
  return true;
}

bool CABDatabase::First(int index) { return FirstIn(index, m_pCurrent); }

bool CABDatabase::LastIn(int index, AddrRec* rec) {
  if (!CanUseFile() || Call(kOpLast, index, nullptr, rec) != kDone) return false;
  m_rememberedIndex = index;
  return true;
}

bool CABDatabase::Last(int index) { return LastIn(index, m_pCurrent); }

bool CABDatabase::NextIn(AddrRec* rec) {
  // After First(2) this steps along index 2; before any First or Last the index passed is -1.
  return CanUseFile() && Call(kOpNext, static_cast<int16_t>(m_rememberedIndex), nullptr, rec) == kDone;
}

bool CABDatabase::Next() { return NextIn(m_pCurrent); }

bool CABDatabase::PrevIn(AddrRec* rec) {
  return CanUseFile() && Call(kOpPrev, static_cast<int16_t>(m_rememberedIndex), nullptr, rec) == kDone;
}

bool CABDatabase::Prev() { return PrevIn(m_pCurrent); }

bool CABDatabase::GotoRemembered(int32_t id) {
  if (!CanUseFile()) return false;
  if (id == 0) {
    // 0 is also the starting value of m_rememberedId, so it means that there is nothing to go back
    // to.
    if (m_rememberedId == 0) return false;
    return m_pCurrent->id == m_rememberedId || GotoRecord(m_rememberedId);
  }
  if (m_pCurrent->id == id) return true;
  if (!GotoRecord(id)) return false;
  // Stored only after the read has succeeded, so a failed jump keeps the former record to return
  // to.
  m_rememberedId = id;
  return true;
}

void CABDatabase::SetRemembered(int32_t id) { m_rememberedId = id; }

int32_t CABDatabase::GetRemembered() const { return m_rememberedId; }

int CABDatabase::GetRecordCount() {
  if (!CanUseFile()) return 0;
  // A batch begun at 500 records gives 502 after three adds and one delete, without a call to the
  // engine. Outside a batch the count also becomes the last result.
  return InBatch() ? m_batchCount : Call(kOpRecordCount);
}

// ---- Texts -----------------------------------------------------------------------

bool CABDatabase::GetFileName(char* buffer, size_t size) const {
  if (!buffer || size == 0) return false;
  buffer[0] = '\0';
  // A path is never cut: one of 10 characters needs a size of at least 11 for its terminator,
  // otherwise the buffer stays empty.
  if (!IsOpen() || m_path.size() >= size) return false;
  std::memcpy(buffer, m_path.c_str(), m_path.size() + 1);
  return true;
}

std::string CABDatabase::LastErrorText() {
  char text[kErrorTextSize] = {};
  GetErrorText(text, sizeof text);
  return text;
}

bool CABDatabase::GetErrorText(char* buffer, size_t size) {
  if (!buffer || size == 0) return false;
  buffer[0] = '\0';
  // The engine is not told the buffer's size, so a buffer smaller than kErrorTextSize must be
  // refused here.
  if (size < static_cast<size_t>(kErrorTextSize)) return false;
  // The text is asked without replacing the result it describes.
  return CallEngine(kOpErrorText, m_lastResult, buffer) == kDone;
}

int CABDatabase::GetLastResult() const { return m_lastResult; }

void CABDatabase::ShowLastError() {
  char text[kErrorTextSize] = {};
  if (GetErrorText(text, sizeof text) && text[0] != '\0')
    theUtility.MessageBoxText(text, wxOK, -1);
  else
    theUtility.MessageBoxFailed();
}

bool CABDatabase::GetFileFilter(char* buffer, size_t size) {
  // Here param carries the buffer's size, and there is no stage check, so it works before a
  // session has started.
  return Call(kOpFileFilter, static_cast<int32_t>(size), buffer) == kDone;
}
