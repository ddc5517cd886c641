/*
 * Tries the installed card program's dialog first and falls back to the online shop's dialog,
 * reporting through markSent what the user chose in the dialog that finished.
 */
#include "comms/reminderui/CardMaker.h"

#include "comms/reminderui/DlgCardProgram.h"
#include "comms/reminderui/DlgOnlineCards.h"
#include "comms/reminders/CardProgramFinder.h"

bool CCardMaker::Make(wxWindow* parent, const ReminderBook& book, const CardRequest& card, bool presetMark,
                      bool& markSent) {
  markSent = false;
  std::string program;
  if (CCardProgramFinder::FindCardProgram(program)) {
    CDlgCardProgram dialog(parent, book, card, presetMark);
    const int result = dialog.ShowModal();
    // Only kProgramNotFound goes on to the shop; a cancelled Card Program dialog ends here with
    // false, without a second dialog.
    if (result != CDlgCardProgram::kProgramNotFound) {
      markSent = result == CDlgCardProgram::kDone && dialog.GetMarkSent();
      return result == CDlgCardProgram::kDone;
    }
  }
  CDlgOnlineCards online(parent, presetMark);
  if (online.ShowModal() != wxID_OK) return false;
  markSent = online.GetMarkSent();
  return true;
}
