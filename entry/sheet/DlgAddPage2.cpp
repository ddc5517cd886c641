/*
 * Lays out the work page from one field table, one label-edit pair a row, under a header the base
 * page fills with the sheet's name line on loading. Saving feeds the lists twice, with the buffer
 * before the edits are copied and again after.
 */
#include "entry/sheet/DlgAddPage2.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

#include <iterator>

#include "core/record/FieldIds.h"
#include "entry/sheet/AddressPageIds.h"

namespace {

using F = AddressPageField;
using Fmt = CSmartFormatedEdit;

// Organization is the same record field page 1 edits, so the page that saves last decides its
// text.
const AddressPageField kWorkFields[] = {
    {kIdP2JobTitle, "Job Title", kFieldJobTitle, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP2WorkPhone, "Work Phone", kFieldWorkPhone, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP2WorkExt, "Work Ext", kFieldWorkPhoneExt, 9, F::kPlain, Fmt::kFormatNone},
    {kIdP2WorkFax, "Work Fax", kFieldWorkFax, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP2Email1, "E-mail 1", kFieldEmail, 79, F::kCompleting, Fmt::kFormatNone},
    {kIdP2Email2, "E-mail 2", kFieldEmail2, 79, F::kCompleting, Fmt::kFormatNone},
    {kIdP2HomePage, "Internet Home Page", kFieldHomePage, 79, F::kPlain, Fmt::kFormatNone},
    {kIdP2Organization, "Organization", kFieldOrganization, 79, F::kCompleting, Fmt::kFormatNone},
};

}  // namespace

CDlgAddPage2::CDlgAddPage2(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  AddHeader(column, kIdP2Header);
  AddFieldGrid(column, kWorkFields, std::size(kWorkFields), 1, 1);
  column->Add(new wxStaticText(this, wxID_ANY, "Example:  name@company.com    www.company.com"), 0, wxALL, 6);
  AddMoreInfo(column, true, true);
  SetSizer(column);
}

int CDlgAddPage2::FirstFieldId() const { return kIdP2JobTitle; }
