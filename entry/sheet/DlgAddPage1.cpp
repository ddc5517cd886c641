/*
 * Lays out the first page from one field table and checks the record for a name. Every entry goes
 * through the base page, which makes the edits in table order and exchanges them in that order. No
 * header is added, so loading does not ask the sheet for its name line, and the lists are fed only
 * after the edits are saved. CheckName is separate from the exchange and reads the record buffer,
 * so it sees typed text only once the page has been saved.
 */
#include "entry/sheet/DlgAddPage1.h"

#include <wx/sizer.h>

#include <iterator>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "entry/controls/ArrayMatch.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"

namespace {

using F = AddressPageField;
using Fmt = CSmartFormatedEdit;

// The fields as the page shows them, two to a row from the top left, which
// is also the order the Tab key walks: the title first, where typing starts.
const AddressPageField kPrimaryFields[] = {
    {kIdP1Title, "Title", kFieldTitle, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1First, "First", kFieldFirstName, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1Middle, "MI", kFieldMiddleInitial, 1, F::kPlain, Fmt::kFormatNone},
    {kIdP1Last, "Last", kFieldLastName, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1SpouseTitle, "Spouse Title", kFieldSpouseTitle, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1SpouseFirst, "Spouse First", kFieldSpouseFirstName, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1SpouseMiddle, "Spouse MI", kFieldSpouseMiddleInitial, 1, F::kPlain, Fmt::kFormatNone},
    {kIdP1SpouseLast, "Spouse Last", kFieldSpouseLastName, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1Organization, "Organization", kFieldOrganization, 79, F::kCompleting, Fmt::kFormatNone},
    {kIdP1Address1, "Address Line 1", kFieldAddressLine1, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1Address2, "Address Line 2", kFieldAddressLine2, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1City, "City", kFieldCity, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1State, "State/Prov.", kFieldState, 39, F::kFormatting, Fmt::kFormatCode},
    {kIdP1Zip, "Zip/Postal Code", kFieldZip, 19, F::kFormatting, Fmt::kFormatZip},
    {kIdP1Country, "Country", kFieldCountry, 39, F::kCompleting, Fmt::kFormatNone},
    {kIdP1HomeFax, "Home Fax", kFieldHomeFax, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP1HomePhone, "Home Phone", kFieldHomePhone, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP1HomeExt, "Ext.", kFieldHomePhoneExt, 9, F::kPlain, Fmt::kFormatNone},
    {kIdP1Pager, "Pager", kFieldPager, 39, F::kFormatting, Fmt::kFormatPhone},
    {kIdP1Cellular, "Cellular Phone", kFieldCellularPhone, 39, F::kFormatting, Fmt::kFormatPhone},
};

}  // namespace

CDlgAddPage1::CDlgAddPage1(wxWindow* parent, CDlgAddSheet& sheet) : CDlgAddPage(parent, sheet) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  // Two label-edit pairs a row put Title and First on the first row; the 20 entries fill ten rows.
  AddFieldGrid(column, kPrimaryFields, std::size(kPrimaryFields), 2, 1);
  AddMoreInfo(column, false, true);
  SetSizer(column);
  // Must follow AddFieldGrid, which creates the city's matcher and the state edit; earlier the
  // lookup would find no matcher and do nothing.
  BindCompanion(kIdP1City, kIdP1State);
}

// Also where the base page puts the focus when its own name check fails.
int CDlgAddPage1::FirstFieldId() const { return kIdP1Title; }

bool CDlgAddPage1::CheckName() {
  if (CABUtility::RecordHasName(Sheet().GetRecord())) return true;
  theUtility.MessageBoxId(kMsgNoAddressName, wxOK | wxICON_EXCLAMATION, kMsgNoAddressName);
  Focus(kIdP1Title);
  return false;
}
