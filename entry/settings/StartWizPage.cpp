/*
 * Lays out the common frame of a wizard step: an optional picture at the left, then the question,
 * the step note and an empty box for the step's own controls. The constructor makes that box, so a
 * derived constructor can fill it through Body() straight away. The picture is chosen by template
 * id, and the help topic is kept for OnHelp.
 */
#include "entry/settings/StartWizPage.h"

#include <wx/statbmp.h>
#include <wx/stattext.h>

#include <string>

#include "core/services/HelpLayer.h"
#include "core/ui/draw/BitmapResource.h"

namespace {

constexpr int kSteps = 7;
constexpr int kQuestionWidth = 380;
// The side picture's frame.
constexpr int kIdPicture = 1317;
constexpr int kPictureMargin = 10;

// The side picture of each page, by its template.
struct SidePicture {
  int templateId;
  int bitmap;
};
constexpr SidePicture kSidePictures[] = {{1597, 548}, {1598, 549}, {1596, 550}, {1601, 551},
                                         {1600, 553}, {547, 554},  {561, 562}};

// The page's side picture; none for a page without one or when the picture
// is missing.
wxWindow* MakeSidePicture(wxWindow* page, int templateId) {
  // The id is compared first, so the bitmap is loaded for the matching row alone: template 1597
  // loads "BMP548". A failed load ends in null.
  for (const SidePicture& side : kSidePictures) {
    wxBitmap picture;
    if (side.templateId == templateId && LoadBitmapResource("BMP" + std::to_string(side.bitmap), picture))
      return new wxStaticBitmap(page, kIdPicture, picture);
  }
  return nullptr;
}

}  // namespace

CStartWizPage::CStartWizPage(wxWizard* parent, int templateId, int step, const wxString& question, int helpContext)
    : CWizardPage(parent, templateId), helpContext_(helpContext) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  if (wxWindow* picture = MakeSidePicture(this, templateId)) row->Add(picture, 0, wxLEFT | wxTOP, kPictureMargin);
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(this, wxID_ANY, question);
  text->Wrap(kQuestionWidth);
  top->Add(text, 0, wxALL, 5);
  if (step > 0) top->Add(new wxStaticText(this, wxID_ANY, wxString::Format("(Step %d of %d)", step, kSteps)), 0, wxALL, 5);
  body_ = new wxBoxSizer(wxVERTICAL);
  top->Add(body_, 1, wxEXPAND | wxALL, 5);
  row->Add(top, 1, wxEXPAND | wxLEFT, kPictureMargin);
  SetSizer(row);
}

void CStartWizPage::OnHelp() {
  // Without an installed help layer the request does nothing.
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(helpContext_);
}
