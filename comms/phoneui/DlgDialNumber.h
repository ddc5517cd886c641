#pragma once

#include <wx/dialog.h>

#include <string>

class wxTextCtrl;

// "Dial": a number to dial when no address is at hand. OK with an empty
// number says "Nothing to dial." and stays open.
class CDlgDialNumber : public wxDialog {
 public:
  static constexpr int kId = 137;
  static constexpr int kIdNumber = 1371;
  static constexpr int kLongestNumber = 18;

  explicit CDlgDialNumber(wxWindow* parent);

  std::string GetNumber() const;

 private:
  void OnOk();

  wxTextCtrl* number_ = nullptr;
};
