/*
 * Edits the family fields, with birthdays and the anniversary kept in the record as text like the
 * other fields. The base exchange therefore copies the date texts unparsed, and CheckOnLeave
 * parses them afterwards. On the sheet's OK the base first rewrites them in the program's date
 * form, since date entries are registered with it as date edits. Spouse organization, job title
 * and fax name their list in the table, so BindLists takes that list instead of the one of their
 * field.
 */
#include "entry/sheet/DlgAddPage4.h"

#include <wx/sizer.h>
#include <wx/textctrl.h>

#include <iterator>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"

namespace {

using F = AddressPageField;
using Fmt = CSmartFormatedEdit;
using L = CSmartEntryLists;

// The fields in exchange order.
const AddressPageField kFamilyFields[] = {
    {kIdP4SpousePhone, "Spouse Phone", kFieldSpousePhone, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP4SpouseExt, "Ext", kFieldSpousePhoneExt, 9, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1, "Child 1", kFieldChild1, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1 + 1, "Child 2", kFieldChild2, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1 + 2, "Child 3", kFieldChild3, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1 + 3, "Child 4", kFieldChild4, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1 + 4, "Child 5", kFieldChild5, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Child1 + 5, "Child 6", kFieldChild6, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP4Birthday, "Birthday", kFieldBirthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Anniversary, "Anniversary", kFieldAnniversary, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4SpouseBirthday, "Spouse Birthday", kFieldSpouseBirthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4SpouseOrganization, "Spouse Organization", kFieldSpouseOrganization, 79, F::kCompleting,
     Fmt::kFormatNone, L::kOrganizations},
    {kIdP4SpouseJobTitle, "Spouse Job Title", kFieldSpouseJobTitle, 39, F::kCompleting, Fmt::kFormatNone,
     L::kJobTitles},
    {kIdP4SpouseFax, "Spouse Fax", kFieldSpouseFax, 39, F::kFormatting, Fmt::kFormatPhone, L::kFaxes},
    {kIdP4Child1Birthday, "Child 1 Birthday", kFieldChild1Birthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Child1Birthday + 1, "Child 2 Birthday", kFieldChild2Birthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Child1Birthday + 2, "Child 3 Birthday", kFieldChild3Birthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Child1Birthday + 3, "Child 4 Birthday", kFieldChild4Birthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Child1Birthday + 4, "Child 5 Birthday", kFieldChild5Birthday, 39, F::kDate, Fmt::kFormatNone},
    {kIdP4Child1Birthday + 5, "Child 6 Birthday", kFieldChild6Birthday, 39, F::kDate, Fmt::kFormatNone},
};

// The date texts in the order they are checked.
constexpr int kCheckedDates[] = {kIdP4Birthday,           kIdP4Anniversary,        kIdP4SpouseBirthday,
                                 kIdP4Child1Birthday,     kIdP4Child1Birthday + 1, kIdP4Child1Birthday + 2,
                                 kIdP4Child1Birthday + 3, kIdP4Child1Birthday + 4, kIdP4Child1Birthday + 5};

}  // namespace

CDlgAddPage4::CDlgAddPage4(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddHeader(column, kIdP4Header);
  // Table order also sets the layout: with two pairs a row, Child 1 and Child 2 share the second
  // row.
  AddFieldGrid(column, kFamilyFields, std::size(kFamilyFields), 2, 1);
  AddMoreInfo(column, true, true);
  SetSizer(column);
}

int CDlgAddPage4::FirstFieldId() const { return kIdP4SpousePhone; }

// Leave calls this after a successful exchange, so the texts are already in the buffer when a date
// is refused; only leaving is stopped.
bool CDlgAddPage4::CheckOnLeave() {
  for (int id : kCheckedDates) {
    // The parsed value is thrown away, because the record holds the text; only whether it parses
    // counts.
    RecDate parsed{};
    // Stops at the first bad date, whose edit SaveDate focuses and selects.
    if (auto* edit = dynamic_cast<wxTextCtrl*>(FindWindow(id)); edit && !SaveDate(*edit, parsed)) return false;
  }
  return true;
}
