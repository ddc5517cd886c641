/*
 * Builds a page's edits from field tables and copies their text between the controls and the
 * sheet's record buffer. AddField records every edit it makes in fields_, and Exchange walks that
 * list in the same order for loading and saving. Completing and formatting edits get a matcher at
 * the same time, which BindLists and BindCompanion look up by control id, so both must run after
 * the edits are made. Leaving a page and the sheet's OK go through Exchange(true), then
 * CheckOnLeave. exchanged_ gates change reports, so text events during an exchange do not mark the
 * sheet modified.
 */
#include "entry/sheet/DlgAddPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "entry/controls/ArrayMatch.h"
#include "entry/controls/CCEdit1.h"
#include "entry/controls/SmartListAttach.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DDXFieldText.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"

namespace {

constexpr int kGap = 4;
constexpr int kGridGap = 6;

}  // namespace

CDlgAddPage::CDlgAddPage(wxWindow* parent, CDlgAddSheet& sheet) : wxPanel(parent, wxID_ANY), sheet_(sheet) {
  Bind(wxEVT_TEXT, &CDlgAddPage::OnChange, this);
  Bind(wxEVT_RADIOBUTTON, &CDlgAddPage::OnChange, this);
}

CDlgAddPage::~CDlgAddPage() = default;

void CDlgAddPage::AddFieldGrid(wxSizer* column, const AddressPageField* fields, size_t count, int pairs,
                               int proportion) {
  auto* grid = new wxFlexGridSizer(2 * pairs, wxSize(kGridGap, kGap));
  // Columns alternate label and edit, and only the edits stretch: with two pairs, columns 1 and 3
  // grow.
  for (int pair = 0; pair < pairs; ++pair) grid->AddGrowableCol(static_cast<size_t>(2 * pair + 1));
  for (size_t i = 0; i < count; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(fields[i].label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(AddField(this, fields[i]), 1, wxEXPAND);
  }
  column->Add(grid, proportion, wxEXPAND | wxALL, kGridGap);
}

wxTextCtrl* CDlgAddPage::AddField(wxWindow* parent, const AddressPageField& field) {
  wxTextCtrl* edit = nullptr;
  if (field.kind == AddressPageField::kPlain) {
    edit = new wxTextCtrl(parent, field.control);
  } else if (field.kind == AddressPageField::kDate) {
    edit = AddDateEdit(parent, field.control);
  } else {
    CSmartEdit* smart = nullptr;
    if (field.kind == AddressPageField::kFormatting) {
      auto* formatting = new CSmartFormatedEdit(parent, field.control);
      formatting->SetFormat(field.format);
      smart = formatting;
    } else {
      smart = new CSmartEdit(parent, field.control);
    }
    // The matcher starts without a list; matchers_ owns it, and the edit later gets only a pointer
    // to it.
    matchers_.emplace_back(field.control, std::make_unique<CArrayMatch>());
    edit = smart;
  }
  edit->SetMaxLength(static_cast<unsigned long>(field.limit));
  // Keeps the address, not a copy, so the table entry must live as long as the page.
  fields_.push_back(&field);
  return edit;
}

void CDlgAddPage::BindLists() {
  CSmartEntryLists* lists = sheet_.GetLists();
  for (const AddressPageField* field : fields_) {
    auto* smart = dynamic_cast<CSmartEdit*>(FindWindow(field->control));
    CArrayMatch* matcher = MatcherOf(field->control);
    // Plain and date edits have no matcher and are passed over.
    if (!smart || !matcher) continue;
    if (lists && field->list != AddressPageField::kListOfField)
      matcher->SetList(&lists->GetList(static_cast<CSmartEntryLists::List>(field->list)));
    else if (lists)
      AttachSmartList(*matcher, *lists, field->field);
    smart->SetMatch(matcher, sheet_.GetOptions());
  }
}

CArrayMatch* CDlgAddPage::MatcherOf(int control) const {
  for (const auto& [id, matcher] : matchers_)
    if (id == control) return matcher.get();
  return nullptr;
}

void CDlgAddPage::BindCompanion(int cityId, int stateId) {
  if (CArrayMatch* matcher = MatcherOf(cityId)) matcher->SetCompanion(dynamic_cast<wxTextCtrl*>(FindWindow(stateId)));
}

wxStaticText* CDlgAddPage::AddHeader(wxSizer* sizer, int id) {
  headerId_ = id;
  auto* header = new wxStaticText(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxST_NO_AUTORESIZE);
  sizer->Add(header, 0, wxEXPAND | wxALL, kGap);
  return header;
}

void CDlgAddPage::AddMoreInfo(wxSizer* sizer, bool back, bool next) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  if (back) {
    auto* button = new wxButton(this, kIdMoreInfoBack, "<< More Info");
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sheet_.ShowNeighbourPage(this, false); });
    row->Add(button, 0, wxALL, kGap);
  }
  row->AddStretchSpacer();
  if (next) {
    auto* button = new wxButton(this, kIdMoreInfoNext, "More Info >>");
    button->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { sheet_.ShowNeighbourPage(this, true); });
    row->Add(button, 0, wxALL, kGap);
  }
  sizer->Add(row, 0, wxEXPAND);
}

CCCEdit1* CDlgAddPage::AddDateEdit(wxWindow* parent, int id) {
  auto* edit = new CCCEdit1;
  edit->Attach(id, parent);
  edit->SetDateMode();
  dateEdits_.push_back(edit);
  return edit;
}

void CDlgAddPage::LoadDate(wxTextCtrl& edit, const RecDate& date) {
  std::string text;
  const bool blank = date.day == 0 && date.month == 0 && date.year == 0;
  // Day, month and year 0 mean no date; a date that cannot be formatted also shows as empty text.
  if (blank || !theUtility.FormatDate(text, date.day, date.month, date.year)) text.clear();
  edit.ChangeValue(wxString::FromUTF8(Cp1252::ToUtf8(text)));
}

bool CDlgAddPage::SaveDate(wxTextCtrl& edit, RecDate& date) {
  const std::string text = Cp1252::FromUtf8(edit.GetValue().utf8_string());
  // Parses into a local, so a refused text leaves the record's date untouched.
  RecDate parsed{};
  if (!theUtility.ParseDate(text.c_str(), parsed.day, parsed.month, parsed.year, true)) {
    edit.SetFocus();
    edit.SelectAll();
    return false;
  }
  date = parsed;
  return true;
}

void CDlgAddPage::Focus(int controlId) {
  if (wxWindow* control = FindWindow(controlId)) control->SetFocus();
}

bool CDlgAddPage::FeedLists() {
  CSmartEntryLists* lists = sheet_.GetLists();
  // Without lists there is nothing to feed and saving goes on; -1 is taken as out of memory and
  // stops the save.
  if (!lists || lists->AddRecord(*sheet_.GetRecord()) != -1) return true;
  theUtility.MessageBoxId(kMsgNoMemory, wxOK | wxICON_EXCLAMATION, kMsgNoMemory);
  return false;
}

bool CDlgAddPage::Exchange(bool save) {
  AddrRec* rec = sheet_.GetRecord();
  if (!rec) return false;
  exchanged_ = false;
  // An id of 0 means the page made no header, as on page 1.
  if (!save && headerId_ != 0) {
    std::string line;
    if (!sheet_.GetNameLine(line)) return false;
    if (auto* header = dynamic_cast<wxStaticText*>(FindWindow(headerId_)))
      header->SetLabelText(wxString::FromUTF8(Cp1252::ToUtf8(line)));
  }
  // Hands the lists the buffer as it was before this page's edits overwrite it.
  if (save && FeedsListsFirst() && !FeedLists()) return false;
  for (const AddressPageField* field : fields_) {
    // Reformats before the copy below, so the record gets the formatted text rather than the typed
    // one.
    if (save && field->kind == AddressPageField::kFormatting)
      if (auto* edit = dynamic_cast<CSmartFormatedEdit*>(FindWindow(field->control))) edit->Reformat();
    DDX_FieldText(save, this, field->control, GetFieldBytes(rec, field->field), GetFieldPlace(field->field).width);
  }
  if (!ExchangeFirst(save)) return false;
  // Checked after the fields are copied, so a name typed on this page counts; on refusal the
  // copied texts stay in the buffer.
  if (save && sheet_.IsValidating() && !CABUtility::RecordHasName(rec)) {
    theUtility.MessageBoxId(kMsgNoAddressName, wxOK | wxICON_EXCLAMATION, kMsgNoAddressName);
    Focus(FirstFieldId());
    return false;
  }
  if (!ExchangeMore(save)) return false;
  if (save && FeedsLists() && !FeedLists()) return false;
  exchanged_ = true;
  return true;
}

bool CDlgAddPage::Leave() { return Exchange(true) && CheckOnLeave(); }

bool CDlgAddPage::SaveOnOk() {
  // Runs before Leave, so the exchange and the date checks read the rewritten texts.
  for (CCCEdit1* edit : dateEdits_) FormatDateText(*edit);
  return Leave();
}

void CDlgAddPage::OnChange(wxCommandEvent& event) {
  if (exchanged_) sheet_.SetModified(1);
  event.Skip();
}
