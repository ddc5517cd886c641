#pragma once

#include <functional>

#include "comms/phone/PhoneLog.h"

class wxWindow;
struct ProgramOptions;

// The call log's windows: Enter Call edits a call, the Call Log dialog
// shows the list. Each opens over the Call Log while that is up, else over
// the window the parent function names.
class CCallLogWindows : public CallLogWindows {
 public:
  using Parent = std::function<wxWindow*()>;
  // The vertical offset of an Enter Call asked to move down.
  static constexpr int kMoveDown = 36;

  CCallLogWindows(Parent parent, const ProgramOptions& options) : parent_(std::move(parent)), options_(options) {}

  bool EditCall(CPhoneCall& call, const CallEditRequest& request) override;
  void ShowCallLog(CPhoneCallList& list, const std::string& first, const std::string& last) override;

 private:
  wxWindow* Owner() const;

  Parent parent_;
  const ProgramOptions& options_;
  wxWindow* callLog_ = nullptr;
};
