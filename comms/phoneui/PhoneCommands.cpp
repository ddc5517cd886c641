/*
 * Routes telephone commands to dialogs, the dialer and the call log. RunCommand serves the menu
 * commands, while RunDialDialog and Dial are separate steps: the first only collects a choice, the
 * second places the call. The log's "log calls" setting is carried from one dial dialog to the
 * next.
 */
#include "comms/phoneui/PhoneCommands.h"

#include <wx/app.h>
#include <wx/window.h>

#include "comms/phoneui/DlgDial.h"
#include "comms/phoneui/DlgDialNumber.h"
#include "comms/phoneui/DlgDialingProperties.h"
#include "comms/phoneui/DlgModemSetup.h"
#include "core/record/CommandIds.h"
#include "core/services/ABUtility.h"
#include "core/store/ABProgramSettings.h"

namespace {

wxWindow* MainWindow() { return wxTheApp ? wxTheApp->GetTopWindow() : nullptr; }

}  // namespace

// MainWindow is passed as a function, not called here, so this object can be built before a main
// window exists. Members are initialized in declaration order, so each windows object must stay
// declared before the dialer or log that takes it.
CPhoneCommands::CPhoneCommands(const ProgramOptions& options)
    : options_(options),
      dialerWindows_(MainWindow),
      dialer_(dialerWindows_),
      logWindows_(MainWindow, options),
      log_(logWindows_) {}

void CPhoneCommands::RunCommand(int command) {
  switch (command) {
    case kCmdDial:
      DialTypedNumber();
      break;
    case kCmdDialSetup: {
      CDlgDialingProperties properties(MainWindow());
      properties.ShowModal();
      break;
    }
    case kCmdModemSetup: {
      CDlgModemSetup setup(MainWindow());
      setup.ShowModal();
      break;
    }
    case kCmdEnterCall:
      log_.LogCallForAddress(nullptr);
      break;
    case kCmdCallLog:
      log_.ShowCallLog("", "");
      break;
    default:
      break;
  }
}

// Never shown on this system: the telephone is the program's own and is
// always there.
void CPhoneCommands::ShowDialNotSupported() {}

bool CPhoneCommands::RunDialDialog(AddrRec& record, DialChoice& choice) {
  CDlgDial dialog(MainWindow(), dialer_, CDlgDial::Labels{options_.customPhone1, options_.customPhone2});
  dialog.SetRecord(record);
  dialog.SetLogCall(log_.GetLogCalls());
  // Cancelling leaves both choice and the remembered log setting as they were.
  if (dialog.ShowModal() != wxID_OK) return false;
  choice.number = dialog.GetNumberToDial();
  choice.logCall = dialog.GetLogCall();
  log_.SetLogCalls(choice.logCall);
  return true;
}

bool CPhoneCommands::Dial(const std::string& number, bool& cancelled) {
  // Cleared first, so that a disconnect left from an earlier call is not reported as this one's
  // cancellation.
  dialer_.ClearDisconnected();
  const bool placed = dialer_.Dial(number) == 1;
  cancelled = dialer_.WasDisconnected();
  return placed;
}

void CPhoneCommands::DialTypedNumber() {
  CDlgDialNumber dialog(MainWindow());
  if (dialog.ShowModal() == wxID_OK) dialer_.Dial(dialog.GetNumber());
}
