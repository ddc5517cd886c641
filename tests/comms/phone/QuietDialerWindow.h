#pragma once

#include <cstddef>
#include <string>

#include "comms/phone/DialerWindow.h"
#include "core/record/FieldTable.h"

// The dialer's windows for tests that dial nothing: the status window ends
// at once with Cancel, and nothing else shows.
class QuietDialerWindow : public DialerWindow {
 public:
  bool RunStatus(CPhoneDialer&) override { return false; }
  void CloseStatus(bool) override {}
  void SetStatusText(int, const std::string&) override {}
  void OfferTalk() override {}
  void ShowNoLineNotice() override {}
};

// Stores a text into a record field, cut to it.
template <size_t N>
void Put(char (&field)[N], const std::string& text) {
  StoreFieldText(field, N, text.c_str());
}
