#pragma once

#include <optional>
#include <vector>

#include <wx/treectrl.h>

#include "printengine/picture/MetaFileInfo.h"
#include "printwizard/DefinitionChoices.h"
#include "printwizard/ui/PrWizPage.h"

class wxStaticText;

// The printing-choices page: the stored definitions of the printout in a
// tree (saved ones gathered in their folder), the chosen one's preview
// picture and description, Delete Saved for a definition the user saved and
// Defaults for a customised one. The definition chosen last is chosen again.
class CPrWizPg2 : public CPrWizPage {
 public:
  explicit CPrWizPg2(CPrWizSht* sheet);

  void OnSetActive() override;
  // Keeps the chosen definition's name and position in the printout's
  // last-used record.
  void Store() override;

  wxTreeCtrl& Tree() const { return *tree_; }
  // The tree item of the definition at a position (invalid when none).
  wxTreeItemId ItemOf(int position) const;
  const CMetaFileInfo& Preview() const { return preview_; }

  // Reads the stored definitions again (the customise sheet may have saved
  // one) and chooses the sheet's chosen definition.
  void Reload();
  // The tree and the definition's fields have fixed sizes: nothing of the
  // page takes room by the printout.
  bool Refill() override { return true; }

  // Asks, then deletes the selected saved definition.
  void DeleteSaved();
  // Asks, then returns the selected definition to its defaults.
  void RestoreDefaults();

 private:
  void LayOutControls();
  void BindEvents();
  // Fills the tree from the definitions; the definition at `select` (when
  // there is one) is selected and shown.
  void Populate(int select);
  void AddItems(const std::vector<DefinitionTree::Item>& items, const wxTreeItemId& parent);
  // The selected item's position: a definition's, DefinitionTree::kFolder
  // for a folder; nothing when no item is selected.
  std::optional<int> SelectedPosition() const;
  bool Ask(const std::string& question) const;
  void OnSelectionChanged();
  void ShowDefinition(int position);
  void ShowFolder();
  void ShowPreview(int previewId);
  void EnableChoiceButtons(bool deleteSaved, bool defaults, bool print);
  void PaintPreview(wxWindow& frame);

  DefinitionChoices choices_;
  wxTreeCtrl* tree_;
  wxStaticText* description_;
  wxWindow* previewFrame_;
  CMetaFileInfo preview_;
  std::vector<wxTreeItemId> items_;  // by position
};
