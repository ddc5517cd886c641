#pragma once

#include <wx/dialog.h>

class wxComboBox;
class wxTextCtrl;

// "Modem Setup": the serial device of the modem (the devices of the
// system's tty class are offered; empty: the first that answers) and the
// command that prepares it for a call. Test sends that command to the
// device and shows the modem's answer. OK stores both.
class CDlgModemSetup : public wxDialog {
 public:
  static constexpr int kId = 1420;
  static constexpr int kIdDevice = 1421;
  static constexpr int kIdInit = 1422;
  static constexpr int kIdTest = 1423;
  static constexpr int kIdAnswer = 1424;
  static constexpr int kTestTimeoutMs = 1000;

  explicit CDlgModemSetup(wxWindow* parent);

  // Test: the modem's answer is shown in the answer box.
  void RunTest();

 private:
  void OnOk();

  wxComboBox* device_ = nullptr;
  wxTextCtrl* init_ = nullptr;
  wxTextCtrl* answer_ = nullptr;
};
