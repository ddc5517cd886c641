/*
 * Shows the stored definitions of a printout as a tree and turns the selection there into the
 * wizard's chosen definition. A definition's position in choices_ ties the parts together: each
 * tree item carries it as data, and items_ leads from it back to the item. A selection change
 * looks up the position and shows a folder or a definition, and showing a definition writes it to
 * the sheet's state at once. When the list of definitions changes in number or order, Populate has
 * to run again, or the positions held by the tree no longer fit.
 */
#include "printwizard/ui/PrWizPg2.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/imaglist.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include <iterator>
#include <optional>
#include <string>

#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "core/ui/draw/BitmapResource.h"
#include "printengine/picture/LoadMetafileResource.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/ui/PrWizSht.h"

namespace {

// The tree's pictures, in the image list's order.
constexpr const char* kTreeIcons[] = {"ICON440", "ICON435", "ICON453", "ICON437", "ICON452",
                                      "ICON439", "ICON434", "ICON441", "ICON433"};
// These are indexes into kTreeIcons, so reordering that array means changing them and
// kDefinitionImage too: 2 is ICON453 and 4 is ICON452.
constexpr int kImageOpenFolder = 2;
constexpr int kImageClosedFolder = 4;
constexpr int kImageSize = 16;
// The picture of a definition item by printout.
constexpr int kDefinitionImage[] = {1, 3, 5, 0, 6, 7, 8};
// The preview picture loaded for a folder: the default picture.
constexpr int kFolderPreview = -1;

// The definition's position (or DefinitionTree::kFolder) kept with its item.
class PositionData : public wxTreeItemData {
 public:
  // The tree control owns this object once it is given to an item and deletes it together with
  // that item.
  explicit PositionData(int position) : position_(position) {}
  int Position() const { return position_; }

 private:
  int position_;
};

wxImageList* MakeTreeImages() {
  auto* images = new wxImageList(kImageSize, kImageSize, true, static_cast<int>(std::size(kTreeIcons)));
  for (const char* name : kTreeIcons) {
    wxBitmap picture;
    // A blank bitmap fills the place of a picture that fails to load; skipping it would shift the
    // index of each picture after it.
    if (!LoadBitmapResource(name, picture)) picture.Create(kImageSize, kImageSize);
    images->Add(picture);
  }
  return images;
}

}  // namespace

CPrWizPg2::CPrWizPg2(CPrWizSht* sheet) : CPrWizPage(sheet, kIdChoicesPage), choices_(sheet->State().Kind()) {
  LayOutControls();
  BindEvents();
  const ChosenDefinition last = sheet->State().LastDefinitionChoice();
  const std::optional<int> restored = choices_.Tree().FindLastChoice(last.name, last.index);
  // This comes after LayOutControls, whose sizer takes the button's row, and before Populate,
  // which sets whether the button is enabled.
  AttachPrintNow();
  Populate(restored.value_or(DefinitionTree::kFolder));
  // With no last choice to restore, Populate selects nothing, and the frame shows the picture of
  // the last definition in the list instead of staying empty.
  if (!restored && !choices_.Definitions().empty()) ShowPreview(choices_.Definitions().back().previewId);
}

void CPrWizPg2::LayOutControls() {
  tree_ = new wxTreeCtrl(this, kIdChoicesTree, wxDefaultPosition, wxSize(250, 220),
                         wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxTR_HIDE_ROOT | wxTR_SINGLE | wxBORDER_SUNKEN);
  // AssignImageList makes the tree the owner of the images, so the page does not delete them.
  tree_->AssignImageList(MakeTreeImages());
  tree_->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
  // The hidden root serves as parent of the top-level items, and it stays when Populate clears its
  // children.
  tree_->AddRoot(wxEmptyString);
  previewFrame_ = new wxWindow(this, kIdChoicesPreview, wxDefaultPosition, wxSize(220, 160), wxBORDER_SUNKEN);
  previewFrame_->SetBackgroundColour(*wxWHITE);
  description_ = new wxStaticText(this, kIdChoicesDescription, wxEmptyString, wxDefaultPosition, wxSize(220, 60));

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(new wxButton(this, kIdDeleteSaved, "Delete &Saved"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kIdDefaults, "&Defaults"));
  auto* left = new wxBoxSizer(wxVERTICAL);
  left->Add(new wxStaticText(this, wxID_ANY, "Choose a printout:"), 0, wxBOTTOM, 4);
  left->Add(tree_, 1, wxEXPAND);
  left->Add(buttons, 0, wxTOP, 6);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(previewFrame_, 0, wxBOTTOM, 6);
  right->Add(description_, 1, wxEXPAND);
  auto* columns = new wxBoxSizer(wxHORIZONTAL);
  columns->Add(left, 1, wxEXPAND | wxRIGHT, 10);
  columns->Add(right, 0, wxEXPAND);
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(columns, 1, wxEXPAND | wxALL, 8);
  SetSizer(top);
}

void CPrWizPg2::BindEvents() {
  tree_->Bind(wxEVT_TREE_SEL_CHANGED, [this](wxTreeEvent&) { OnSelectionChanged(); });
  tree_->Bind(wxEVT_TREE_ITEM_EXPANDING, [this](wxTreeEvent& event) {
    tree_->SetItemImage(event.GetItem(), kImageOpenFolder);
    tree_->SetItemImage(event.GetItem(), kImageOpenFolder, wxTreeItemIcon_Selected);
  });
  tree_->Bind(wxEVT_TREE_ITEM_COLLAPSING, [this](wxTreeEvent& event) {
    if (tree_->GetItemParent(event.GetItem()) != tree_->GetRootItem()) return;
    tree_->SetItemImage(event.GetItem(), kImageClosedFolder);
    tree_->SetItemImage(event.GetItem(), kImageClosedFolder, wxTreeItemIcon_Selected);
  });
  tree_->Bind(wxEVT_TREE_ITEM_ACTIVATED, [this](wxTreeEvent&) {
    const wxTreeItemId item = tree_->GetSelection();
    // An item with children is a folder and names no definition to go on with, so activating it
    // does not act as Next.
    if (item.IsOk() && !tree_->ItemHasChildren(item)) Sheet().Next();
  });
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DeleteSaved(); }, kIdDeleteSaved);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RestoreDefaults(); }, kIdDefaults);
  previewFrame_->Bind(wxEVT_PAINT, [this](wxPaintEvent&) { PaintPreview(*previewFrame_); });
}

void CPrWizPg2::OnSetActive() { Sheet().SetWizardButtons(true, true, false); }

void CPrWizPg2::Store() { Sheet().State().StoreDefinitionChoice(); }

void CPrWizPg2::Reload() {
  // From here until Populate has run, the tree items and items_ still hold positions of the old
  // list.
  choices_ = DefinitionChoices(Sheet().State().Kind());
  Populate(Sheet().State().Chosen().index);
}

wxTreeItemId CPrWizPg2::ItemOf(int position) const {
  if (position < 0 || position >= static_cast<int>(items_.size())) return {};
  return items_[static_cast<size_t>(position)];
}

void CPrWizPg2::Populate(int select) {
  tree_->DeleteChildren(tree_->GetRootItem());
  // The ids of the deleted items are void now, and the vector needs its full size before AddItems
  // writes into it by position.
  items_.assign(choices_.Definitions().size(), wxTreeItemId());
  AddItems(choices_.Tree().TopLevel(), tree_->GetRootItem());
  EnableChoiceButtons(false, false, true);
  const wxTreeItemId item = ItemOf(select);
  // A position outside the list is allowed and leaves the tree without a selection.
  if (!item.IsOk()) return;
  tree_->EnsureVisible(item);
  tree_->SelectItem(item);
  // Selecting the item can already lead here through the selection event; showing the same
  // definition twice does no harm, and this call does not depend on the event.
  ShowDefinition(select);
}

void CPrWizPg2::AddItems(const std::vector<DefinitionTree::Item>& items, const wxTreeItemId& parent) {
  // The printout's kind is the index: a kind with the value 2 gives image 5, which is ICON439.
  const int definitionImage = kDefinitionImage[Sheet().State().Kind()];
  for (const DefinitionTree::Item& item : items) {
    const int image = item.position == DefinitionTree::kFolder ? kImageClosedFolder : definitionImage;
    const wxTreeItemId id = tree_->AppendItem(parent, WindowText(item.text), image, image, new PositionData(item.position));
    if (item.position != DefinitionTree::kFolder) items_[static_cast<size_t>(item.position)] = id;
    // Children go under the item just added; an item without any passes an empty list, which ends
    // the recursion.
    AddItems(item.children, id);
  }
}

std::optional<int> CPrWizPg2::SelectedPosition() const {
  // The tree selects its hidden root when nothing else is selected; the root
  // carries no position.
  const wxTreeItemId item = tree_->GetSelection();
  const auto* data = item.IsOk() ? static_cast<const PositionData*>(tree_->GetItemData(item)) : nullptr;
  if (!data) return std::nullopt;
  return data->Position();
}

void CPrWizPg2::OnSelectionChanged() {
  const std::optional<int> position = SelectedPosition();
  if (!position)
    previewFrame_->Refresh();
  else if (*position == DefinitionTree::kFolder)
    ShowFolder();
  else
    ShowDefinition(*position);
}

// Makes the definition at a position the wizard's choice: its index, name, description and stock
// flag are copied into the sheet's state, where Store and Reload rely on them. A position without
// a definition changes nothing.
void CPrWizPg2::ShowDefinition(int position) {
  const StoredDefinition* definition = choices_.At(position);
  if (!definition) return;
  // Populate also leads here while the page is being constructed or is not the active one, and
  // then the sheet's buttons belong to another page.
  if (Sheet().ActivePage() == this) Sheet().SetWizardButtons(true, true, false);
  ChosenDefinition& chosen = Sheet().State().Chosen();
  chosen.index = position;
  chosen.name = definition->name;
  chosen.description = definition->description;
  chosen.stock = definition->stock;
  description_->SetLabel(WindowText(definition->description));
  // Wrap puts line breaks into the label itself, so it has to follow SetLabel, which brings in the
  // unbroken text.
  description_->Wrap(previewFrame_->GetSize().GetWidth());
  Layout();
  // A stock definition cannot be deleted and a saved copy has no defaults to return to; one that
  // is neither gets both buttons.
  EnableChoiceButtons(!definition->stock, !definition->savedCopy, true);
  ShowPreview(definition->previewId);
}

// Switches off Next and PRINT, since a folder is nothing to print. The state is left alone and
// still holds the definition chosen before.
void CPrWizPg2::ShowFolder() {
  if (Sheet().ActivePage() == this) Sheet().SetWizardButtons(true, false, false);
  description_->SetLabel(wxEmptyString);
  EnableChoiceButtons(false, false, false);
  ShowPreview(kFolderPreview);
}

void CPrWizPg2::ShowPreview(int previewId) {
  // An id of 0 loads nothing, so the picture shown before stays.
  if (previewId != 0) LoadMetafileResource(previewId, preview_);
  previewFrame_->Refresh();
}

void CPrWizPg2::EnableChoiceButtons(bool deleteSaved, bool defaults, bool print) {
  FindWindow(kIdDeleteSaved)->Enable(deleteSaved);
  FindWindow(kIdDefaults)->Enable(defaults);
  if (wxWindow* button = PrintNowButton()) button->Enable(print);
}

bool CPrWizPg2::Ask(const std::string& question) const {
  wxBell();
  // Any answer other than Yes counts as a refusal, and both callers then leave the definition
  // untouched.
  return theUtility.MessageBoxText(question, wxYES_NO | wxICON_QUESTION, kHelpDialogBase + kIdChoicesPage) == wxYES;
}

void CPrWizPg2::DeleteSaved() {
  const int position = SelectedPosition().value_or(DefinitionTree::kFolder);
  if (position == DefinitionTree::kFolder) return;
  if (!Ask("Delete " + BookText(tree_->GetItemText(tree_->GetSelection())) + "?")) return;
  if (!choices_.Delete(position)) return;
  // The definition that took its position (or the one before it, when it
  // was the last) becomes the choice, so that the wizard never goes on with
  // a position that names another definition or none.
  const int count = static_cast<int>(choices_.Definitions().size());
  // With four definitions left, deleting position 1 selects the new 1, while deleting position 4
  // selects 3. Deleting the only one passes -1, which selects nothing.
  Populate(position < count ? position : count - 1);
}

void CPrWizPg2::RestoreDefaults() {
  const int position = SelectedPosition().value_or(DefinitionTree::kFolder);
  if (position == DefinitionTree::kFolder) return;
  if (!Ask("Replace customized settings with the defaults?")) return;
  if (!choices_.RestoreDefaults(position)) return;
  // Restoring keeps the definition at its position, so renewing the item's text is enough and the
  // tree need not be filled again.
  tree_->SetItemText(ItemOf(position), WindowText(choices_.At(position)->name));
  tree_->SetFocus();
  // The selection has not moved, so no event follows; this call brings the restored name and
  // description into the state and updates the buttons and the preview.
  ShowDefinition(position);
}

void CPrWizPg2::PaintPreview(wxWindow& frame) {
  // The paint DC is created even when there is no picture, because on Windows a paint handler
  // without one leaves the area invalid and is called again and again.
  wxPaintDC dc(&frame);
  if (!preview_.IsEmpty()) preview_.Draw(dc, wxRect(frame.GetClientSize()), true);
}
