/*
 * Builds each message dialog from one row of a table. Choose turns the point in the job, the
 * booklet flag and the page orientation into a dialog id; the constructor finds the row with that
 * id and lays out its picture, text and two buttons. IsKnown uses the same lookup. Captions,
 * button labels and messages live only in the table, so rewording a dialog needs no change to the
 * code below it.
 */
#include "printengine/ui/PrintPassDialog.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/ui/draw/BitmapResource.h"
#include "printengine/ui/PrintPassDialogIds.h"

namespace {

// One row of the table. The ok and cancel texts are only labels: whatever they say, the buttons
// answer wxID_OK and wxID_CANCEL. "Print &Test Page" and "No" therefore come back as wxID_CANCEL,
// and a caller must read the answer according to the question asked.
struct PassDialog {
  int id;
  const char* caption;
  const char* ok;
  const char* cancel;
  const char* message;
  const char* picture;  // how the test page should look or how to put the paper back
};

// Shared by the booklet and the double-sided opening dialogs, so it must suit both.
const char kTestFirst[] =
    "Print a test page first to see which way your printer takes the paper back. The test page shows how to put "
    "the printed sheet back into the printer.";
// For pages that are not wider than tall; kPutBackFlow is its counterpart for wide pages and
// differs only in how it names the arrow.
const char kPutBackTitle[] =
    "Take the test page from the printer. Put it back into the paper tray with the printed side up and the arrow "
    "pointing to the printer, then choose Continue to print the other side.";
const char kPutBackFlow[] =
    "Take the test page from the printer. Put it back into the paper tray with the printed side up and the "
    "flow-of-text arrow pointing to the printer, then choose Continue to print the other side.";
// Shared by both orientations of the back test, whose dialogs differ only in id and picture.
const char kLookedRight[] =
    "Did your test page come out right? The second side should stand the same way up as the first, back to back.";
const char kTestDone[] = "The test page is finished. Print your report now, putting the paper in the same way.";

// Ids must be unique, since the lookup stops at the first match. The order matters only for the
// first row, which the constructor falls back on for an unknown id. An ampersand in a button label
// marks its access key.
const PassDialog kDialogs[] = {
    {kIdDlgBookletPrinting, "Folded Booklet Printing", "&Print Booklet", "Print &Test Page", kTestFirst, "BMP520"},
    {kIdDlgBookletTestFrontBack, "Test Page Printing Front/Back", "Continue", "Cancel",
     "Take the test page from the printer. Put it back into the paper tray with Front and Back facing up and the "
     "arrow pointing to the printer, then choose Continue to print the inside.", "BMP521"},
    {kIdDlgBookletTestInside, "Test Page Printing Inside", "Yes", "No",
     "Did your test page come out right? Inside Left should be behind Back and Inside Right behind Front.", "BMP522"},
    {kIdDlgBookletReprintInside, "Reprinting Inside Test Page", "Continue", "Cancel",
     "Put the test page back into the paper tray the other way round and choose Continue to print the inside "
     "again.", "BMP523"},
    {kIdDlgBookletTestDone, "Test Page is Finished", "Continue", "Cancel",
     "The test page is finished. Choose Continue to print the outside of your booklet.", "BMP524"},
    {kIdDlgDuplexFrontBack, "Printing Front/Back Sides", "Continue", "Cancel",
     "The outside pages are printed. Put the printed sheets back into the paper tray as you did with the test page "
     "and choose Continue to print the inside pages.", "BMP525"},
    {kIdDlgDuplexPrinting, "Double-Sided Printing", "&Print Report", "Print &Test Page", kTestFirst, "BMP501"},
    {kIdDlgDuplexFrontTest, "Front Test Page", "Continue", "Cancel", kPutBackTitle, "BMP502"},
    {kIdDlgDuplexFrontTest2, "Front Test Page", "Continue", "Cancel", kPutBackFlow, "BMP516"},
    {kIdDlgDuplexReprintBack, "Reprinting Back Test Page", "Continue", "Cancel",
     "Put the test page back into the paper tray the other way round, the arrow pointing to the printer, and "
     "choose Continue to print the back again.", "BMP504"},
    {kIdDlgDuplexReprintBack2, "Reprinting Back Test Page", "Continue", "Cancel",
     "Put the test page back into the paper tray the other way round, the flow-of-text arrow pointing to the "
     "printer, and choose Continue to print the back again.", "BMP518"},
    {kIdDlgDuplexBackTest, "Test Page Back", "Yes", "No", kLookedRight, "BMP503"},
    {kIdDlgDuplexBackTest2, "Test Page Back", "Yes", "No", kLookedRight, "BMP517"},
    {kIdDlgDuplexTestDone, "Double-Sided Test is Finished", "Yes", "No", kTestDone, "BMP505"},
    {kIdDlgDuplexTestDone2, "Double-Sided Test is Finished", "Yes", "No", kTestDone, "BMP519"},
    {kIdDlgDuplexFronts, "Printing Front Sides", "Continue", "Cancel",
     "The front sides are printed. Put the printed sheets back into the paper tray as you did with the test page "
     "and choose Continue to print the back sides.", "BMP506"},
};

// The result points into the static table and so stays valid for the whole run; null means no row
// has the id.
const PassDialog* Find(int id) {
  for (const PassDialog& dialog : kDialogs)
    if (dialog.id == id) return &dialog;
  return nullptr;
}

// The widest a dialog's text runs before it wraps, in pixels.
constexpr int kTextWidth = 360;

}  // namespace

// Worth asking before constructing, because the constructor does not report an unknown id.
bool CPrintPassDialog::IsKnown(int dialogId) { return Find(dialogId) != nullptr; }

CPrintPassDialog::CPrintPassDialog(int dialogId) {
  const PassDialog* entry = Find(dialogId);
  // An unknown id shows the first row, and the window then carries that row's id, not the one
  // passed in.
  const PassDialog& dialog = entry ? *entry : kDialogs[0];
  // The window must exist before the controls below are made as its children.
  Create(nullptr, dialog.id, dialog.caption);
  message_ = dialog.message;
  auto* text = new wxStaticText(this, wxID_ANY, message_);
  // Wrapping comes before SetSizerAndFit so that the dialog is measured with the wrapped text. It
  // changes only the control's label; message_ keeps the text without the added line breaks.
  text->Wrap(kTextWidth);
  wxBitmap bitmap;
  LoadBitmapResource(dialog.picture, bitmap);
  picture_ = new wxStaticBitmap(this, wxID_ANY, bitmap);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(picture_, 0, wxRIGHT, 12);
  body->Add(text, 0);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // The confirming button is created first, which puts it first in the tab order, and SetDefault
  // below lets Enter press it.
  auto* ok = new wxButton(this, wxID_OK, dialog.ok);
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, dialog.cancel));
  ok->SetDefault();
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(body, 0, wxALL, 12);
  top->Add(buttons, 0, wxLEFT | wxRIGHT | wxBOTTOM | wxALIGN_RIGHT, 12);
  SetSizerAndFit(top);
  Centre();
}

// Orientation counts only for the four test-page questions of a two-sided job; booklets ignore it,
// as do PrintOrTest and BetweenPasses. For example, TurnTestSheet with booklet false and landscape
// true gives kIdDlgDuplexFrontTest2.
int CPrintPassDialog::Choose(PrintPassQuestion question, bool booklet, bool landscape) {
  switch (question) {
    case PrintPassQuestion::PrintOrTest:
      return booklet ? kIdDlgBookletPrinting : kIdDlgDuplexPrinting;
    case PrintPassQuestion::TurnTestSheet:
      return booklet ? kIdDlgBookletTestFrontBack : landscape ? kIdDlgDuplexFrontTest2 : kIdDlgDuplexFrontTest;
    case PrintPassQuestion::ReprintSecond:
      return booklet ? kIdDlgBookletReprintInside : landscape ? kIdDlgDuplexReprintBack2 : kIdDlgDuplexReprintBack;
    case PrintPassQuestion::SecondSideRight:
      return booklet ? kIdDlgBookletTestInside : landscape ? kIdDlgDuplexBackTest2 : kIdDlgDuplexBackTest;
    case PrintPassQuestion::TestFinished:
      return booklet ? kIdDlgBookletTestDone : landscape ? kIdDlgDuplexTestDone2 : kIdDlgDuplexTestDone;
    case PrintPassQuestion::BetweenPasses:
      // The booklet's id has Duplex in its name, but its row speaks of outside and inside pages,
      // which only a booklet has.
      return booklet ? kIdDlgDuplexFrontBack : kIdDlgDuplexFronts;
  }
  // Reached only when question holds a value outside the enumeration.
  return kIdDlgDuplexPrinting;
}
