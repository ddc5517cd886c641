/*
 * Turns a variant number into a filled tool bar. ChooseVariant packs three settings into the
 * number and the static tests read them back; LoadVariant derives the picture size, the colouring
 * and the command list from it, then has AddButton add each tool with its picture and texts. The
 * number is stored only once every button is in, so after a failed load the bar keeps its former
 * number but may hold some of the new buttons, and the caller has to discard it.
 */
#include "core/ui/frame/ABToolBar.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <string>

#include "core/ui/draw/BitmapResource.h"
#include "core/ui/frame/BookFrameView.h"
#include "core/record/CommandIds.h"
#include "core/record/Cp1252.h"
#include "resources/StringTable.h"

namespace {

constexpr int kVariantCount = 12;
constexpr int kLargeImage = 24;
constexpr int kSmallImage = 16;

// 0 stands for a separator.
constexpr int kAddressSet[] = {kCmdFileNew,
                               kCmdFileOpen,
                               0,
                               kCmdPrint,
                               kCmdPrintPreview,
                               0,
                               kCmdCut,
                               kCmdCopy,
                               kCmdPaste,
                               0,
                               kCmdUndo,
                               0,
                               kCmdAddAddress,
                               kCmdEditAddress,
                               kCmdDeleteAddress,
                               0,
                               kCmdFind,
                               kCmdShowGroups,
                               kCmdDial,
                               kCmdCallLog,
                               0,
                               kCmdEventReminder,
                               kCmdCardTracker,
                               0,
                               kCmdHelp};
constexpr int kCardTrackerSet[] = {kCmdFileNew,
                                   kCmdFileOpen,
                                   0,
                                   kCmdPrint,
                                   kCmdPrintPreview,
                                   0,
                                   kCmdCut,
                                   kCmdCopy,
                                   kCmdPaste,
                                   0,
                                   kCmdUndo,
                                   0,
                                   kCmdFind,
                                   kCmdShowGroups,
                                   0,
                                   kCmdShowCardList,
                                   0,
                                   kCmdMarkSelected,
                                   kCmdUnmarkSelected,
                                   0,
                                   kCmdEventReminder,
                                   kCmdAddressBrowser,
                                   0,
                                   kCmdHelp};
static_assert(std::size(kAddressSet) == 25);
static_assert(std::size(kCardTrackerSet) == 24);

// Numbers 4 to 7 are a gap, since the picture settings reach only 3 and the Card Tracker adds 8.
// The initial -1 is unknown too.
bool IsKnown(int variant) { return (variant >= 0 && variant <= 3) || (variant >= 8 && variant <= 11); }

// The command's string: its status text, a line break and its tool tip.
void CommandTexts(int command, wxString& status, wxString& tip) {
  const char* text = StringTable::Find(command);
  // A command without a string gives two empty texts, so its button is still added.
  const wxString full = wxString::FromUTF8(Cp1252::ToUtf8(text ? text : ""));
  status = full.BeforeFirst('\n');
  // A string without a line break is all status text and leaves the tip empty.
  tip = full.AfterFirst('\n');
}

// The button's picture: "TB<command>_<size>" of the resources, in grey
// tones for the plain variants.
bool LoadPicture(int command, bool colour, bool large, wxBitmap& picture) {
  const int size = large ? kLargeImage : kSmallImage;
  wxBitmap loaded;
  // The name must match a resource exactly: command 100 with large pictures would ask for
  // "TB100_24".
  if (!LoadBitmapResource("TB" + std::to_string(command) + "_" + std::to_string(size), loaded)) return false;
  picture = colour ? loaded : wxBitmap(loaded.ConvertToImage().ConvertToGreyscale());
  return picture.IsOk();
}

}  // namespace

int CABToolBar::ChooseVariant(bool colour, bool large, bool cardTracker) {
  const int plain = colour ? 0 : 1;
  const int small = large ? 0 : 2;
  // Plain, small Card Tracker pictures give 8 + 2 + 1 = 11; large coloured address pictures give
  // 0. IsLarge and IsColour list these sums, so a change here must be made there as well.
  return (cardTracker ? 8 : 0) + small + plain;
}

bool CABToolBar::IsLarge(int variant) { return variant == 0 || variant == 1 || variant == 8 || variant == 9; }
bool CABToolBar::IsColour(int variant) { return variant == 0 || variant == 2 || variant == 8 || variant == 10; }
bool CABToolBar::IsStandardSet(int variant) { return IsKnown(variant); }
bool CABToolBar::IsCardTracker(int variant) { return variant >= 8 && variant < kVariantCount; }

std::span<const int> CABToolBar::ButtonSet(bool cardTracker) {
  // The span points into a static array, so it stays valid after the call.
  if (cardTracker) return kCardTrackerSet;
  return kAddressSet;
}

CABToolBar::CABToolBar(wxWindow* parent, bool toolTips)
    : wxToolBar(parent, WxCommandId(kIdwToolBar), wxDefaultPosition, wxDefaultSize,
                wxTB_HORIZONTAL | wxTB_FLAT | (toolTips ? 0 : wxTB_NO_TOOLTIPS)) {
  // The active list's open row editor shows its caret row before the click
  // takes the focus away.
  Bind(wxEVT_LEFT_DOWN, [](wxMouseEvent& event) {
    BookFrameView::RepaintActiveEditedRow();
    // Skipping passes the click on to the tool bar's own handling; without it the buttons would
    // not react.
    event.Skip();
  });
}

bool CABToolBar::LoadVariant(int variant) {
  if (!IsKnown(variant)) return false;
  const bool large = IsLarge(variant);
  // The old tools go first, or a second load would append its buttons to them.
  ClearTools();
  SetToolBitmapSize(large ? wxSize(kLargeImage, kLargeImage) : wxSize(kSmallImage, kSmallImage));
  for (int command : ButtonSet(IsCardTracker(variant))) {
    if (command == 0)
      AddSeparator();
    else if (!AddButton(command, IsColour(variant), large))
      return false;
  }
  variant_ = variant;
  // Tools added since the last Realize are not laid out until it is called again.
  return Realize();
}

bool CABToolBar::AddButton(int command, bool colour, bool large) {
  wxBitmap picture;
  if (!LoadPicture(command, colour, large, picture)) return false;
  wxString status, tip;
  CommandTexts(command, status, tip);
  // The tip serves as both label and short help; the status text goes in separately as long help.
  AddTool(WxCommandId(command), tip, picture, tip, wxITEM_NORMAL);
  SetToolLongHelp(WxCommandId(command), status);
  return true;
}
