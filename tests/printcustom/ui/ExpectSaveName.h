/*
 * Plays the user at the save-name dialog: when the dialog would go modal, the expectation copies
 * its texts into the caller's SaveNameAnswer, enters a name if one is set and returns the prepared
 * button id as the result. The answer is held by pointer, so it must outlive the expectation.
 */
#pragma once

#include <wx/testing.h>

#include <string>

#include "printcustom/CustomSheetIds.h"
#include "printcustom/ui/SaveReportDlg.h"

// What the save-name dialog offered, and the name the user types there.
struct SaveNameAnswer {
  std::string name;  // typed; empty keeps the offered one
  int answer = wxID_OK;
  wxString caption, prompt, label, offeredName, offeredDescription;
};

class ExpectSaveName : public wxExpectModalBase<CSaveReportDlg, ExpectSaveName> {
 public:
  explicit ExpectSaveName(SaveNameAnswer& answer) : answer_(&answer) {}

 protected:
  int OnInvoked(CSaveReportDlg* dialog) const override {
    answer_->caption = dialog->GetTitle();
    answer_->prompt = dialog->FindWindow(kIdSaveReportPrompt)->GetLabel();
    answer_->label = dialog->FindWindow(kIdSaveReportDescriptionLabel)->GetLabel();
    answer_->offeredName = wxString::FromUTF8(dialog->GetReportName());
    answer_->offeredDescription = wxString::FromUTF8(dialog->GetReportDescription());
    // Comes after the offered name is read, which would otherwise be lost.
    if (!answer_->name.empty()) dialog->SetReportName(answer_->name);
    return answer_->answer;
  }

 private:
  SaveNameAnswer* answer_;
};
