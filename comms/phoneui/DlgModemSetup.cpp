/*
 * Builds the modem dialog from the stored settings, tries a command on a serial device and stores
 * the two fields. The constructor fills the controls and binds Test to RunTest and OK to OnOk.
 * RunTest takes the fields as they stand, without saving them, and TestAnswer turns each outcome,
 * failures included, into text for the answer box. OnOk is the one path that saves, and only after
 * ModemSettings::IsCommand has accepted the command.
 */
#include "comms/phoneui/DlgModemSetup.h"

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include <vector>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "comms/phone/ModemLines.h"
#include "comms/phone/ModemPort.h"
#include "comms/phone/ModemSettings.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"

namespace {

// The limit is written out here, while the field takes its own from
// ModemSettings::kLongestCommand, so the two must be changed together.
constexpr const char* kNotACommand =
    "The initialization string must be one modem command beginning with AT (at most 60 characters).";

// What the modem at device answers to the command.
std::string TestAnswer(const std::string& device, const std::string& command) {
  // RunTest passes an empty device when the field is blank and the search found none.
  if (device.empty()) return "No modem answered.";
  ModemPort port;
  if (!port.Open(device)) return "Unable to open " + device + ".";
  if (!port.Send(command)) return "Unable to send to " + device + ".";
  std::vector<std::string> lines;
  port.WaitResult(CDlgModemSetup::kTestTimeoutMs, &lines);
  std::string answer = device + ":";
  for (const std::string& line : lines) answer += "\n" + line;
  // Only the collected lines decide: for "/dev/ttyS0" with "ATZ" and "OK" the text is
  // "/dev/ttyS0:", "ATZ" and "OK" on three lines; without lines it is "/dev/ttyS0:" followed by
  // "No answer."
  return lines.empty() ? answer + "\nNo answer." : answer;
}

}  // namespace

CDlgModemSetup::CDlgModemSetup(wxWindow* parent) : wxDialog(parent, kId, "Modem Setup") {
  const ModemSettings settings = ModemSettings::Load();
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, "&Device:"), 0, wxALIGN_CENTER_VERTICAL);
  device_ = new wxComboBox(this, kIdDevice, wxString::FromUTF8(settings.device), wxDefaultPosition, wxSize(220, -1));
  for (const std::string& device : ModemLines::SerialDevices()) device_->Append(wxString::FromUTF8(device));
  grid->Add(device_, 1, wxEXPAND);
  grid->Add(new wxStaticText(this, wxID_ANY, "&Initialization string:"), 0, wxALIGN_CENTER_VERTICAL);
  init_ = new wxTextCtrl(this, kIdInit, WindowText(settings.initString));
  init_->SetMaxLength(ModemSettings::kLongestCommand);
  grid->Add(init_, 1, wxEXPAND);
  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(grid, 0, wxEXPAND | wxALL, 12);
  auto* test = new wxBoxSizer(wxHORIZONTAL);
  test->Add(new wxButton(this, kIdTest, "&Test"), 0, wxALIGN_TOP | wxRIGHT, 8);
  answer_ = new wxTextCtrl(this, kIdAnswer, wxEmptyString, wxDefaultPosition, wxSize(-1, 80),
                           wxTE_MULTILINE | wxTE_READONLY);
  test->Add(answer_, 1, wxEXPAND);
  column->Add(test, 1, wxEXPAND | wxLEFT | wxRIGHT, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpDialSetup));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
  SetSizerAndFit(column);
  CentreOnParent();
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunTest(); }, kIdTest);
  // Handling wxID_OK without Skip keeps wxDialog from closing by itself, so OnOk can leave the
  // dialog open; Cancel keeps wxDialog's own handling.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
}

void CDlgModemSetup::RunTest() {
  wxBusyCursor busy;
  ModemSettings settings;
  settings.device = device_->GetValue().utf8_string();
  const std::string device = settings.device.empty() ? ModemLines::FindFirst(settings) : settings.device;
  answer_->ChangeValue(WindowText(TestAnswer(device, BookText(init_->GetValue()))));
}

void CDlgModemSetup::OnOk() {
  ModemSettings settings;
  settings.device = device_->GetValue().utf8_string();
  settings.initString = BookText(init_->GetValue());
  if (!ModemSettings::IsCommand(settings.initString)) {
    theUtility.MessageBoxText(kNotACommand, wxOK | wxICON_EXCLAMATION, kHelpDialSetup);
    init_->SetFocus();
    init_->SelectAll();
    return;
  }
  // A failed save leaves the dialog open too, so what was typed is not lost.
  if (!settings.Save()) {
    theUtility.MessageBoxFailed();
    return;
  }
  EndDialogWith(*this, wxID_OK);
}
