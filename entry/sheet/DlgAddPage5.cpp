/*
 * Edits the custom phones, fields and events, where the captions of five rows can be renamed by
 * the user. The texts of the rows go through the base exchange, while labels and numeric event
 * dates are handled in ExchangeFirst, before the name check. The label controls themselves hold
 * the current labels: ShownLabels reads them back for saving and for the rename dialog, and
 * ShowLabels writes them. A click on a label or the Customize button leads to RenameLabels.
 */
#include "entry/sheet/DlgAddPage5.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldIds.h"
#include "entry/controls/CCEdit1.h"
#include "entry/controls/ClipStatic.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DlgAddSheet.h"
#include "entry/sheet/DlgRenameFields.h"

namespace {

using F = AddressPageField;
using Fmt = CSmartFormatedEdit;
using L = CSmartEntryLists;

// One row of the page: the field and, for the renamable ones, the slot of
// the label shown beside it.
struct CustomRow {
  // For a renamable row its label text is not shown; the caption comes from labels_.
  AddressPageField field;
  int labelSlot;  // CustomLabels::Slot, or kOwnCaption
};
constexpr int kOwnCaption = -1;

// The rows in exchange order; each event's date follows it on the page.
const CustomRow kRows[] = {
    {{kIdP5Phone1, "Custom Phone 1", kFieldCustomPhone1, 39, F::kFormatting, Fmt::kFormatPhone},
     CustomLabels::kPhone1},
    {{kIdP5Phone1Ext, "1st Ext", kFieldCustomPhone1Ext, 9, F::kPlain, Fmt::kFormatNone}, kOwnCaption},
    {{kIdP5Phone2, "Custom Phone 2", kFieldCustomPhone2, 39, F::kFormatting, Fmt::kFormatPhone},
     CustomLabels::kPhone2},
    {{kIdP5Phone2Ext, "2nd Ext", kFieldCustomPhone2Ext, 9, F::kPlain, Fmt::kFormatNone}, kOwnCaption},
    {{kIdP5Field1, "Custom Field 1", kFieldCustomField1, 39, F::kCompleting, Fmt::kFormatNone},
     CustomLabels::kField1},
    {{kIdP5Field2, "Custom Field 2", kFieldCustomField2, 39, F::kCompleting, Fmt::kFormatNone},
     CustomLabels::kField2},
    {{kIdP5Field3, "Custom Field 3", kFieldCustomField3, 39, F::kCompleting, Fmt::kFormatNone},
     CustomLabels::kField3},
    {{kIdP5Event1, "Event 1", kFieldEvent1Title, 35, F::kCompleting, Fmt::kFormatNone, L::kEventTitles}, kOwnCaption},
    {{kIdP5Event2, "Event 2", kFieldEvent2Title, 35, F::kCompleting, Fmt::kFormatNone, L::kEventTitles}, kOwnCaption},
};

// The label statics' ids by slot.
constexpr int kLabelIds[CustomLabels::kCount] = {kIdP5Field1Label, kIdP5Field2Label, kIdP5Field3Label,
                                                 kIdP5Phone1Label, kIdP5Phone2Label};

}  // namespace

CDlgAddPage5::CDlgAddPage5(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddHeader(column, kIdP5Header);
  auto* grid = new wxFlexGridSizer(2, wxSize(kPageGap, 3));
  grid->AddGrowableCol(1);
  for (const CustomRow& row : kRows) {
    wxStaticText* caption = nullptr;
    if (row.labelSlot == kOwnCaption) {
      caption = new wxStaticText(this, wxID_ANY, row.field.label);
    } else {
      auto* label = new CClipStatic;
      // Created empty and sized for kLabelLimit average characters, since the text arrives later
      // through ShowLabels.
      label->Attach(kLabelIds[row.labelSlot], this, wxString(), wxDefaultPosition,
                    wxSize(GetCharWidth() * CDlgRenameFields::kLabelLimit, -1));
      // Stored by slot, not by row: the first row, Custom Phone 1, lands at index 3. ShownLabels
      // dereferences every entry, so each slot needs a row in kRows.
      labels_[static_cast<size_t>(row.labelSlot)] = label;
      caption = label;
    }
    grid->Add(caption, 0, wxALIGN_CENTER_VERTICAL | wxEXPAND);
    grid->Add(AddField(this, row.field), 1, wxEXPAND);
    // The dates are not table entries; they are placed by hand after their event and exchanged in
    // ExchangeFirst.
    if (row.field.control == kIdP5Event1) event1Date_ = AddEventDate(*grid, kIdP5Event1Date, "Date of Event 1");
    if (row.field.control == kIdP5Event2) event2Date_ = AddEventDate(*grid, kIdP5Event2Date, "Date of Event 2");
  }
  column->Add(grid, 1, wxEXPAND | wxALL, kPageGap);
  auto* customize = new wxButton(this, kIdCustomize, "&Customize...");
  customize->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RenameLabels(); });
  column->Add(customize, 0, wxLEFT, kPageGap);
  AddMoreInfo(column, true, true);
  SetSizer(column);
  // Covers labels whose mouse events arrive at the page; the hit is found from their rectangles.
  Bind(wxEVT_MOTION, &CDlgAddPage5::OnMouseMove, this);
  Bind(wxEVT_LEFT_DOWN, &CDlgAddPage5::OnLeftDown, this);
  // Where a label gets the mouse itself, it answers as the page does.
  for (CClipStatic* label : labels_) {
    label->SetCursor(wxCursor(wxCURSOR_HAND));
    label->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) { RenameLabels(); });
  }
}

CCCEdit1* CDlgAddPage5::AddEventDate(wxSizer& grid, int id, const char* label) {
  grid.Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
  // Registers the edit for rewriting on OK, but not in fields_, because the record holds this date
  // as numbers.
  CCCEdit1* date = AddDateEdit(this, id);
  grid.Add(date, 1, wxEXPAND);
  return date;
}

int CDlgAddPage5::FirstFieldId() const { return kIdP5Phone1; }

// GetLabelText undoes the ampersand escaping SetLabelText does in ShowLabels, so a label such as
// R&D comes back unchanged.
CustomLabels CDlgAddPage5::ShownLabels() const {
  CustomLabels shown;
  for (size_t slot = 0; slot < labels_.size(); ++slot)
    shown.texts[slot] = Cp1252::FromUtf8(labels_[slot]->GetLabelText().utf8_string());
  return shown;
}

void CDlgAddPage5::ShowLabels(const CustomLabels& labels) {
  for (size_t slot = 0; slot < labels_.size(); ++slot)
    labels_[slot]->SetLabelText(wxString::FromUTF8(Cp1252::ToUtf8(labels.texts[slot])));
}

// Loading: the record's labels where it has them, and the event dates.
// Saving: the shown labels into the record, then the dates, checked.
bool CDlgAddPage5::ExchangeFirst(bool save) {
  AddrRec& rec = *Sheet().GetRecord();
  if (save) {
    // Labels go in first, so they stay in the buffer even when a date is refused.
    ShownLabels().StoreInto(rec);
    return SaveDate(*event1Date_, rec.event1Date) && SaveDate(*event2Date_, rec.event2Date);
  }
  // A label the record leaves empty keeps the one shown, at first the
  // program's own.
  CustomLabels shown = ShownLabels();
  const CustomLabels stored = CustomLabels::Of(rec);
  const CustomLabels program = CustomLabels::Of(Sheet().GetOptions());
  // If the record has Hobby for field 1 and nothing for field 2 on the first load, slot 0 shows
  // Hobby and slot 1 the program's label.
  for (size_t slot = 0; slot < shown.texts.size(); ++slot) {
    if (!stored.texts[slot].empty())
      shown.texts[slot] = stored.texts[slot];
    else if (shown.texts[slot].empty())
      shown.texts[slot] = program.texts[slot];
  }
  ShowLabels(shown);
  LoadDate(*event1Date_, rec.event1Date);
  LoadDate(*event2Date_, rec.event2Date);
  return true;
}

void CDlgAddPage5::RenameLabels() {
  CDlgRenameFields dialog(this);
  dialog.SetLabels(ShownLabels());
  if (dialog.ShowModal() == wxID_OK) {
    const CustomLabels& renamed = dialog.GetLabels();
    // For all addresses this method does not write the buffer itself; the next save copies the
    // labels there from the statics.
    if (dialog.GetScope() == CDlgRenameFields::kAllAddresses)
      Sheet().ApplyCustomLabelsToAll(renamed);
    else
      renamed.StoreInto(*Sheet().GetRecord());
    // Saving reads the statics, so without this the next save would put the old labels back.
    ShowLabels(renamed);
  }
  for (CClipStatic* label : labels_) label->Refresh();
  Sheet().SetModified(1);
}

bool CDlgAddPage5::HitLabel(const wxPoint& point) const {
  // GetRect is relative to the parent, this page, as is the mouse position, so the two compare
  // directly.
  for (const CClipStatic* label : labels_)
    if (label->GetRect().Contains(point)) return true;
  return false;
}

void CDlgAddPage5::OnMouseMove(wxMouseEvent& event) {
  // wxNullCursor gives the page its default cursor back once the mouse is off the labels.
  SetCursor(HitLabel(event.GetPosition()) ? wxCursor(wxCURSOR_HAND) : wxNullCursor);
  event.Skip();
}

void CDlgAddPage5::OnLeftDown(wxMouseEvent& event) {
  // A hit is consumed; other clicks go on to default handling.
  if (HitLabel(event.GetPosition()))
    RenameLabels();
  else
    event.Skip();
}
