#pragma once

#include <wx/dialog.h>

#include <string>

class wxStaticText;
class wxTextCtrl;

// The small dialog that asks for the name and description under which a
// print definition is saved. The caller sets the caption, the prompt, the
// description label and the name and description it offers, runs it
// modally and, on Save (wxID_OK), takes the edited name and description.
// Help opens the dialog's help.
class CSaveReportDlg : public wxDialog {
 public:
  explicit CSaveReportDlg(wxWindow* parent);

  // The caption, prompt and description label from the string table.
  void SetTexts(int captionId, int promptId, int descriptionLabelId);
  // Texts in Windows-1252, as the definition keeps them.
  void SetReportName(const std::string& name);
  void SetReportDescription(const std::string& description);
  std::string GetReportName() const;
  std::string GetReportDescription() const;

 private:
  wxStaticText* prompt_;
  wxStaticText* descriptionLabel_;
  wxTextCtrl* name_;
  wxTextCtrl* description_;
};
