// The view's Dial command: the Dial dialog on a copy of the remembered
// address, the chosen number dialled and the call entered in the call log.
#include "browser/KelvorView.h"
#include "core/document/KelvorDoc.h"
#include "core/record/AddrRec.h"
#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "core/services/PhoneServices.h"
#include "core/store/ABAddressDatabase.h"
#include "resources/StringIds.h"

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
    SetStatusText(0, prompt);
    return;
  }
  // The dialog may have changed the numbers and the dial choices.
  if (!Written(CBookEdits(*db).Update(buffer.rec))) return;
  bool cancelled = false;
  if (phone->Dial(choice.number, cancelled) && choice.logCall && !cancelled) phone->LogCallForAddress(buffer.rec);
}
