// The font buttons of the Placement and Margins pages: with a printer the
// font chooser opens on the page's font, the label shows the chosen one and
// the page stores it into the definition's font of that button; without a
// printer the button does nothing.

#include <gtest/gtest.h>
#include <wx/fontdlg.h>
#include <wx/stattext.h>
#include <wx/testing.h>

#include "printcustom/ui/CusPagesIds.h"
#include "printcustom/ui/PrCusP10.h"
#include "printcustom/ui/PrCusP15.h"
#include "printdefs/ABReportKinds.h"
#include "tests/printcustom/ui/PageHost.h"
#include "tests/printdefs/PrintStoreFixture.h"
#include "tests/support/PrivatePrintServer.h"

namespace {

// Chooses a font in the font chooser, noting the font it opened on.
class ChooseFontAnswer : public wxExpectModalBase<wxFontDialog, ChooseFontAnswer> {
 public:
  ChooseFontAnswer(const wxFont& chosen, wxFont* opened) : chosen_(chosen), opened_(opened) {}

 protected:
  int OnInvoked(wxFontDialog* dialog) const override {
    *opened_ = dialog->GetFontData().GetInitialFont();
    dialog->GetFontData().SetChosenFont(chosen_);
    return wxID_OK;
  }

 private:
  wxFont chosen_;
  wxFont* opened_;
};

enum class Stored { kTitleFont, kTextFont };

struct FontButton {
  bool placement;  // the Placement page, else Margins
  int button;
  int label;
  Stored font;
  const char* openedFace;
};

constexpr FontButton kButtons[] = {
    {true, kIdReturnFont, kIdReturnFontLabel, Stored::kTitleFont, "Times"},
    {true, kIdDeliveryFont, kIdDeliveryFontLabel, Stored::kTextFont, "Arial"},
    {false, kIdLabelFont, kIdLabelFontLabel, Stored::kTextFont, "Arial"},
};

class FontButtons : public PrintStoreFixture {
 protected:
  void TearDown() override {
    envelopes_.Close();
    labels_.Close();
    PrintStoreFixture::TearDown();
  }

  template <class Definition>
  static int Store() {
    Definition definition;
    definition.SetName("Fonts");
    definition.SetTitleFont(9, "Times", 0, 1);
    definition.SetTextFont(12, "Arial", 1, 0);
    const int position = definition.AddNew();
    EXPECT_GE(position, 0);
    return position;
  }
  // Opens the button's page over a stored definition; the page.
  CPrCusPage* Open(const FontButton& b) {
    if (b.placement) return envelopes_.Open<CPrCusP10>(Store<CABEnvelopeClass>());
    return labels_.Open<CPrCusP15>(Store<CABLabelClass>());
  }
  CABBaseReportDef& Def(const FontButton& b) const {
    if (b.placement) return envelopes_.Def();
    return labels_.Def();
  }
  static void Press(CPrCusPage* page, int id) {
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(page->FindWindow(id));
    page->FindWindow(id)->ProcessWindowEvent(press);
  }

  PageHost<CABEnvelopeClass> envelopes_;
  PageHost<CABLabelClass> labels_;
};

TEST_F(FontButtons, TheChosenFontIsShownAndStoredAsTheButtonsFont) {
  PrivatePrintServer server;
  const wxFont courier(wxFontInfo(14).FaceName("Courier").Bold());
  for (const FontButton& b : kButtons) {
    CPrCusPage* page = Open(b);
    wxFont opened;
    wxTEST_DIALOG(Press(page, b.button), ChooseFontAnswer(courier, &opened));
    EXPECT_EQ(opened.GetFaceName(), b.openedFace) << b.button;
    EXPECT_EQ(dynamic_cast<wxStaticText*>(page->FindWindow(b.label))->GetLabel(), "Courier, Bold; font size = 14");
    page->Store();
    const DefFont& stored = b.font == Stored::kTitleFont ? Def(b).GetTitleFont() : Def(b).GetTextFont();
    EXPECT_EQ(stored, (DefFont{14, "Courier", 1, 0})) << b.button;
  }
}

TEST_F(FontButtons, WithoutAPrinterTheButtonsChooseNothing) {
  PrivatePrintServer server;
  server.Stop();
  for (const FontButton& b : kButtons) {
    CPrCusPage* page = Open(b);
    const wxString before = dynamic_cast<wxStaticText*>(page->FindWindow(b.label))->GetLabel();
    // No font chooser may open: one would be answered with a font the label
    // then shows.
    wxFont opened;
    wxTEST_DIALOG(Press(page, b.button),
                  ChooseFontAnswer(wxFont(wxFontInfo(14).FaceName("Courier")), &opened).Optional());
    EXPECT_EQ(dynamic_cast<wxStaticText*>(page->FindWindow(b.label))->GetLabel(), before) << b.button;
  }
}

}  // namespace
