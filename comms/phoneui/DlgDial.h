#pragma once

#include <wx/dialog.h>

#include <array>
#include <string>

#include "comms/phone/DialPhones.h"

class CPhoneDialer;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;
struct AddrRec;

// "Dial" on an address: the user picks one of its telephones (or types a
// number), the call type (long distance, local, or only the extension on
// site) and whether the call is to be entered in the call log. The number
// to dial is prepared again whenever a choice changes. Dial stores the
// choice, the typed number and the on-site marks in the address.
class CDlgDial : public wxDialog {
 public:
  static constexpr int kId = 145;
  static constexpr int kIdLogCall = 1241;
  // The radio button of telephone code c is kIdPhoneRadio + c, its number
  // text kIdPhoneText + c; the typed number's radio button is that of
  // DialPhones::kEntered.
  static constexpr int kIdPhoneRadio = 1200;
  static constexpr int kIdPhoneText = 1210;
  static constexpr int kIdEntered = 1220;
  static constexpr int kIdShown = 1221;
  static constexpr int kIdLongDistance = 1222;
  static constexpr int kIdLocal = 1223;
  static constexpr int kIdOnSite = 1224;
  static constexpr int kIdDialSetup = 1250;
  static constexpr int kIdModemSetup = 1251;
  // The keypad's keys "123456789*0#" from kIdFirstKey on, after every other
  // id of the dialog.
  static constexpr int kIdFirstKey = 1260;
  static constexpr const char* kKeys = "123456789*0#";
  // The typed number's length, and the longest text shown beside "Dial:"
  // (a longer one shows its first 36 characters and "...").
  static constexpr int kLongestEntered = 18;
  static constexpr size_t kLongestShown = 38;
  static constexpr size_t kShownHead = 36;

  // The user's labels of the two custom telephones.
  struct Labels {
    std::string customPhone1;
    std::string customPhone2;
  };

  CDlgDial(wxWindow* parent, CPhoneDialer& dialer, const Labels& labels);

  // The address the dialog works on and changes; set before it runs.
  void SetRecord(AddrRec& record);
  // "Enter this call in the call log", as the call log remembers it.
  void SetLogCall(bool on) { logCall_ = on; }
  // Cancelled at once when no line could be used.
  int ShowModal() override;

  const std::string& GetNumberToDial() const { return toDial_; }
  bool GetLogCall() const { return logCall_; }
  int GetChoice() const { return choice_; }

 private:
  void Build(const Labels& labels);
  void FillPhones();
  int DefaultChoice() const;
  void Choose(int code);
  void BuildNumber();
  void ShowCallTypes(bool longDistanceEnabled, bool localEnabled, bool onSiteEnabled, int checked);
  void OnCallType(int id);
  void OnKey(char key);
  void OnEnteredText();
  void OnSetup(int id);
  void OnOk();
  std::string EnteredText() const;
  wxRadioButton* Radio(int id) const;

  CPhoneDialer& dialer_;
  AddrRec* record_ = nullptr;
  // The on-site marks by telephone code.
  std::array<bool, DialPhones::kLastCode + 1> onSite_{};
  int choice_ = DialPhones::kEntered;
  std::string toDial_;
  bool logCall_ = true;
  // The last preparation of this dialog found no line.
  bool noLine_ = false;

  wxTextCtrl* entered_ = nullptr;
  wxStaticText* shown_ = nullptr;
  wxCheckBox* logCheck_ = nullptr;
  wxButton* dial_ = nullptr;
  // Checked when no call type is (the radio group needs one).
  wxRadioButton* noCallType_ = nullptr;
};
