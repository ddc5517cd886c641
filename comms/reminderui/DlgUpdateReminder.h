#pragma once

#include <wx/dialog.h>

#include <functional>

class CAnimationWnd;
class CReminderDriver;

// "Updating Event Reminder": once shown, connects to the reminder program
// and runs the update with that one connection, letting the windows paint
// and take a click between records every kPumpEveryMs of work (not at each
// record: each time every window's update rules run), its animation playing
// meanwhile; Cancel stops it before the next record. Made without an update, it runs nothing itself: it plays
// its animation while its owner runs a push, and tells whether Cancel was
// pressed.
class CDlgUpdateReminder : public wxDialog {
 public:
  using Update = std::function<void(CReminderDriver& driver, const std::function<bool()>& cancelled)>;
  static constexpr int kTemplateId = 652;
  static constexpr int kAnimationFrame = 1767;  // the control the animation is made over
  static constexpr int kAnimationPicture = 651;
  static constexpr int kAnimationFrames = 5;
  static constexpr int kAnimationIntervalMs = 150;
  // How often the windows are let to paint and take a click while an update
  // or a push runs.
  static constexpr long kPumpEveryMs = 40;

  CDlgUpdateReminder(wxWindow* parent, Update update);

  bool WasCancelled() const { return cancelled_; }
  const CAnimationWnd& GetAnimation() const { return *animation_; }

 private:
  void RunUpdate();

  Update update_;
  CAnimationWnd* animation_ = nullptr;
  bool cancelled_ = false;
  bool started_ = false;
};
