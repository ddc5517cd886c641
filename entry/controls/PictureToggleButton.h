#pragma once

#include <wx/bitmap.h>

#include <vector>

#include "core/ui/draw/OwnerDrawButton.h"

// A large radio-style button that shows a picture instead of a caption: it
// looks raised when off and sunken when on, and exactly one button of its
// group is on. The caption names the picture resource ("IDB_ENV"); when there
// is no such picture the caption itself is drawn. Green pixels of the picture
// let the button face show through.
//
// A group runs from a window that starts one (such as a button of style
// wxRB_GROUP) to the next, over any window in between (DialogGroup); its
// toggle buttons are the ones that exclude each other. The arrow keys move
// the focus within the group.
class CPictureToggleButton : public COwnerDrawButton {
 public:
  static const wxColour kKeyColour;

  // style: wxRB_GROUP when the button starts a group.
  CPictureToggleButton(wxWindow* parent, wxWindowID id, const wxString& caption, int check = 0,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0);

  // 0 off, 1 on.
  int GetCheck() const { return check_; }
  // 1 turns the button on (shown at its next painting); any other value turns
  // it off and, when it was on, repaints it at once.
  void SetCheck(int check);

  // Turns off every other button of this button's group and turns this one on.
  void CheckExclusive();

  bool HasPicture() const { return picture_.IsOk(); }

  void Render(wxDC& dc) override;

 protected:
  void OnPressBegin() override;
  void HandleKeyDown(wxKeyEvent& event) override;
  wxSize DoGetBestClientSize() const override;

 private:
  // The toggle buttons of this button's group, in order.
  std::vector<CPictureToggleButton*> GroupMembers();

  int check_;
  wxBitmap picture_;
};
