/*
 * Lets the user pick one of an address's telephones or type a number, and works out the text to
 * dial. SetRecord must come before ShowModal, which fills the rows, settles the first choice and
 * builds the number. After that, a change of telephone, call type, typed text or setup ends in
 * BuildNumber, which derives the shown text, toDial_ and the call types again from choice_ and the
 * on-site marks. OnOk stores the choice, the typed number and the marks in the address, and ends
 * the dialog once there is a digit to dial.
 */
#include "comms/phoneui/DlgDial.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "browser/find/DialogEnd.h"
#include "browser/find/DialogHelpButton.h"
#include "comms/phone/DialableText.h"
#include "comms/phone/PhoneDialer.h"
#include "comms/phone/RecordText.h"
#include "comms/phoneui/DlgDialingProperties.h"
#include "comms/phoneui/DlgModemSetup.h"
#include "core/record/AddrRec.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/services/WindowText.h"
#include "resources/StringIds.h"

namespace {

// The telephones in the order the dialog lists them.
constexpr int kListed[] = {DialPhones::kWork,    DialPhones::kHome,    DialPhones::kSecondary,
                           DialPhones::kSpouse,  DialPhones::kCustom1, DialPhones::kCustom2,
                           DialPhones::kPager,   DialPhones::kCellular};
// The on-site marks as Dial writes them: the spouse's last, so that it
// decides the bit it shares with the secondary telephone.
constexpr int kOnSiteOrder[] = {DialPhones::kWork,   DialPhones::kHome,    DialPhones::kSecondary,
                                DialPhones::kSpouse, DialPhones::kCustom1, DialPhones::kCustom2};
constexpr size_t kLongestPhoneText = 79;

// The two custom telephones take their captions from the labels handed in; a code without a case
// of its own, such as kEntered, gets the caption of the typed number.
std::string Caption(int code, const CDlgDial::Labels& labels) {
  switch (code) {
    case DialPhones::kWork: return "&Work Phone";
    case DialPhones::kHome: return "&Home Phone";
    case DialPhones::kSecondary: return "&Secondary Phone";
    case DialPhones::kSpouse: return "S&pouse Phone";
    case DialPhones::kCustom1: return labels.customPhone1;
    case DialPhones::kCustom2: return labels.customPhone2;
    case DialPhones::kPager: return "Pa&ger";
    case DialPhones::kCellular: return "Cellula&r Phone";
    default: return "&Enter new number:";
  }
}

}  // namespace

CDlgDial::CDlgDial(wxWindow* parent, CPhoneDialer& dialer, const Labels& labels)
    : wxDialog(parent, kId, "Dial"), dialer_(dialer) {
  Build(labels);
}

// Control ids are a base plus the telephone's code, or plus the key's index, so the other methods
// reach a telephone's radio button and text by adding its code.
void CDlgDial::Build(const Labels& labels) {
  auto* phones = new wxFlexGridSizer(2, 4, 8);
  for (int code : kListed) {
    // The first radio button opens the group, and the later ones, with the typed number's, join
    // it, so choosing one clears the others.
    auto* radio = new wxRadioButton(this, kIdPhoneRadio + code, WindowText(Caption(code, labels)),
                                    wxDefaultPosition, wxDefaultSize, code == kListed[0] ? wxRB_GROUP : 0);
    phones->Add(radio, 0, wxALIGN_CENTER_VERTICAL);
    phones->Add(new wxStaticText(this, kIdPhoneText + code, wxEmptyString, wxDefaultPosition, wxSize(220, -1)), 0,
                wxALIGN_CENTER_VERTICAL);
    radio->Bind(wxEVT_RADIOBUTTON, [this, code](wxCommandEvent&) { Choose(code); });
  }
  auto* enteredRadio = new wxRadioButton(this, kIdPhoneRadio + DialPhones::kEntered, Caption(DialPhones::kEntered, labels));
  enteredRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { Choose(DialPhones::kEntered); });
  phones->Add(enteredRadio, 0, wxALIGN_CENTER_VERTICAL);
  entered_ = new wxTextCtrl(this, kIdEntered);
  entered_->SetMaxLength(kLongestEntered);
  entered_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnEnteredText(); });
  phones->Add(entered_, 0, wxEXPAND);

  auto* keypad = new wxGridSizer(3, 4, 4);
  // The keys end at the zero character of kKeys.
  for (int i = 0; kKeys[i]; ++i) {
    const char key = kKeys[i];
    keypad->Add(new wxButton(this, kIdFirstKey + i, wxString(key), wxDefaultPosition, wxSize(36, -1)));
    Bind(wxEVT_BUTTON, [this, key](wxCommandEvent&) { OnKey(key); }, kIdFirstKey + i);
  }
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(phones, 1, wxEXPAND | wxRIGHT, 12);
  top->Add(keypad);

  auto* shownRow = new wxBoxSizer(wxHORIZONTAL);
  shownRow->Add(new wxStaticText(this, wxID_ANY, "Dial:"), 0, wxRIGHT, 6);
  // The label keeps its fixed width when its text changes, so the layout holds for numbers of any
  // length.
  shown_ = new wxStaticText(this, kIdShown, wxEmptyString, wxDefaultPosition, wxSize(300, -1),
                            wxST_NO_AUTORESIZE);
  shownRow->Add(shown_, 1);

  auto* types = new wxStaticBoxSizer(wxHORIZONTAL, this);
  const struct {
    int id;
    const char* caption;
  } kTypes[] = {{kIdLongDistance, "&Long Distance Call"},
                {kIdLocal, "Local &Call"},
                {kIdOnSite, "&On-site Call (dial extension only)"}};
  for (const auto& type : kTypes) {
    auto* radio = new wxRadioButton(types->GetStaticBox(), type.id, type.caption, wxDefaultPosition, wxDefaultSize,
                                    type.id == kIdLongDistance ? wxRB_GROUP : 0);
    // The id is copied into the handler, which runs long after the local table is gone.
    radio->Bind(wxEVT_RADIOBUTTON, [this, id = type.id](wxCommandEvent&) { OnCallType(id); });
    types->Add(radio, 0, wxRIGHT, 12);
  }
  // A radio group cannot be shown with nothing chosen by clearing a button, so this hidden member
  // of the group is chosen when no call type applies.
  noCallType_ = new wxRadioButton(types->GetStaticBox(), wxID_ANY, wxEmptyString);
  noCallType_->Hide();
  types->Add(noCallType_);

  // One text, so that it reads with one blank whatever the theme's spacing
  // after a check box, and a click on any of its words sets the choice.
  logCheck_ = new wxCheckBox(this, kIdLogCall, "Enter this call in the call log.");

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  dial_ = new wxButton(this, wxID_OK, "Dial");
  dial_->SetDefault();
  buttons->Add(dial_, 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kIdDialSetup, "&Dial Setup..."), 0, wxRIGHT, 6);
  buttons->Add(new wxButton(this, kIdModemSetup, "Modem Se&tup..."), 0, wxRIGHT, 6);
  buttons->Add(DialogHelpButton::Make(this, wxID_HELP, kHelpDial));

  auto* column = new wxBoxSizer(wxVERTICAL);
  column->Add(top, 0, wxEXPAND | wxALL, 12);
  column->Add(shownRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  column->Add(types, 0, wxEXPAND | wxALL, 12);
  column->Add(logCheck_, 0, wxLEFT | wxRIGHT, 12);
  column->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 12);
  SetSizerAndFit(column);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOk(); }, wxID_OK);
  // One handler serves the range of ids from kIdDialSetup to kIdModemSetup, so the first must not
  // be the greater, and no other button's id may lie between them.
  Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) { OnSetup(event.GetId()); }, kIdDialSetup, kIdModemSetup);
}

// The cast is unchecked, so the id must be that of a radio button made in Build. FindWindow also
// searches inside the static box, where the call types are.
wxRadioButton* CDlgDial::Radio(int id) const { return static_cast<wxRadioButton*>(FindWindow(id)); }

// A telephone shows its on-site mark when the address has it, and when it
// has an extension without a number.
void CDlgDial::SetRecord(AddrRec& record) {
  // The address is kept by pointer and written by OnOk, so it must outlive the dialog's run.
  record_ = &record;
  for (int code : kOnSiteOrder)
    onSite_[static_cast<size_t>(code)] =
        DialPhones::IsOnSite(record, code) ||
        (!DialPhones::Extension(record, code).empty() && DialPhones::Number(record, code).empty());
}

int CDlgDial::ShowModal() {
  if (!record_) return wxID_CANCEL;
  const std::string first = FieldString(record_->firstName);
  // "Ann" and "Lee" give "Dial Ann Lee"; without a first name the title is "Dial Lee", with no
  // doubled blank.
  SetTitle(WindowText("Dial " + first + (first.empty() ? "" : " ") + FieldString(record_->lastName)));
  Radio(kIdLongDistance)->SetValue(true);
  logCheck_->SetValue(logCall_);
  FillPhones();
  const std::string typed = FieldString(record_->dialNumber);
  // ChangeValue sends no text event; SetValue would run OnEnteredText and choose the typed number
  // before the default is worked out.
  if (!typed.empty()) entered_->ChangeValue(WindowText(typed));
  choice_ = DefaultChoice();
  Radio(kIdPhoneRadio + choice_)->SetValue(true);
  BuildNumber();
  Centre();
  // BuildNumber has just asked the dialer about the line for a listed telephone; without a line
  // the dialog ends as cancelled and is not shown.
  if (noLine_) return wxID_CANCEL;
  if (choice_ == DialPhones::kEntered) {
    entered_->SetFocus();
    entered_->SelectAll();
  } else {
    Radio(kIdPhoneRadio + choice_)->SetFocus();
  }
  return wxDialog::ShowModal();
}

// Each telephone's text is its number with " x" and the extension; one
// without a text cannot be chosen.
void CDlgDial::FillPhones() {
  for (int code : kListed) {
    const std::string text = DialPhones::NumberWithExtension(*record_, code).substr(0, kLongestPhoneText);
    FindWindow(kIdPhoneText + code)->SetLabel(WindowText(text));
    Radio(kIdPhoneRadio + code)->Enable(!text.empty());
  }
}

// The address's dial choice when that telephone can be dialled (the
// spouse's needs a number, the typed number a text); else the first
// telephone with a text; else the typed number.
int CDlgDial::DefaultChoice() const {
  // An address with no choice stored counts as one that chose the work telephone.
  const int stored = record_->phoneToDial == DialPhones::kNone ? int{DialPhones::kWork} : record_->phoneToDial;
  const bool usable = stored == DialPhones::kSpouse || stored == DialPhones::kEntered
                          ? !DialPhones::Number(*record_, stored).empty()
                          : !DialPhones::NumberWithExtension(*record_, stored).empty();
  // A stored code outside the known range is passed over like one that cannot be dialled.
  if (stored >= DialPhones::kFirstCode && stored <= DialPhones::kLastCode && usable) return stored;
  for (int code : kListed)
    if (!DialPhones::NumberWithExtension(*record_, code).empty()) return code;
  return DialPhones::kEntered;
}

void CDlgDial::Choose(int code) {
  choice_ = code;
  BuildNumber();
}

// The text shown and the number to dial for the choice, and the call types
// it allows.
void CDlgDial::BuildNumber() {
  std::string shown;
  if (choice_ == DialPhones::kEntered) {
    shown = toDial_ = EnteredText();
    // A typed number is dialled as it stands, without PrepareNumber, and has no call type.
    ShowCallTypes(false, false, false, 0);
  } else {
    NumberPreparation prepared;
    dialer_.PrepareNumber(DialPhones::Number(*record_, choice_), prepared);
    noLine_ = dialer_.NoLine();
    const std::string extension = DialPhones::Extension(*record_, choice_);
    const bool onSite = onSite_[static_cast<size_t>(choice_)];
    // An on-site call dials the extension alone, so it replaces both the prepared number and its
    // display.
    if (onSite) prepared.display = prepared.dial = extension;
    shown = prepared.display;
    toDial_ = prepared.dial;
    // The on-site mark goes before the dialer's finding: a long-distance number marked on-site
    // shows On-site as chosen.
    const int checked = onSite ? kIdOnSite : prepared.longDistance ? kIdLongDistance : kIdLocal;
    ShowCallTypes(prepared.longDistanceEnabled, prepared.localEnabled, !extension.empty(), checked);
  }
  // Only the shown text is shortened; toDial_ keeps its full length.
  if (shown.size() > kLongestShown) shown = shown.substr(0, kShownHead) + "...";
  shown_->SetLabel(WindowText(shown));
}

void CDlgDial::ShowCallTypes(bool longDistanceEnabled, bool localEnabled, bool onSiteEnabled, int checked) {
  Radio(kIdLongDistance)->Enable(longDistanceEnabled);
  Radio(kIdLocal)->Enable(localEnabled);
  Radio(kIdOnSite)->Enable(onSiteEnabled);
  const bool any = longDistanceEnabled || localEnabled || onSiteEnabled;
  // SetValue sends no radio button event, so showing a call type does not run OnCallType and touch
  // the toll list.
  if (any && checked != 0)
    Radio(checked)->SetValue(true);
  else
    noCallType_->SetValue(true);
}

// Long distance puts the telephone's prefix on the toll list, local takes
// it off; each sets the telephone's on-site mark to whether On-site is
// chosen.
void CDlgDial::OnCallType(int id) {
  if (choice_ == DialPhones::kEntered) return;
  const std::string number = DialPhones::Number(*record_, choice_);
  // The dialer is told at once, whereas the on-site marks wait in onSite_ until OnOk.
  if (id == kIdLongDistance) dialer_.AddToTollList(number);
  if (id == kIdLocal) dialer_.RemoveFromTollList(number);
  // The mark must be set before BuildNumber, which reads it to decide between the number and the
  // extension.
  onSite_[static_cast<size_t>(choice_)] = id == kIdOnSite;
  BuildNumber();
}

// A key types its character into the number (replacing it when all of it
// is selected) and chooses the typed number.
void CDlgDial::OnKey(char key) {
  long from = 0, to = 0;
  entered_->GetSelection(&from, &to);
  const wxString text = entered_->GetValue();
  // With "555" wholly selected, 7 gives "7"; otherwise it goes at the end, wherever the insertion
  // point is, and gives "5557". The length is tested here because SetMaxLength limits what the
  // user types, not what the program sets. A full box beeps and keeps its text.
  if (!text.empty() && from == 0 && to == static_cast<long>(text.length()))
    entered_->ChangeValue(wxString(key));
  else if (static_cast<int>(text.length()) < kLongestEntered)
    entered_->ChangeValue(text + key);
  else
    wxBell();
  Radio(kIdPhoneRadio + DialPhones::kEntered)->SetValue(true);
  entered_->SetFocus();
  // This also clears the selection, so the next key adds to the text and does not replace it.
  entered_->SetInsertionPointEnd();
  dial_->SetDefault();
  // ChangeValue did not run OnEnteredText, so the choice and the number are brought up to date
  // here.
  Choose(DialPhones::kEntered);
}

// Typing a number chooses it.
void CDlgDial::OnEnteredText() {
  Radio(kIdPhoneRadio + DialPhones::kEntered)->SetValue(true);
  Choose(DialPhones::kEntered);
}

void CDlgDial::OnSetup(int id) {
  if (id == kIdDialSetup) {
    CDlgDialingProperties properties(this);
    properties.ShowModal();
  } else {
    CDlgModemSetup setup(this);
    setup.ShowModal();
  }
  // The number is prepared again however the setup dialog ended, since its settings may change
  // what is dialled.
  BuildNumber();
}

std::string CDlgDial::EnteredText() const { return BookText(entered_->GetValue()); }

void CDlgDial::OnOk() {
  // The choice and the typed number are stored before the digit test, so they stay in the address
  // even when there is nothing to dial and the dialog remains open.
  record_->phoneToDial = static_cast<uint8_t>(choice_);
  StoreFieldText(record_->dialNumber, sizeof record_->dialNumber, EnteredText().c_str());
  // The test is on the text to dial, not on the telephone's number: one marked on-site without an
  // extension has an empty text and is refused.
  if (!DialableText::HasDigit(toDial_)) {
    theUtility.MessageBoxId(kMsgNothingToDial, wxOK | wxICON_EXCLAMATION, kMsgNothingToDial);
    return;
  }
  logCall_ = logCheck_->GetValue();
  // Pager and cellular are not in kOnSiteOrder, so an on-site choice for them lasts no longer than
  // the dialog.
  for (int code : kOnSiteOrder) DialPhones::SetOnSite(*record_, code, onSite_[static_cast<size_t>(code)]);
  EndDialogWith(*this, wxID_OK);
}
