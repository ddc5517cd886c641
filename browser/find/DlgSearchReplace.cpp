/*
 * Collects the settings of a search and replace pass, runs it through a replace engine and reports
 * the outcome. Begin prepares the engine, reads the controls into a request, checks its dates and
 * hands it over. The pass then either replaces at once or first gathers matches, which a second
 * dialog lets the user thin out before they are applied. The dialog closes when something was
 * replaced or memory ran out; after a bad date, a cancelled confirmation or a pass without
 * replacements it stays open with its settings. Control states are kept in profile sections
 * between uses.
 */
#include "browser/find/DlgSearchReplace.h"

#include <wx/button.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "browser/find/DlgReplaceConfirm.h"
#include "browser/search/FieldKindTable.h"
#include "browser/search/ReplaceEngine.h"
#include "browser/search/ReplaceMatchList.h"
#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/UserPrompts.h"
#include "entry/controls/HistoryComboBox.h"
#include "entry/controls/PersistCheckBox.h"
#include "entry/controls/PersistSelComboBox.h"
#include "platform/Profile.h"
#include "resources/StringIds.h"

namespace {

// The controls' profile sections.
constexpr const char* kSearchKindSection = "Search Fld Type";
constexpr const char* kSearchTextSection = "Search For Text";
constexpr const char* kReplaceKindSection = "Replace Fld Type";
constexpr const char* kFindTextSection = "Text To Replace";
constexpr const char* kReplacementSection = "Replacement Text";
// The section name is the key the state is kept under, so its spelling has to stay as it is or
// remembered settings are no longer found.
constexpr const char* kConfirmSection = "Replace Confrim";
constexpr const char* kMatchCaseSection = "Replace Case Sensitive";
constexpr const char* kAllSection = "Replace All";
constexpr const char* kOnlyShownSection = "Replace Shown";

constexpr const char* kLowMemory = "Available memory is insufficient.\nClose unrelated open windows and retry.";

// The texts are added in table order, so a selection index in the combo box is also the index into
// FieldKindTable; ReadRequest relies on that.
wxArrayString KindTexts() {
  wxArrayString texts;
  for (size_t index = 0; index < FieldKindTable::Count(); ++index)
    texts.Add(FieldKindTable::At(static_cast<int>(index)).comboText);
  return texts;
}

CPersistSelComboBox* KindBox(wxWindow* parent, int id, const char* section, int start) {
  auto* box = new CPersistSelComboBox;
  box->SetSection(section);
  box->Create(parent, id, KindTexts(), wxCB_READONLY);
  // The start entry is used only if the box has no selection after Create, so a selection it
  // already has wins.
  if (box->GetSelection() == wxNOT_FOUND) box->SetSelection(start);
  return box;
}

CHistoryComboBox* HistoryBox(wxWindow* parent, int id, const char* section) {
  auto* box = new CHistoryComboBox;
  box->SetSection(section);
  box->Create(parent, id, {}, 0, wxDefaultPosition, wxSize(240, -1));
  return box;
}

// A check box that starts as `start` unless the profile remembers it.
CPersistCheckBox* CheckBox(wxWindow* parent, int id, const char* label, const char* section, bool start) {
  // Asked before the box is created, so the answer reflects what an earlier use left in the
  // profile.
  const bool remembered = Profile::Get().HasEntry(section, CPersistCheckBox::kStateKey);
  auto* box = new CPersistCheckBox;
  box->SetSection(section);
  box->Create(parent, id, label);
  if (!remembered) box->SetValue(start);
  return box;
}

// Texts leave the controls as UTF-8 and go into the request as Windows-1252.
std::string Stored(const CHistoryComboBox* box) { return Cp1252::FromUtf8(box->GetValue().utf8_string()); }

}  // namespace

CDlgSearchReplace::CDlgSearchReplace(wxWindow* parent, CKelvorDocData& document)
    : wxDialog(parent, kId, "Search and Replace"), document_(document) {
  auto* column = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->AddGrowableCol(1);
  BuildControls(grid);
  column->Add(grid, 0, wxEXPAND | wxALL, 12);
  BuildOptions(column);
  SetSizerAndFit(column);
  // The radio buttons must exist by now, and centring comes after the sizer has given the dialog
  // its final size.
  LoadRadios();
  Centre();
  Bind(wxEVT_BUTTON, &CDlgSearchReplace::OnBegin, this, wxID_OK);
}

// The scope is saved however the dialog ends, after a cancel as well. The radio buttons are child
// windows, which still exist while this destructor body runs.
CDlgSearchReplace::~CDlgSearchReplace() { SaveRadios(); }

void CDlgSearchReplace::BuildControls(wxSizer* grid) {
  searchKind_ = KindBox(this, kIdSearchKind, kSearchKindSection, FieldKindTable::kAreaCodeEntry);
  searchText_ = HistoryBox(this, kIdSearchText, kSearchTextSection);
  replaceKind_ = KindBox(this, kIdReplaceKind, kReplaceKindSection, FieldKindTable::kZipEntry);
  findText_ = HistoryBox(this, kIdFindText, kFindTextSection);
  replacement_ = HistoryBox(this, kIdReplacement, kReplacementSection);
  // The five controls already exist here, so their creation order above, not this table, sets the
  // order in which Tab reaches them.
  const std::pair<const char*, wxWindow*> rows[] = {{"Search In Field:", searchKind_},
                                                    {"Search For Text:", searchText_},
                                                    {"Field Type:", replaceKind_},
                                                    {"Replace Text:", findText_},
                                                    {"Replace With:", replacement_}};
  for (const auto& [label, control] : rows) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(control, 1, wxEXPAND);
  }
}

void CDlgSearchReplace::BuildOptions(wxSizer* column) {
  confirm_ = CheckBox(this, kIdConfirm, "Confirm Before Replacing", kConfirmSection, true);
  matchCase_ = CheckBox(this, kIdMatchCase, "Match Case", kMatchCaseSection, false);
  // wxRB_GROUP opens a group that the next radio button joins, so the two exclude each other. A
  // radio button created between them would join the group too.
  all_ = new wxRadioButton(this, kIdAll, "All Addresses", wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  onlyShown_ = new wxRadioButton(this, kIdOnlyShown, "Only Addressess Shown");
  for (wxWindow* option : std::initializer_list<wxWindow*>{confirm_, matchCase_, all_, onlyShown_})
    column->Add(option, 0, wxLEFT | wxRIGHT | wxBOTTOM, 12);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* begin = new wxButton(this, wxID_OK, "Begin");
  begin->SetDefault();
  buttons->Add(begin, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpSearchReplace));
  column->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 12);
}

// The scope's two radio buttons keep their states as the check boxes do.
void CDlgSearchReplace::LoadRadios() {
  // With nothing stored the value is 0 and all addresses are chosen. Setting one button clears the
  // other, so a single stored state is enough to restore both.
  const int shown = Profile::Get().GetInt(kOnlyShownSection, CPersistCheckBox::kStateKey, 0);
  (shown != 0 ? onlyShown_ : all_)->SetValue(true);
}

void CDlgSearchReplace::SaveRadios() {
  Profile::Batch batch(Profile::Get());
  Profile::Get().WriteInt(kAllSection, CPersistCheckBox::kStateKey, all_->GetValue() ? 1 : 0);
  Profile::Get().WriteInt(kOnlyShownSection, CPersistCheckBox::kStateKey, onlyShown_->GetValue() ? 1 : 0);
}

// ---- Begin ---------------------------------------------------------------------------------------

void CDlgSearchReplace::OnBegin(wxCommandEvent&) {
  CReplaceEngine engine;
  // The engine is prepared before the controls are read, so running out of memory ends the dialog
  // before anything is remembered or replaced.
  if (!engine.Init(document_)) {
    theUtility.MessageBoxText(kLowMemory, wxOK | wxICON_EXCLAMATION, kHelpSearchReplace);
    EndDialogWith(*this, wxID_CANCEL);
    return;
  }
  ReplaceRequest request;
  if (!ReadRequest(request)) return;
  // Texts are remembered only once the request is valid. A date is normalised in the request
  // alone, so the boxes still hold what the user typed.
  for (CHistoryComboBox* box : {searchText_, findText_, replacement_}) box->RememberText();
  engine.Setup(request);
  // False leaves the dialog open for another try, unless Replace has already ended it.
  if (Replace(engine, request.confirm)) EndDialogWith(*this, wxID_OK);
}

bool CDlgSearchReplace::ReadDate(CHistoryComboBox* box, std::string& text) {
  uint8_t day = 0, month = 0;
  int16_t year = 0;
  // The date is parsed and written back into text in the program's own form, so different
  // spellings of one day search alike. If either step fails, the focus goes to the box to be
  // corrected.
  if (theUtility.ParseDate(text.c_str(), day, month, year, true) && theUtility.FormatDate(text, day, month, year))
    return true;
  box->SetFocus();
  return false;
}

bool CDlgSearchReplace::ReadRequest(ReplaceRequest& request) {
  // A box without a selection gives -1, which is raised to 0, the first table entry, so the kind
  // can be used as an index.
  request.searchKind = std::max(searchKind_->GetSelection(), 0);
  request.replaceKind = std::max(replaceKind_->GetSelection(), 0);
  request.searchText = Stored(searchText_);
  request.findText = Stored(findText_);
  request.replacement = Stored(replacement_);
  // An empty search text is let through unparsed, even for a date field.
  if (request.searchKind == FieldKindTable::kDateEntry && !request.searchText.empty() &&
      !ReadDate(searchText_, request.searchText))
    return false;
  // An empty text to replace is let through, but the replacement is parsed even when empty. The
  // text to replace is checked first, so the focus lands on the first wrong field.
  if (request.replaceKind == FieldKindTable::kDateEntry &&
      ((!request.findText.empty() && !ReadDate(findText_, request.findText)) ||
       !ReadDate(replacement_, request.replacement)))
    return false;
  request.confirm = confirm_->GetValue();
  request.matchCase = matchCase_->GetValue();
  request.onlyShown = onlyShown_->GetValue();
  return true;
}

bool CDlgSearchReplace::Replace(CReplaceEngine& engine, bool confirm) {
  if (!confirm) {
    BusyScope busy;
    // Without a match list the engine replaces during the pass itself, and the result is already
    // the number to report.
    return Report(engine.Run(nullptr));
  }
  CReplaceMatchList matches;
  int found = 0;
  {
    // The inner block ends the busy state before a message or the confirmation dialog appears.
    BusyScope busy;
    found = engine.Run(&matches);
  }
  if (found == CReplaceEngine::kOutOfMemory) {
    theUtility.MessageBoxText(kLowMemory, wxOK | wxICON_EXCLAMATION, kHelpSearchReplace);
    // The dialog is ended here, and false keeps OnBegin from ending it a second time with wxID_OK.
    EndDialogWith(*this, wxID_CANCEL);
    return false;
  }
  // With no matches there is nothing to confirm; Report shows the message and gives false.
  if (found <= 0) return Report(found);
  CDlgReplaceConfirm confirmation(this, document_, engine, matches);
  const bool confirmed = confirmation.Ask();
  if (wxWindow* top = GetParent()) top->Refresh();
  // Nothing has been written to the book by this dialog yet, so a cancel only discards the
  // gathered matches.
  if (!confirmed) return false;
  BusyScope busy;
  return Report(engine.ApplyMatches(matches));
}

// The outcome of a pass; true when something was replaced.
bool CDlgSearchReplace::Report(int replaced) {
  // The two failure codes are tested before the value is treated as a count. A count of 3 then
  // gives the completion message and true, which closes the dialog; 0 gives the not-found message
  // and false.
  if (replaced == CReplaceEngine::kPassFailed || replaced == CReplaceEngine::kOutOfMemory) {
    theUtility.MessageBoxFailed();
    return false;
  }
  theUtility.MessageBoxId(replaced > 0 ? kMsgReplaceComplete : kMsgReplaceNotFound, wxOK | wxICON_INFORMATION,
                          kHelpSearchReplace);
  return replaced > 0;
}
