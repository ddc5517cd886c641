#pragma once

// What the card-list dialogs share: the ten radio buttons that choose a
// card list, the book's card-list names, and the column of buttons at the
// dialog's right (OK, Cancel, the dialog's own, Help).

#include <wx/string.h>

#include <array>
#include <string>
#include <vector>

#include "core/record/AddrRec.h"

class CKelvorDocData;
class wxDialog;
class wxSizer;

namespace CardListDialog {

// The radio buttons of lists 1 to 10, one group.
inline constexpr int kListRadioIds[kCardListCount] = {1035, 1036, 1037, 1038, 1039, 1040, 1044, 1045, 1046, 1047};
// The longest card-list name a dialog gives back.
inline constexpr size_t kNameMax = 39;

using Names = std::array<std::string, kCardListCount>;

struct Button {
  int id;
  const char* label;
};

// The names of the book's ten card lists (Windows-1252); empty names when
// the book has no card-list table.
Names ReadNames(const CKelvorDocData& data);

// The ten radio buttons, captioned "LIST 1" to "LIST 10", in a sizer.
wxSizer* MakeListRadios(wxDialog& dialog);
// Captions the radio buttons with the names; with keepEmpty a list of no
// name keeps its caption.
void CaptionListRadios(wxDialog& dialog, const Names& names, bool keepEmpty);
// The position (0-9) of the checked radio button; 0 when none is.
int CheckedList(wxDialog& dialog);
void CheckList(wxDialog& dialog, int list);

// The dialog's body at the left and OK, Cancel, the extra buttons and Help
// (whose button opens the help context) at the right; fits and centres it.
void Finish(wxDialog& dialog, wxSizer* body, const std::vector<Button>& extra, int helpButton, int helpContext);

}  // namespace CardListDialog
