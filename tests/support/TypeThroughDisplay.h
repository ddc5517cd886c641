#pragma once

#include <wx/uiaction.h>
#include <wx/window.h>

#include <cstring>

#include "tests/support/EventPump.h"

// Types the text through the display, as the keyboard does, into the window
// that has the keyboard focus, and waits until that window has had the
// release of every key: by then each key has done what it does. Whether it
// has.
inline bool TypeThroughDisplay(wxWindow& focused, const char* text) {
  size_t releases = 0;
  const auto count = [&releases](wxKeyEvent& event) {
    ++releases;
    event.Skip();
  };
  focused.Bind(wxEVT_KEY_UP, count);
  wxUIActionSimulator().Text(text);
  const bool typed = PumpUntil([&] { return releases >= std::strlen(text); });
  focused.Unbind(wxEVT_KEY_UP, count);
  return typed;
}
