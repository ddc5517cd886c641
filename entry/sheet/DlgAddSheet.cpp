#include "entry/sheet/DlgAddSheet.h"

#include <wx/artprov.h>
#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/sizer.h>
#include <wx/utils.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>

#include "core/record/AddrRec.h"
#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "core/store/ABDatabase.h"
#include "core/store/BookEdits.h"
#include "core/store/ABProgramSettings.h"
#include "core/ui/draw/BitmapResource.h"
#include "entry/lists/SmartEntryLists.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/AddressSheetHost.h"
#include "entry/sheet/CustomLabels.h"
#include "entry/sheet/DlgAddPage1.h"
#include "entry/sheet/DlgAddPage2.h"
#include "entry/sheet/DlgAddPage3.h"
#include "entry/sheet/DlgAddPage4.h"
#include "entry/sheet/DlgAddPage5.h"
#include "entry/sheet/DlgAddPage6.h"
#include "resources/StringIds.h"

namespace {

// The header line puts this many blanks before the organisation and the
// job title.
const std::string kHeaderGap(10, ' ');
// The status pane of the labels' progress text.
constexpr int kTextPane = 0;
constexpr int kPageNewFocus = 0;
// The pages' help topics, in page order. A dialog's topic follows from its
// window id (its template id), so the sheet takes the id of the page it
// shows.
constexpr int kPageHelp[CDlgAddSheet::kPageCount] = {kHelpAddressPrimary, kHelpAddressWork,
                                                    kHelpAddressSecondary, kHelpAddressFamily,
                                                    kHelpAddressCustom,  kHelpAddressGroupsNotes};

std::string Text(const AddrRec* rec, int field) { return std::string(GetFieldText(rec, field)); }

}  // namespace

namespace {

// GTK scrolls the tabs that do not fit rather than widening the notebook, so
// the sheet is made wide enough to show every page's tab at once: each tab
// takes its caption and the theme's padding and border.
int AllTabsWidth(const wxNotebook& book) {
  constexpr int kTabPadding = 48;
  constexpr int kIconGap = 6;
  const int icon = book.GetImageList() ? book.GetImageList()->GetSize().x + kIconGap : 0;
  int width = 0;
  for (size_t page = 0; page < book.GetPageCount(); ++page)
    width += book.GetTextExtent(book.GetPageText(page)).x + kTabPadding + icon;
  return width;
}

// Each page's tab shows its icon ("ICON469" for the first page on); no tab
// has one when a picture is missing.
void GiveTabsIcons(wxNotebook& book) {
  constexpr int kFirstIcon = 469;
  constexpr int kIconSize = 16;
  auto icons = std::make_unique<wxImageList>(kIconSize, kIconSize);
  for (size_t page = 0; page < book.GetPageCount(); ++page) {
    wxBitmap icon;
    if (!LoadBitmapResource("ICON" + std::to_string(kFirstIcon + static_cast<int>(page)), icon)) return;
    icons->Add(icon);
  }
  book.AssignImageList(icons.release());
  for (size_t page = 0; page < book.GetPageCount(); ++page) book.SetPageImage(page, static_cast<int>(page));
}

// The picture of that name, or the toolkit's own when it is missing.
wxBitmap PictureOr(const std::string& name, const wxArtID& stock) {
  wxBitmap picture;
  return LoadBitmapResource(name, picture) ? picture : wxArtProvider::GetBitmap(stock, wxART_BUTTON);
}

}  // namespace

CDlgAddSheet::CDlgAddSheet(int captionId, wxWindow* parent, int firstPage)
    : wxDialog(parent, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE),
      firstPage_(std::clamp(firstPage, 0, kPageCount - 1)) {
  ShowCaption(captionId);
  auto* column = new wxBoxSizer(wxVERTICAL);
  book_ = new wxNotebook(this, wxID_ANY);
  pages_ = {new CDlgAddPage1(book_, *this), new CDlgAddPage2(book_, *this), new CDlgAddPage3(book_, *this),
            new CDlgAddPage4(book_, *this), new CDlgAddPage5(book_, *this), new CDlgAddPage6(book_, *this)};
  for (CDlgAddPage* page : pages_) book_->AddPage(page, page->Title());
  GiveTabsIcons(*book_);
  book_->SetMinSize(wxSize(AllTabsWidth(*book_), -1));
  column->Add(book_, 1, wxEXPAND | wxALL, kButtonGap);
  CreateButtons(column);
  SetSizerAndFit(column);
  book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGING, &CDlgAddSheet::OnPageChanging, this);
  book_->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, &CDlgAddSheet::OnPageChanged, this);
  Bind(wxEVT_BUTTON, &CDlgAddSheet::OnOk, this, wxID_OK);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNew(); }, kIdSheetNew);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrint(); }, kIdSheetPrint);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNext(); }, kIdSheetNext);
  Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnPrevious(); }, kIdSheetPrevious);
  Bind(wxEVT_CHAR_HOOK, &CDlgAddSheet::OnCharHook, this);
}

CDlgAddSheet::~CDlgAddSheet() {
  CABDatabase* db = GetDatabase();
  const AddrRec* current = db ? db->GetCurrent() : nullptr;
  if (lists_ && current) lists_->GetPairList().InsertSorted(Text(current, kFieldCity), Text(current, kFieldState));
}

// Previous and next at the left, then OK, Cancel, New and Print.
void CDlgAddSheet::CreateButtons(wxSizer* sizer) {
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  previousButton_ = new wxBitmapButton(this, kIdSheetPrevious, PictureOr("PREVRECORD", wxART_GO_BACK));
  nextButton_ = new wxBitmapButton(this, kIdSheetNext, PictureOr("NEXTRECORD", wxART_GO_FORWARD));
  previousButton_->SetToolTip("Previous Record");
  nextButton_->SetToolTip("Next Record");
  row->Add(previousButton_, 0, wxLEFT, kButtonGap);
  row->Add(nextButton_, 0, wxLEFT, kButtonGap);
  row->AddSpacer(3 * kButtonGap);
  row->Add(new wxButton(this, wxID_OK, "OK"), 0, wxLEFT, kButtonGap);
  row->Add(new wxButton(this, wxID_CANCEL, "Cancel"), 0, wxLEFT, kButtonGap);
  newButton_ = new wxButton(this, kIdSheetNew, "Ne&w");
  printButton_ = new wxButton(this, kIdSheetPrint, "&Print");
  row->Add(newButton_, 0, wxLEFT, kButtonGap);
  row->Add(printButton_, 0, wxLEFT | wxRIGHT, kButtonGap);
  sizer->Add(row, 0, wxALL, kButtonGap);
}

void CDlgAddSheet::SetRecord(AddrRec* rec, CardMarksRec* marks) {
  rec_ = rec;
  marks_ = marks;
}

void CDlgAddSheet::SetStore(AddressSheetHost* host, CSmartEntryLists* lists, const ProgramOptions* options) {
  host_ = host;
  lists_ = lists;
  options_ = options;
  for (CDlgAddPage* page : pages_) page->BindLists();
}

CABDatabase* CDlgAddSheet::GetDatabase() const { return host_ ? host_->GetDatabase() : nullptr; }

const ProgramOptions& CDlgAddSheet::GetOptions() const {
  static const ProgramOptions defaults;
  return options_ ? *options_ : defaults;
}

int CDlgAddSheet::ShowModal() {
  Prepare();
  CentreOnParent();
  if (firstPage_ == 0) CallAfter([this] { pages_[0]->FindWindow(kIdP1Title)->SetFocus(); });
  return wxDialog::ShowModal();
}

void CDlgAddSheet::Prepare() {
  if (!GetOptions().enterAsTab) {
    if (auto* ok = dynamic_cast<wxButton*>(FindWindow(wxID_OK))) ok->SetDefault();
  }
  printButton_->Enable(host_ && host_->CanPrintRecord());
  book_->ChangeSelection(static_cast<size_t>(firstPage_));
  LoadShownPage(firstPage_);
  UpdateNavButtons();
}

void CDlgAddSheet::ShowCaption(int stringId) {
  std::string caption;
  theUtility.LoadText(stringId, caption);
  SetTitle(wxString::FromUTF8(caption));
}

void CDlgAddSheet::ShowEditCaption() { ShowCaption(kStrEditAddress); }

bool CDlgAddSheet::GetNameLine(std::string& text) const {
  if (!rec_) return false;
  text.clear();
  for (int field : {kFieldTitle, kFieldFirstName, kFieldLastName})
    if (!Text(rec_, field).empty()) text += Text(rec_, field) + " ";
  const std::string organisation = Text(rec_, kFieldOrganization);
  if (!organisation.empty()) text += (text.empty() ? "" : kHeaderGap) + organisation + " ";
  const std::string job = Text(rec_, kFieldJobTitle);
  if (!job.empty()) text += (!text.empty() && !organisation.empty() ? kHeaderGap : "") + job;
  return true;
}

int CDlgAddSheet::GetActivePageIndex() const { return book_->GetSelection(); }

// The page in hand saves and passes its checks (the Family page's dates
// too), so that nothing unchecked is stored or handed on.
bool CDlgAddSheet::ActivePageLeaves() {
  const int active = GetActivePageIndex();
  return active < 0 || pages_[static_cast<size_t>(active)]->Leave();
}

bool CDlgAddSheet::StoreRecord(bool reset) {
  if (!rec_ || !ActivePageLeaves()) return false;
  if (changed_) {
    if (!host_) return false;
    const bool stored = storedBefore_ ? host_->SaveEditedRecord(*rec_, marks_) : host_->SaveNewRecord(*rec_, marks_);
    // A record the book did not take stays in hand, as typed.
    if (!stored) return false;
    storedBefore_ = true;
    changed_ = false;
  }
  if (reset) ResetBuffers();
  return true;
}

// New, Print, Next and Previous: the pages check the record's name.
bool CDlgAddSheet::StoreValidated(bool reset) {
  validate_ = true;
  const bool stored = StoreRecord(reset);
  validate_ = false;
  return stored;
}

// Every record the sheet stores is an address: New starts a blank one.
void CDlgAddSheet::ResetBuffers() { CBookEdits::BlankAddress(*rec_, marks_); }

void CDlgAddSheet::ReloadShownPages() {
  for (int page = 0; page < kPageCount; ++page)
    if (shown_[static_cast<size_t>(page)]) pages_[static_cast<size_t>(page)]->Exchange(false);
}

// A blank record to add: page 1 with the focus in its Title edit.
void CDlgAddSheet::StartBlank() {
  ShowCaption(kStrAddAddress);
  nextButton_->Enable();
  previousButton_->Enable();
  ReloadShownPages();
  book_->ChangeSelection(kPageNewFocus);
  LoadShownPage(kPageNewFocus);
  pages_[kPageNewFocus]->FindWindow(kIdP1Title)->SetFocus();
  storedBefore_ = false;
}

void CDlgAddSheet::OnNew() {
  if (StoreValidated(true)) StartBlank();
}

void CDlgAddSheet::OnPrint() {
  if (printing_ || !host_ || !host_->CanPrintRecord()) return;
  if (!StoreValidated(false)) return;
  printing_ = true;
  {
    wxBusyCursor wait;
    storedBefore_ = true;
    ShowEditCaption();
    if (const int active = GetActivePageIndex(); active >= 0) pages_[static_cast<size_t>(active)]->Exchange(false);
    UpdateNavButtons();
  }
  host_->PrintRecord(this);
  printing_ = false;
}

void CDlgAddSheet::StepRecord(bool next) {
  if (!StoreValidated(true) || !host_) return;
  wxBusyCursor wait;
  if (host_->LoadNeighbourRecord(next, *rec_, *marks_)) {
    ReloadShownPages();
    UpdateNavButtons();
    storedBefore_ = true;
    ShowEditCaption();
    return;
  }
  StartBlank();
}

void CDlgAddSheet::UpdateNavButtons() {
  if (!host_) return;
  const bool first = host_->IsFirstRow();
  const bool last = host_->IsLastRow();
  wxWindow* focus = FindFocus();
  if (focus == previousButton_ && first) nextButton_->SetFocus();
  if (focus == nextButton_ && last) previousButton_->SetFocus();
  nextButton_->Enable(!last);
  previousButton_->Enable(!first);
}

void CDlgAddSheet::ShowNeighbourPage(CDlgAddPage* from, bool next) {
  const auto at = std::find(pages_.begin(), pages_.end(), from) - pages_.begin();
  const auto to = at + (next ? 1 : -1);
  if (to >= 0 && to < kPageCount) SelectPage(static_cast<int>(to));
}

bool CDlgAddSheet::SelectPage(int page) {
  const int from = GetActivePageIndex();
  if (page == from) return true;
  if (from >= 0 && shown_[static_cast<size_t>(from)] && !pages_[static_cast<size_t>(from)]->Leave()) return false;
  book_->ChangeSelection(static_cast<size_t>(page));
  LoadShownPage(page);
  return true;
}

void CDlgAddSheet::LoadShownPage(int page) {
  SetId(kPageHelp[page] - kHelpDialogBase);
  shown_[static_cast<size_t>(page)] = true;
  pages_[static_cast<size_t>(page)]->Exchange(false);
}

// A tab clicked: the page in hand saves before another is shown. The
// toolkit may switch the tab in spite of a refusal, so the refusing page is
// then put back.
void CDlgAddSheet::OnPageChanging(wxBookCtrlEvent& event) {
  const int from = event.GetOldSelection();
  if (from < 0 || !shown_[static_cast<size_t>(from)] || pages_[static_cast<size_t>(from)]->Leave()) return;
  event.Veto();
  CallAfter([this, from] {
    if (GetActivePageIndex() != from) book_->ChangeSelection(static_cast<size_t>(from));
  });
}

void CDlgAddSheet::OnPageChanged(wxBookCtrlEvent& event) {
  const int to = event.GetSelection();
  if (to >= 0 && to < kPageCount) LoadShownPage(to);
}

// OK: the active page rewrites its dates and saves; a record without a name
// keeps the sheet open on page 1.
void CDlgAddSheet::OnOk(wxCommandEvent&) {
  if (AcceptOk()) EndModal(wxID_OK);
}

bool CDlgAddSheet::AcceptOk() {
  const int active = GetActivePageIndex();
  if (active >= 0 && !pages_[static_cast<size_t>(active)]->SaveOnOk()) return false;
  auto* primary = static_cast<CDlgAddPage1*>(pages_[0]);
  if (!primary->CheckName()) {
    book_->ChangeSelection(0);
    LoadShownPage(0);
    primary->FindWindow(kIdP1Title)->SetFocus();
    return false;
  }
  return true;
}

void CDlgAddSheet::ApplyCustomLabelsToAll(const CustomLabels& labels) {
  CABDatabase* db = GetDatabase();
  if (!db) return;
  theUtility.SetStatusTextId(kTextPane, kStrUpdatingLabels);
  const std::vector<int32_t> ids = host_->GetListedRecordIds();
  size_t done = 0;
  const EditResult written = CBookEdits(*db).UpdateEach(ids, [&](AddrRec& rec) {
    labels.StoreInto(rec);
    theUtility.StepMeter(std::clamp(static_cast<int>(done++ * 100 / ids.size()), 1, 99));
    return true;
  });
  theUtility.StepMeter(100);
  theUtility.SetStatusText(kTextPane, std::string());
  if (written != EditResult::kDone) theUtility.MessageBoxFailed();
}

// ---- Keyboard ----------------------------------------------------------------------------

void CDlgAddSheet::OnCharHook(wxKeyEvent& event) {
  const int key = event.GetKeyCode();
  const bool used = key == WXK_RETURN || key == WXK_NUMPAD_ENTER ? HandleEnter()
                    : key == WXK_LEFT || key == WXK_UP           ? HandleArrow(true)
                    : key == WXK_RIGHT || key == WXK_DOWN        ? HandleArrow(false)
                                                                 : false;
  if (!used) event.Skip();
}

// With "Enter As Tab" on, Enter moves to the next control except on the
// buttons and in the notes; on the record buttons it steps the record.
bool CDlgAddSheet::HandleEnter() {
  wxWindow* focus = FindFocus();
  if (focus == previousButton_) {
    OnPrevious();
    return true;
  }
  if (focus == nextButton_) {
    OnNext();
    return true;
  }
  if (!GetOptions().enterAsTab || !focus) return false;
  constexpr int kEnterKeeps[] = {wxID_OK,        wxID_CANCEL,   wxID_HELP,         kIdSheetNew,
                                 kIdSheetPrint,  kIdGroupSetup, kIdCustomize,      kIdMoreInfoNext,
                                 kIdMoreInfoBack, kIdNotesEdit};
  if (std::find(std::begin(kEnterKeeps), std::end(kEnterKeeps), focus->GetId()) != std::end(kEnterKeeps))
    return false;
  focus->Navigate(wxNavigationKeyEvent::IsForward);
  return true;
}

// Left/Up and Right/Down move between the buttons of the button row.
bool CDlgAddSheet::HandleArrow(bool backward) {
  wxWindow* focus = FindFocus();
  if (focus == previousButton_ || focus == nextButton_) {
    (focus == previousButton_ ? nextButton_ : previousButton_)->SetFocus();
    return true;
  }
  const int id = focus ? focus->GetId() : wxID_NONE;
  wxWindow* help = FindWindow(wxID_HELP);
  wxWindow* target = nullptr;
  if (backward && id == wxID_OK) target = help ? help : printButton_;
  if (!backward && id == kIdSheetPrint) target = help ? help : FindWindow(wxID_OK);
  if (!backward && id == wxID_HELP) target = FindWindow(wxID_OK);
  if (backward && id == wxID_HELP) target = printButton_;
  if (!target) return false;
  target->SetFocus();
  return true;
}
