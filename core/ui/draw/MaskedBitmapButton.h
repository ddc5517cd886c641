#pragma once

#include <wx/bitmap.h>

#include <string>

#include "core/ui/draw/OwnerDrawButton.h"

// A button drawn from pictures: the resource pictures named by the button's
// name followed by "U" (normal), "D" (pressed), "F" (focused) and "X"
// (disabled). Light grey (192, 192, 192) in the pictures is transparent, so
// the button face shows through.
class CMaskedBitmapButton : public COwnerDrawButton {
 public:
  // The colour of the pictures that lets the button face show through.
  static const wxColour kKeyColour;

  CMaskedBitmapButton(wxWindow* parent, wxWindowID id, const std::string& name,
                      const wxPoint& pos = wxDefaultPosition);

  // Whether the normal picture was found.
  bool HasPicture() const { return normal_.IsOk(); }

  void Render(wxDC& dc) override;

 protected:
  wxSize DoGetBestClientSize() const override;

 private:
  // The picture for the present state, as the states take turns: pressed,
  // then focused, then normal; disabled replaces whichever was chosen.
  const wxBitmap& CurrentPicture() const;

  wxBitmap normal_, selected_, focused_, disabled_;
};
