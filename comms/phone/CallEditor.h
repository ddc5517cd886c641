#pragma once

#include <functional>
#include <string>

class CPhoneCall;
struct CallLogRow;

// How the Enter Call dialog is asked to edit a call.
struct CallEditRequest {
  bool moveDown = false;      // moved 36 pixels down from its centred place
  bool clockRunning = true;   // the duration clock runs from the start
  std::string extension;      // the extension it may dial; empty: none
  bool editMode = false;      // captioned "Edit Call"
  // Keeps the confirmed texts (writes them to the log); when it answers
  // false the dialog stays open with what was typed, for another try.
  std::function<bool(const CallLogRow& texts)> keep;
};

// The window that edits a call (the Enter Call dialog), installed by the
// window layer: true when the user confirmed a change, which the call then
// holds, and the request's keep (when given) took it.
class CallEditor {
 public:
  virtual ~CallEditor() = default;
  virtual bool EditCall(CPhoneCall& call, const CallEditRequest& request) = 0;
};
