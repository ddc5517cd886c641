#pragma once

#include <string>

#include "entry/settings/StartWizPage.h"

class CABDatabase;
class wxListBox;

// Step 3 of the Options Wizard: the book's groups, added, deleted and
// renamed at once in the file.
class CStartWizPg3 : public CStartWizPage {
 public:
  static constexpr int kId = 1596;
  static constexpr int kList = 1073, kNew = 691, kDelete = 905, kRename = 906;

  CStartWizPg3(wxWizard* parent, CABDatabase* database);

  void OnSetActive() override;

  void OnNew();
  void OnDelete();
  void OnRename();

 private:
  wxListBox* List() const;
  void Fill();
  // The item that equals the name ignoring case, or -1.
  int FindItem(const std::string& name) const;
  void SelectName(const std::string& name);
  // The selected item; none, after "Unable to complete operation.", when
  // nothing is selected.
  int SelectedItem() const;
  void EnableGroupButtons();

  CABDatabase* database_;
  bool firstShow_ = true;
};
