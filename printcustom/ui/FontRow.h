#pragma once

// A font button of a customise page with the label beside it that shows the
// font it chose.

class wxButton;
class wxSizer;
class wxWindow;

wxButton* AddFontRow(wxWindow* parent, wxSizer* sizer, int buttonId, const char* buttonText, int labelId);
