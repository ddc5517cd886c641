/*
 * Keeps the program's call log open and enters calls in it, either from given texts or from an
 * address record. Open runs the list through the store opener and sets open_ and readOnly_ from
 * the outcome; the methods that use the calls test open_ first and give nothing while it is false.
 * Logging a call or showing the log ends in UpdateViews, so open books redraw with the new calls.
 * While the object lives it is also the installed row source for the report.
 */
#include "comms/phone/PhoneLog.h"

#include <wx/defs.h>

#include "comms/phone/DialPhones.h"
#include "comms/phone/RecordText.h"
#include "core/record/AddrRec.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/OpenBooks.h"
#include "core/services/StoreFileNotice.h"
#include "resources/StringIds.h"

namespace {

// The longest name of a call logged for an address.
constexpr size_t kNameSize = 80;
constexpr StoreFileTexts kLogTexts = CPhoneCallList::kFileTexts;

// The telephone a logged call takes: the dial choice's, where no choice
// means the work phone, or the home phone when the work phone has neither a
// number nor an extension.
int LoggedPhone(const AddrRec& record) {
  // An address with no dial choice and an empty work phone logs the home phone, even if that is
  // empty too.
  if (record.phoneToDial != DialPhones::kNone) return record.phoneToDial;
  return DialPhones::NumberWithExtension(record, DialPhones::kWork).empty() ? DialPhones::kHome : DialPhones::kWork;
}

}  // namespace

CPhoneLog::CPhoneLog(CallLogWindows& windows)
    : windows_(windows), previousSource_(CallLogRowSource::Install(this)), list_(windows) {}

CPhoneLog::~CPhoneLog() {
  // The former source is put back only while this log is still the installed one; otherwise a
  // source installed later would be thrown out.
  if (CallLogRowSource::Installed() == this) CallLogRowSource::Install(previousSource_);
}

bool CPhoneLog::Open() { return Open(CPhoneCallList::GetFilePath()); }

bool CPhoneLog::Open(const std::string& path) {
  // Both ways of opening load the same list_; the first also says what kind of trouble was found,
  // the second only whether it worked.
  const CStoreOpener::Store store{[this](const std::string& at, bool) { return OpenFound(at); },
                                  [this](const std::string& at) { return list_.Open(at); },
                                  {},
                                  {StoreMarks::kAddressBook}};
  const CStoreOpener::Outcome outcome = CStoreOpener::Open(path, store);
  open_ = outcome.open;
  readOnly_ = open_ && StoreFindings::IsReadOnly(outcome.found);
  // The list refuses changes by itself, so it has to be told of the trouble and not just this
  // class.
  if (readOnly_) list_.SetReadOnly(outcome.found);
  StoreFileNotice::Tell(path, outcome, kLogTexts);
  // A fresh log that could not be started is told of as well.
  if (!open_ && (outcome.found == StoreFinding::kMissing || !outcome.keptAs.empty())) TellNotOpened(path);
  return open_;
}

CStoreOpener::Verdict CPhoneLog::OpenFound(const std::string& path) {
  // The verdict describes the latest Open, so it is read only after that has failed.
  return list_.Open(path) ? CStoreOpener::Verdict::kSound : list_.LastOpenVerdict();
}

bool CPhoneLog::TellNotOpened(const std::string& path) {
  theUtility.MessageBoxText(StoreFileNotice::Filled(kMsgCallLogNotOpened, {path}), wxOK | wxICON_EXCLAMATION,
                            kHelpNoContext);
  return false;
}

// A log that cannot be written refuses the call before Enter Call opens.
void CPhoneLog::LogCall(const CallLogRow& texts, const std::string& extension) {
  if (!open_) return;
  // The arguments mean no move down and a running clock. The returned index is not used: the views
  // are refreshed even when no call was saved.
  list_.Add(texts, false, true, extension);
  UpdateViews();
}

void CPhoneLog::LogCallForAddress(const AddrRec* record) {
  if (!open_) return;
  CallLogRow texts;
  std::string extension;
  // Without a record the texts stay empty and Enter Call opens blank.
  if (record) CallForAddress(*record, texts, extension);
  LogCall(texts, extension);
}

void CPhoneLog::CallForAddress(const AddrRec& record, CallLogRow& texts, std::string& extension) {
  // Chosen once, so that number and extension come from the same telephone.
  const int phone = LoggedPhone(record);
  texts.number = DialPhones::NumberWithExtension(record, phone);
  extension = DialPhones::Extension(record, phone);
  char name[kNameSize] = "";
  CABUtility::FormatOwnName(&record, false, name, sizeof name);
  texts.name = name;
  // Each fallback is tried only while the name is still empty: organisation first, then job title.
  if (texts.name.empty()) texts.name = FieldString(record.organization);
  if (texts.name.empty()) texts.name = FieldString(record.jobTitle);
}

void CPhoneLog::ShowCallLog(const std::string& first, const std::string& last) {
  if (!open_) return;
  // The dialog gets the list itself and can change it, which is why the views are updated
  // afterwards.
  windows_.ShowCallLog(list_, first, last);
  UpdateViews();
}

bool CPhoneLog::FindCall(const std::string& first, const std::string& last) const {
  // Searches forward from the first call; index 0 is a match and -1 is none, hence the comparison
  // with zero.
  return open_ && list_.Find(first, last, 0, true, true, false) >= 0;
}

const CPhoneCall* CPhoneLog::GetCallAt(int index) const { return open_ ? list_.GetAt(index) : nullptr; }

bool CPhoneLog::GetCallAt(int index, CallLogRow& call) const {
  const CPhoneCall* found = GetCallAt(index);
  // On false the caller's row is left untouched.
  if (!found) return false;
  call = found->GetTexts();
  return true;
}

void CPhoneLog::UpdateViews() {
  // With no open books installed there is nothing to refresh.
  if (OpenBooks* books = OpenBooks::Installed()) books->UpdateAllBooks(kHintRecordChanged);
}
