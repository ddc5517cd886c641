/*
 * Runs Enter Call and the Call Log as modal dialogs; a call takes the edited texts only when Enter
 * Call ends with OK.
 */
#include "comms/phoneui/CallLogWindows.h"

#include "comms/phoneui/DlgCallLog.h"
#include "comms/phoneui/DlgEnterCall.h"

bool CCallLogWindows::EditCall(CPhoneCall& call, const CallEditRequest& request) {
  CDlgEnterCall dialog(Owner());
  dialog.SetTexts(call.GetTexts());
  dialog.SetStartRunning(request.clockRunning);
  dialog.SetEditMode(request.editMode);
  if (request.moveDown) dialog.SetMoveOffset(0, kMoveDown);
  dialog.SetKeep(request.keep);
  if (dialog.ShowModal() != wxID_OK) return false;
  call.Set(dialog.GetTexts());
  return true;
}

void CCallLogWindows::ShowCallLog(CPhoneCallList& list, const std::string& first, const std::string& last) {
  CDlgCallLog dialog(Owner(), list, options_);
  dialog.SetCaller(first, last);
  // Set while the dialog runs, so that Owner returns it, and cleared before the dialog is
  // destroyed.
  callLog_ = &dialog;
  dialog.ShowModal();
  callLog_ = nullptr;
}

wxWindow* CCallLogWindows::Owner() const { return callLog_ ? callLog_ : parent_(); }
