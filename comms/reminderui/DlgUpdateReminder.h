#pragma once

#include <wx/dialog.h>

#include <functional>

class CReminderDriver;

// "Updating Event Reminder": once shown, connects to the reminder program
// and runs the update with that one connection, keeping the window alive
// between records; Cancel stops it before the next record.
class CDlgUpdateReminder : public wxDialog {
 public:
  using Update = std::function<void(CReminderDriver& driver, const std::function<bool()>& cancelled)>;
  static constexpr int kTemplateId = 652;

  CDlgUpdateReminder(wxWindow* parent, Update update);

  bool WasCancelled() const { return cancelled_; }

 private:
  void RunUpdate();

  Update update_;
  bool cancelled_ = false;
  bool started_ = false;
};
