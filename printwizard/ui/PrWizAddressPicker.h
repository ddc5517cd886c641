#pragma once

#include <wx/panel.h>

#include <array>
#include <optional>
#include <string>

#include "printwizard/WizardAddressList.h"
#include "printwizard/WizardGroupChoices.h"
#include "printwizard/WizardPageOptions.h"

class CKelvorDocData;
class CPrWizPage;
class DocViewLink;
class wxChoice;
class wxListBox;
class wxRadioButton;

// The address pages' choice of addresses: all listed, the selected ones or
// a group's, with the list of the browser's addresses, the group combo and
// the "Sort by" combo. Choosing rows in its list selects the same records in
// the browser, and "Selected Addresses" selects the browser's selected
// records in the list; both go by record id.
class CPrWizAddressPicker : public wxPanel {
 public:
  // The ids that differ by page, and whether the page lists address records
  // only and offers the sort texts alphabetically. A page without the group
  // and sort choices (the letters) has them hidden; they take no part.
  struct Ids {
    int allRadio;
    int groupCombo;
    int sortCheck;
    int sortCombo;
    bool addressesOnly;
    bool sortAlphabetically;
    bool groupAndSort = true;
  };

  // On page, for the book of page's wizard; without a book the list and the
  // groups are empty, and while the wizard only measures its pages the list
  // is. While it measures, only the first picker is made whole, and
  // measured with and without its group and sort choices; the others take
  // its size, have no controls and offer nothing.
  CPrWizAddressPicker(CPrWizPage* page, const Ids& ids, const AddressChoice& choice);

  AddressChoice Choice() const;

 private:
  void MakeControls(const AddressChoice& choice, bool measuring);
  // Keeps this picker's size with and without its group and sort choices
  // for the pickers measured after it.
  void MeasureBothWays(const std::string& layoutKey);
  void ShowGroupAndSort(bool show);
  void FillList(const AddressChoice& choice);
  void FillGroups(int32_t groupIndex);
  void FillSortTexts(const std::string& sortBy);
  void SetRange(int32_t range);
  void SelectRows(const std::vector<int>& rows);
  void OnSelectedChosen(wxCommandEvent&);
  void OnListChanged(wxCommandEvent&);
  DocViewLink* View() const;

  Ids ids_;
  CKelvorDocData* book_;
  WizardGroupChoices groups_;
  std::optional<WizardAddressList> addresses_;
  wxRadioButton* radios_[3] = {};
  wxListBox* list_ = nullptr;
  wxChoice* groupCombo_ = nullptr;
  wxChoice* sortCombo_ = nullptr;
  // The group choice, the sort choice and their labels.
  std::array<wxWindow*, 5> groupAndSort_ = {};
};
