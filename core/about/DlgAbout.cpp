/*
 * Builds the About box entirely in its constructor: icon and text lines side by side, with a row
 * of buttons beneath. The two extra buttons open further dialogs modally on top of this one, while
 * OK is left to wxDialog's own handling of wxID_OK.
 */
#include "core/about/DlgAbout.h"

#include <wx/button.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "core/about/DlgCredits.h"
#include "core/about/DlgSystemInfo.h"
#include "platform/ProgramFolders.h"

namespace {

// The program's icon, as the desktop shows it; an empty bitmap without it.
wxBitmap ProgramIcon() {
  // Registered only when no PNG handler exists yet, so that reopening the box does not add
  // another; wxImage takes ownership of the handler.
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // Silences the toolkit's error message for the rest of the function, as a missing icon is simply
  // left out.
  wxLogNull quiet;
  wxImage image;
  if (!image.LoadFile(wxString::FromUTF8(ProgramFolders::ResourceDir() + "kelvor.png"), wxBITMAP_TYPE_PNG))
    return wxBitmap();
  return wxBitmap(image);
}

}  // namespace

CDlgAbout::CDlgAbout(wxWindow* parent, const wxFont* listFont)
    : wxDialog(parent, kId, "About Address Book") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  const wxBitmap icon = ProgramIcon();
  if (icon.IsOk()) head->Add(new wxStaticBitmap(this, wxID_ANY, icon), 0, wxRIGHT, 15);
  auto* lines = new wxBoxSizer(wxVERTICAL);
  lines->Add(new wxStaticText(this, wxID_ANY, "Kelvor for Linux Version 6.0a"), 0, wxBOTTOM, 4);
  lines->Add(new wxStaticText(this, wxID_ANY, "Designed for Linux desktops."), 0, wxBOTTOM, 12);
  for (const auto& [id, text] : {std::pair{kText1, "Copyright \u00A9 Tovrane. All rights reserved."},
                                 std::pair{kText2, "Keep your addresses, groups, cards and reminders in one place."}}) {
    auto* line = new wxStaticText(this, id, wxString::FromUTF8(text));
    if (listFont && listFont->IsOk()) line->SetFont(*listFont);
    lines->Add(line, 0, wxBOTTOM, 4);
  }
  head->Add(lines, 1);
  top->Add(head, 0, wxALL, 15);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 5);
  buttons->Add(new wxButton(this, kSystemInfoButton, "&System Info"), 0, wxALL, 5);
  buttons->Add(new wxButton(this, kCreditsButton, "&Credits"), 0, wxALL, 5);
  top->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 10);
  // The dialog is a temporary that lives until ShowModal returns, so nothing has to destroy it.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CDlgSystemInfo(this).ShowModal(); }, kSystemInfoButton);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { CDlgCredits(this).ShowModal(); }, kCreditsButton);
  SetSizerAndFit(top);
  CentreOnParent();
}
