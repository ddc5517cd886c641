/*
 * Stands in for the user in a test that opens the recipients dialog modally, and hands the
 * dialog's own return code back to the caller.
 */
#pragma once

#include <wx/listbox.h>
#include <wx/testing.h>

#include <algorithm>
#include <string>
#include <vector>

#include "comms/reminderui/DlgCardRecipients.h"
#include "tests/comms/reminderui/ReminderBookFixture.h"

// Picks the rows of these names in Selected Addresses and clicks OK.
class ChooseRecipients : public wxExpectModalBase<CDlgCardRecipients, ChooseRecipients> {
 public:
  explicit ChooseRecipients(std::vector<std::string> names) : names_(std::move(names)) {}

 protected:
  int OnInvoked(CDlgCardRecipients* dialog) const override {
    auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(CDlgCardRecipients::kPeople));
    // Clears rows already selected, so that only the named ones remain.
    list->DeselectAll();
    // A row counts only if its whole text equals a name.
    for (unsigned item = 0; item < list->GetCount(); ++item)
      if (std::count(names_.begin(), names_.end(), list->GetString(item).utf8_string())) list->SetSelection(item);
    Click(*dialog, wxID_OK);
    return dialog->GetReturnCode();
  }

 private:
  std::vector<std::string> names_;
};
