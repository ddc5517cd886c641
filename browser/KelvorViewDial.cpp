// The view's telephone commands: Dial on the remembered address (the Dial
// dialog on a copy of it, the chosen number dialled and the call entered in
// the call log), the Call Log of that address and Enter Call for it.
#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/record/FieldTable.h"
#include "core/record/UpdateHints.h"
#include "core/services/ABUtility.h"
#include "core/services/PhoneServices.h"
#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"

namespace {

constexpr size_t kLongestFirstText = 79;
constexpr size_t kLongestLastText = 39;

}  // namespace

void CKelvorView::BindPhoneCommands() {
  commands_.SetHandler(kCmdDial, [this] { DialRemembered(); });
  commands_.SetHandler(kCmdPhoneLog, [this] { ShowCallLogForRemembered(); });
  commands_.SetHandler(kCmdEnterCall, [this] { EnterCallForRemembered(); });
}

void CKelvorView::DialRemembered() {
  PhoneServices* phone = PhoneServices::Installed();
  if (!phone) return;
  if (!phone->IsTelephonyAvailable()) {
    phone->ShowDialNotSupported();
    return;
  }
  if (!EndInPlaceEdit() || !Book()) return;
  CABDatabase* db = Book()->GetDatabase();
  const int32_t id = db->GetRemembered();
  if (id == 0) {
    phone->RunCommand(kCmdDial);
    return;
  }
  AddrRecBuffer buffer;
  if (!db->LoadRecordInto(id, &buffer.rec)) {
    theUtility.MessageBoxFailed();
    return;
  }
  PhoneServices::DialChoice choice;
  if (!phone->RunDialDialog(buffer.rec, choice)) {
    std::string prompt;
    theUtility.LoadText(kStrHelpPrompt, prompt);
    SetStatusText(CABUtility::kMessagePane, prompt);
    return;
  }
  // The dialog may have changed the numbers and the dial choices.
  if (!Written(CBookEdits(*db).Update(buffer.rec))) return;
  bool cancelled = false;
  if (phone->Dial(choice.number, cancelled) && choice.logCall && !cancelled) phone->LogCallForAddress(buffer.rec);
}

void CKelvorView::GetCallLogNames(const AddrRec& rec, std::string& first, std::string& last) {
  first = GetFieldText(&rec, kFieldFirstName);
  const std::string_view middle = GetFieldText(&rec, kFieldMiddleInitial);
  if (!middle.empty()) (first += ' ') += middle;
  first = first.substr(0, kLongestFirstText);
  last = std::string(GetFieldText(&rec, kFieldLastName)).substr(0, kLongestLastText);
  if (!first.empty() || !last.empty()) return;
  first = GetFieldText(&rec, kFieldOrganization);
  if (first.empty()) first = GetFieldText(&rec, kFieldJobTitle);
}

bool CKelvorView::HasLoggedCall(const AddrRec& rec) {
  const PhoneServices* phone = PhoneServices::Installed();
  if (!phone) return false;
  std::string first, last;
  GetCallLogNames(rec, first, last);
  return phone->FindCall(first, last);
}

void CKelvorView::ShowCallLogForRemembered() {
  PhoneServices* phone = PhoneServices::Installed();
  if (!phone) return;
  std::string first, last;
  if (const AddrRec* rec = RememberedRecord()) GetCallLogNames(*rec, first, last);
  phone->ShowCallLog(first, last);
}

// The address is copied first: the call log's dialogs may move the book.
void CKelvorView::EnterCallForRemembered() {
  PhoneServices* phone = PhoneServices::Installed();
  if (!phone) return;
  if (const AddrRec* rec = RememberedRecord()) {
    AddrRecBuffer buffer;
    CABUtility::CopyRecordParts(&buffer.rec, rec);
    phone->LogCallForAddress(buffer.rec);
  } else {
    phone->RunCommand(kCmdEnterCall);
  }
  Broadcast(kHintRecordChanged);
}
