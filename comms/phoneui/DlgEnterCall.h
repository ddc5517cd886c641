#pragma once

#include <wx/dialog.h>
#include <wx/timer.h>

#include <cstdint>
#include <functional>

#include "comms/phone/PhoneCall.h"

class CCCEdit1;
class wxTextCtrl;

// "Enter Call" (or "Edit Call"): one call's name, number, topic, notes,
// date and time, and a duration that a clock fills in while the user is on
// the telephone. The clock ticks every half second while it runs; the
// stopwatch button pauses and resumes it. OK without a change ends as
// Cancel; a date or time that cannot be read keeps the dialog open, and so
// do texts that the keep function (when set) did not take.
class CDlgEnterCall : public wxDialog {
 public:
  static constexpr int kId = 1545;
  static constexpr int kIdName = 1131;
  static constexpr int kIdDate = 1132;
  static constexpr int kIdTime = 1133;
  static constexpr int kIdDuration = 1134;
  static constexpr int kIdNote = 1135;
  static constexpr int kIdStopwatch = 1140;
  static constexpr int kIdTopic = 1145;
  static constexpr int kIdNumber = 1094;
  static constexpr int kIdClear = 1028;
  static constexpr int kIdHelp = 1351;
  static constexpr int kTimerId = 20480;
  static constexpr int kTimerPeriodMs = 500;
  // The texts' lengths.
  static constexpr int kLongestName = 80;
  static constexpr int kLongestNumber = 40;
  static constexpr int kLongestTopic = 40;
  static constexpr int kLongestNote = 480;
  static constexpr int kLongestStamp = 20;
  // The text of a date or time read from the window.
  static constexpr size_t kStampTextSize = 40;

  // Milliseconds from any fixed moment; the clock's time (tests set their own).
  using TickSource = std::function<uint32_t()>;

  explicit CDlgEnterCall(wxWindow* parent);
  ~CDlgEnterCall() override;

  void SetTexts(const CallLogRow& texts) { texts_ = texts; }
  const CallLogRow& GetTexts() const { return texts_; }
  void SetStartRunning(bool running) { startRunning_ = running; }
  void SetEditMode(bool editMode) { editMode_ = editMode; }
  // Pixels by which the dialog moves from its centred place.
  void SetMoveOffset(int dx, int dy);
  void SetTickSource(TickSource ticks) { ticks_ = std::move(ticks); }
  // Keeps the confirmed texts; false keeps the dialog open with them.
  void SetKeep(std::function<bool(const CallLogRow&)> keep) { keep_ = std::move(keep); }

  int ShowModal() override;

  // One tick of the clock (its timer calls it).
  void OnClockTick();
  // The stopwatch button: pause or resume.
  void ToggleClock();
  bool IsClockRunning() const { return running_; }
  long GetInitialSeconds() const { return initialSeconds_; }

 private:
  void Build();
  wxTextCtrl* AddEdit(wxSizer* grid, int id, const char* label, int longest, long style = 0);
  void PutTexts();
  void TakeTexts();
  void StartClock();
  void ReadInitialDuration();
  void SetDurationEditable(bool editable);
  void ShowDuration(long seconds);
  void RefuseField(int id);
  void OnOk();
  void OnClear();

  CallLogRow texts_;
  CallLogRow opening_;
  bool startRunning_ = true;
  bool editMode_ = false;
  int moveX_ = 0;
  int moveY_ = 0;
  wxTimer timer_;
  TickSource ticks_;
  std::function<bool(const CallLogRow&)> keep_;
  bool running_ = false;
  uint32_t startTick_ = 0;
  uint32_t pauseTick_ = 0;
  uint32_t pausedTotal_ = 0;
  long initialSeconds_ = 0;
  CCCEdit1* number_ = nullptr;
};
