#pragma once

#include <wx/dialog.h>

#include <array>

#include "core/record/CommandIds.h"
#include "entry/cardlists/CardListDialog.h"

class CKelvorDocData;

// "Change Card Lists": a name for each of the book's ten card lists, chosen
// from the list's default name and thirty occasions. OK refuses two equal
// names (letter case ignored) and an empty one; otherwise it copies the
// changed names into the book's card-list table and writes the table. A
// stored name is the same with either apostrophe (CardListName): it is
// shown as its item and kept as it is stored.
class CDlgChangeCardLists : public wxDialog {
 public:
  static constexpr int kId = 1580;
  static constexpr int kFirstList = 1000;
  // The dialogs' Help button.
  static constexpr int kIdHelp = WxCommandId(kCmdDialogHelp);
  // The occasions every list offers after its default name.
  static const std::array<const char*, 30> kOccasions;

  CDlgChangeCardLists(wxWindow* parent, CKelvorDocData& data);

  // Whether OK changed the name of list 0-9 (letter case counting).
  bool IsListChanged(int list) const { return list >= 0 && list < kCardListCount && changed_[static_cast<size_t>(list)]; }

 private:
  void SelectStoredNames();
  // Each list's chosen item, trimmed and cut to the longest name.
  CardListDialog::Names TakeNames() const;
  // The message that refuses the names; 0 when they may be stored.
  static int RefusalOf(const CardListDialog::Names& names);
  bool StoreNames(const CardListDialog::Names& names);
  void OnOK(wxCommandEvent& event);

  CKelvorDocData& data_;
  std::array<bool, kCardListCount> changed_{};
};
