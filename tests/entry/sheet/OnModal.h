#pragma once

#include <wx/testing.h>

#include <functional>

// Runs code on a modal dialog of the given class when it opens (within
// wxTEST_DIALOG) and answers with what the code returns.
template <class Dialog>
class OnModal : public wxExpectModalBase<Dialog, OnModal<Dialog>> {
 public:
  explicit OnModal(std::function<int(Dialog*)> code) : code_(std::move(code)) {}

 protected:
  int OnInvoked(Dialog* dialog) const override { return code_(dialog); }

 private:
  std::function<int(Dialog*)> code_;
};
