#pragma once

#include <wx/colour.h>

#include "core/ui/draw/OwnerDrawButton.h"

// A push button that paints its own face, caption (word-wrapped when it is
// too wide, always centred), 3-D bevel, default frame and focus rectangle,
// in the small sans-serif font of the font cache. Enter and Space click it;
// Tab moves the focus on, the arrow keys round the button's group
// (DialogGroup); other keys go to its parent.
// While it has the focus it is its dialog's default button; when the focus
// moves on to a control that is not a button, the button that was created as
// the default becomes the default again.
class C3DPicBtn : public COwnerDrawButton {
 public:
  // isDefault: the button is created as the dialog's default button.
  C3DPicBtn(wxWindow* parent, wxWindowID id, const wxString& caption, bool isDefault = false,
            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize);

  bool IsCreatedDefault() const { return createdDefault_; }
  // Whether the button is its dialog's default button now.
  bool IsDefaultNow() const;

  // A new caption is painted at once.
  void SetLabel(const wxString& label) override;

  // The caption block in client coordinates and its text with the line
  // breaks that word-wrapping gave it, as Render lays them out.
  wxRect CaptionRect(wxString* wrapped = nullptr) const;

  void Render(wxDC& dc) override;

 protected:
  void HandleKeyDown(wxKeyEvent& event) override;
  void HandleKeyUp(wxKeyEvent& event) override;
  void OnFocusChanged(bool gained, wxWindow* other) override;
  wxSize DoGetBestClientSize() const override;

 private:
  void DrawBevel(wxDC& dc, wxRect rect) const;
  // Gives the focus to the next (or previous) control of the button's group.
  void FocusInGroup(bool forward);
  // Sends a copy of the key event to the parent.
  void ForwardKey(wxKeyEvent& event);

  wxColour captionColour_;
  bool createdDefault_;
};
