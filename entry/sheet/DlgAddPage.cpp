#include "entry/sheet/DlgAddPage.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "core/record/AddrRec.h"
#include "core/record/Cp1252.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "entry/controls/ArrayMatch.h"
#include "entry/controls/SmartListAttach.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DDXFieldText.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"

namespace {

constexpr int kGap = 4;

}  // namespace

CDlgAddPage::CDlgAddPage(wxWindow* parent, CDlgAddSheet& sheet) : wxPanel(parent, wxID_ANY), sheet_(sheet) {
  Bind(wxEVT_TEXT, &CDlgAddPage::OnChange, this);
  Bind(wxEVT_RADIOBUTTON, &CDlgAddPage::OnChange, this);
}

CDlgAddPage::~CDlgAddPage() = default;

void CDlgAddPage::AddFields(wxWindow* parent, wxFlexGridSizer* grid, const AddressPageField* fields, size_t count) {
  for (size_t i = 0; i < count; ++i) {
    const AddressPageField& field = fields[i];
    wxTextCtrl* edit = nullptr;
    if (field.kind == AddressPageField::kPlain) {
      edit = new wxTextCtrl(parent, field.control);
    } else {
      CSmartEdit* smart = nullptr;
      if (field.kind == AddressPageField::kFormatting) {
        auto* formatting = new CSmartFormatedEdit(parent, field.control);
        formatting->SetFormat(field.format);
        smart = formatting;
      } else {
        smart = new CSmartEdit(parent, field.control);
      }
      auto matcher = std::make_unique<CArrayMatch>();
      if (sheet_.GetLists()) AttachSmartList(*matcher, *sheet_.GetLists(), field.field);
      smart->SetMatch(matcher.get(), sheet_.GetOptions());
      matchers_.emplace_back(field.control, std::move(matcher));
      edit = smart;
    }
    edit->SetMaxLength(static_cast<unsigned long>(field.limit));
    grid->Add(new wxStaticText(parent, wxID_ANY, wxString::FromUTF8(field.label)), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(edit, 1, wxEXPAND);
    fields_.push_back(&field);
  }
}

void CDlgAddPage::BindCompanion(int cityId, int stateId) {
  for (auto& [control, matcher] : matchers_)
    if (control == cityId) matcher->SetCompanion(dynamic_cast<wxTextCtrl*>(FindWindow(stateId)));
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

void CDlgAddPage::Focus(int controlId) {
  if (wxWindow* control = FindWindow(controlId)) control->SetFocus();
}

bool CDlgAddPage::FeedLists() {
  CSmartEntryLists* lists = sheet_.GetLists();
  if (!lists || lists->AddRecord(*sheet_.GetRecord()) != -1) return true;
  theUtility.MessageBoxId(kMsgNoMemory, wxOK | wxICON_EXCLAMATION, kMsgNoMemory);
  return false;
}

bool CDlgAddPage::Exchange(bool save) {
  AddrRec* rec = sheet_.GetRecord();
  if (!rec) return false;
  exchanged_ = false;
  if (!save && headerId_ != 0) {
    std::string line;
    if (!sheet_.GetNameLine(line)) return false;
    if (auto* header = dynamic_cast<wxStaticText*>(FindWindow(headerId_)))
      header->SetLabelText(wxString::FromUTF8(Cp1252::ToUtf8(line)));
  }
  if (save && FeedsListsFirst() && !FeedLists()) return false;
  for (const AddressPageField* field : fields_) {
    if (save && field->kind == AddressPageField::kFormatting)
      if (auto* edit = dynamic_cast<CSmartFormatedEdit*>(FindWindow(field->control))) edit->Reformat();
    DDX_FieldText(save, this, field->control, GetFieldBytes(rec, field->field), GetFieldPlace(field->field).width);
  }
  if (save && sheet_.IsValidating() && !CABUtility::RecordHasName(rec)) {
    theUtility.MessageBoxId(kMsgNoAddressName, wxOK | wxICON_EXCLAMATION, kMsgNoAddressName);
    Focus(FirstFieldId());
    return false;
  }
  if (!ExchangeMore(save)) return false;
  if (save && !FeedLists()) return false;
  exchanged_ = true;
  return true;
}

void CDlgAddPage::OnChange(wxCommandEvent& event) {
  if (exchanged_) sheet_.SetModified(1);
  event.Skip();
}
