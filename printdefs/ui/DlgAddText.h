#pragma once

#include <wx/dialog.h>

#include <string>

class wxCheckBox;
class wxTextCtrl;

// "Add Text": the fixed texts printed before and after a template cell's
// field, each with whether it is printed. Texts are Windows-1252.
class CDlgAddText : public wxDialog {
 public:
  static constexpr int kTextMax = 60;

  explicit CDlgAddText(wxWindow* parent);

  // The values the dialog opens with; the edits are enabled by their flags.
  void SetTexts(const std::string& before, bool showBefore, const std::string& after, bool showAfter);
  // The values taken on OK.
  const std::string& GetBefore() const { return before_; }
  const std::string& GetAfter() const { return after_; }
  bool GetShowBefore() const { return showBefore_; }
  bool GetShowAfter() const { return showAfter_; }

  bool TransferDataFromWindow() override;

 private:
  void UpdateEdits();

  wxCheckBox* showBeforeBox_;
  wxCheckBox* showAfterBox_;
  wxTextCtrl* beforeEdit_;
  wxTextCtrl* afterEdit_;
  std::string before_, after_;
  bool showBefore_ = false, showAfter_ = false;
};
