#pragma once

#include <wx/dialog.h>

class wxCheckBox;

// "Card Program" for the online card shop: the card is made on the maker's
// web page, opened in the user's browser by Start Internet; the user says
// whether the card is to be marked sent.
class CDlgOnlineCards : public wxDialog {
 public:
  static constexpr int kTemplateId = 574;
  enum ControlId : int { kMarkSent = 1113, kHelpButton = 1606 };
  static constexpr const char* kShopPage = "https://www.tovrane.example/cards/";

  CDlgOnlineCards(wxWindow* parent, bool markSent);

  bool GetMarkSent() const { return markSent_; }
  // Opens the online card shop in the browser.
  static void OpenOnlineCards();

 private:
  void OnOK(wxCommandEvent&);

  wxCheckBox* check_ = nullptr;
  bool markSent_;
};
