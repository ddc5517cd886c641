#pragma once

#include <wx/dialog.h>

#include "core/record/CommandIds.h"

class CKelvorDocData;

// "Show Card List": which of the book's ten card lists the Card Tracker
// shows, with Define Lists to rename them. OK refuses a name among lists 1
// to 3 that no item of Change Card Lists offers (a name an older version of
// the book kept), so that the user picks a new one first.
class CDlgShowCardList : public wxDialog {
 public:
  static constexpr int kId = 1582;
  // Above the window ids, as the program's commands are.
  static constexpr int kIdDefineLists = WxCommandId(kCmdDefineCardLists);
  static constexpr int kIdHelp = 1305;
  static constexpr const char* kInvalidNameMessage =
      "The checked item has an invalid list name transferred from the previous version of Address Book. Please click "
      "the Define Lists button to choose a different name from the list.";

  CDlgShowCardList(wxWindow* parent, CKelvorDocData& data);

  // The chosen card list (0-9); -1 until the dialog is built.
  int GetChoice() const { return choice_; }

  // Whether a name of an older book may stand: it occurs in the text of the
  // names this version offers (letter case counting, either apostrophe).
  static bool IsKnownName(const std::string& name);

 private:
  void OnDefineLists(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  CKelvorDocData& data_;
  int choice_ = -1;
};
