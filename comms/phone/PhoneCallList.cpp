#include "comms/phone/PhoneCallList.h"

#include <wx/defs.h>

#include <filesystem>

#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "core/store/ABAddressDatabase.h"
#include "kordex/Kordex32.h"
#include "kordex/KordexVerdict.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kFolderSize = 4096;

}  // namespace

CPhoneCallList::CPhoneCallList(CallEditor& editor) : editor_(editor) {}

CPhoneCallList::~CPhoneCallList() {
  RemoveAll();
  if (db_) db_->CloseFile();
}

std::string CPhoneCallList::GetFilePath() {
  char folder[kFolderSize] = "";
  theUtility.GetProgramDir(folder, sizeof folder);
  return std::string(folder) + kFileName;
}

std::unique_ptr<CABDatabase> CPhoneCallList::MakeDatabase() { return std::make_unique<CABAddressDatabase>(); }

bool CPhoneCallList::Open(const std::string& path) {
  path_ = path;
  db_ = MakeDatabase();
  std::error_code error;
  const bool exists = std::filesystem::exists(path, error);
  foreignBook_ = false;
  if (!db_->StartSession(false) || !(exists ? db_->OpenFile(path, "") : db_->CreateFile(path)) || !LoadAll()) {
    openResult_ = db_->GetLastResult();
    RemoveAll();
    db_->CloseFile();
    db_.reset();
    return false;
  }
  // Only this program opens the log: its commits go through a write-ahead
  // log, one sync each. A log that cannot switch commits as before.
  db_->UseWriteAheadLog();
  openResult_ = kordex::kDone;
  open_ = true;
  return true;
}

CStoreOpener::Verdict CPhoneCallList::LastOpenVerdict() const {
  if (foreignBook_) return CStoreOpener::Verdict::kOtherKind;
  return KordexVerdict::Of(openResult_);
}

std::unique_ptr<CPhoneCall> CPhoneCallList::NewCall() const {
  auto call = std::make_unique<CPhoneCall>();
  call->SetDatabase(db_.get());
  return call;
}

// The calls from the book's last record backwards, each put in its place.
// A book with an address that is no call (an address book saved under the
// log's name) is not read as a call log: it is refused as no log at all.
bool CPhoneCallList::LoadAll() {
  AddrRecBuffer buffer;
  bool foreign = false;
  const bool read = db_->ForEachRecord(0, true, &buffer.rec, [this, &foreign](const AddrRec& rec) {
    foreign = rec.kind == kAddressRecordKind && !CPhoneCall::IsCallRecord(rec);
    auto call = NewCall();
    if (!foreign && call->FromRecord(rec)) InsertSorted(std::move(call));
    return !foreign;
  });
  if (foreign) foreignBook_ = true;
  return read && !foreign;
}

int CPhoneCallList::InsertSorted(std::unique_ptr<CPhoneCall> call) {
  size_t at = 0;
  while (at < calls_.size() && !calls_[at]->BelongsAfter(*call)) ++at;
  calls_.insert(calls_.begin() + static_cast<std::ptrdiff_t>(at), std::move(call));
  return static_cast<int>(at);
}

const CPhoneCall* CPhoneCallList::GetAt(int index) const { return IsIndex(index) ? calls_[index].get() : nullptr; }

bool CPhoneCallList::RefuseChange() const {
  if (!IsReadOnly()) return false;
  StoreFileNotice::TellReadOnlyAgain(path_, readOnly_, kFileTexts);
  return true;
}

void CPhoneCallList::TellNotWritten() const {
  const StoreFinding trouble = StoreFindings::Examine(path_);
  if (StoreFindings::IsReadOnly(trouble))
    StoreFileNotice::TellReadOnlyAgain(path_, trouble, kFileTexts);
  else
    theUtility.MessageBoxFailed();
}

// The call is written when Enter Call is confirmed; a write that failed
// leaves the dialog open with what was typed.
int CPhoneCallList::Add(const CallLogRow& texts, bool moveDown, bool clockRunning, const std::string& extension) {
  if (!open_ || RefuseChange()) return -1;
  if (db_->GetRecordCount() >= kMaxCalls) {
    theUtility.MessageBoxId(kMsgCallLogFull, wxOK | wxICON_EXCLAMATION, kMsgCallLogFull);
    return -1;
  }
  auto call = NewCall();
  call->Set(texts);
  CallEditRequest request{moveDown, clockRunning, extension, false, [this, &call](const CallLogRow& typed) {
                            call->Set(typed);
                            if (call->Save()) return true;
                            TellNotWritten();
                            return false;
                          }};
  if (!editor_.EditCall(*call, request)) return -1;
  return InsertSorted(std::move(call));
}

// The edited texts replace the call's own in its record, in one write; only
// when that worked does the call take them and its new place. A write that
// failed leaves Enter Call open with what was typed.
int CPhoneCallList::EditAt(int index, bool moveDown, bool clockRunning, const std::string& extension) {
  if (!IsIndex(index) || RefuseChange()) return -1;
  CPhoneCall& call = *calls_[index];
  CPhoneCall edited;
  edited.Copy(call);
  CallEditRequest request{moveDown, clockRunning, extension, true, [this, &call](const CallLogRow& typed) {
                            const CallLogRow before = call.GetTexts();
                            call.Set(typed);
                            if (call.Save()) return true;
                            call.Set(before);
                            TellNotWritten();
                            return false;
                          }};
  if (!editor_.EditCall(edited, request)) return -1;
  std::unique_ptr<CPhoneCall> moved = std::move(calls_[index]);
  calls_.erase(calls_.begin() + index);
  return InsertSorted(std::move(moved));
}

bool CPhoneCallList::SetNotesAt(int index, const std::string& notes) {
  if (!IsIndex(index) || RefuseChange()) return false;
  CPhoneCall& call = *calls_[index];
  const std::string before = call.GetNotes();
  call.SetNotes(notes);
  if (call.Save()) return true;
  call.SetNotes(before);
  TellNotWritten();
  return false;
}

bool CPhoneCallList::DeleteAt(int index) {
  if (!IsIndex(index) || RefuseChange()) return false;
  if (!db_->GotoRecord(calls_[index]->GetRecordId()) || !db_->DeleteRecord()) {
    TellNotWritten();
    return false;
  }
  calls_.erase(calls_.begin() + index);
  return true;
}

int CPhoneCallList::Find(const std::string& first, const std::string& last, int start, bool forward,
                         bool wholeWords, bool matchCase) const {
  const int step = forward ? 1 : -1;
  for (int index = start; IsIndex(index); index += step)
    if (calls_[index]->Matches(first, last, wholeWords, matchCase)) return index;
  return -1;
}

void CPhoneCallList::RemoveAll() { calls_.clear(); }
