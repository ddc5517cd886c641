#pragma once

#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <map>

#include "core/services/IntlTimeFormat.h"
#include "platform/Profile.h"
#include "tests/support/WindowProbe.h"
#include "tests/support/gui/FocusWait.h"

// A colour of the system's theme, as the controls draw with it.
inline wxColour Sys(wxSystemColour index) { return wxSystemSettings::GetColour(index); }

// A shown frame for the controls under test, and input sent to them as the
// windowing system would.
class EntryWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    frame_ = new wxFrame(nullptr, wxID_ANY, "test");
    frame_->Show();
  }
  // The controls go at once, while the test's folders still exist: one that
  // saves its state as it goes (a history box) saves it there, not in the
  // folders of whatever runs after the test.
  void TearDown() override {
    frame_->DestroyChildren();
    frame_->Destroy();
  }

  // Dates typed and shown month first, with four-digit years.
  static void UseMonthFirstDates() {
    Profile::Get().WriteString("intl", "sShortDate", "M/d/yyyy");
    Profile::Get().WriteString("intl", "sDate", "/");
    theIntlTimeFormat.Reload();
  }

  static void Mouse(wxWindow* window, wxEventType type, const wxPoint& at) {
    wxMouseEvent event(type);
    event.SetPosition(at);
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }

  static void Key(wxWindow* window, wxEventType type, int key) {
    wxKeyEvent event(type);
    event.m_keyCode = key;
    event.SetEventObject(window);
    window->GetEventHandler()->ProcessEvent(event);
  }

  static void Click(wxWindow* window) {
    Mouse(window, wxEVT_LEFT_DOWN, wxPoint(3, 3));
    Mouse(window, wxEVT_LEFT_UP, wxPoint(3, 3));
  }

  // Counts the button clicks that reach the frame, by id.
  void CountClicks() {
    frame_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { clicks_[e.GetId()]++; });
  }

  // What a control's Render draws.
  template <class Control>
  static Rendered RenderOf(Control* control) {
    return Rendered(control->GetClientSize(), [control](wxDC& dc) { control->Render(dc); });
  }

  wxFrame* frame_ = nullptr;
  std::map<int, int> clicks_;
};
