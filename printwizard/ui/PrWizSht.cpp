#include "printwizard/ui/PrWizSht.h"

#include <algorithm>
#include <map>
#include <optional>

#include <wx/button.h>
#include <wx/simplebook.h>
#include <wx/sizer.h>

#include "core/services/HelpIds.h"
#include "core/services/HelpLayer.h"
#include "core/ui/DialogPlacement.h"
#include "core/ui/ModalPresenter.h"
#include "printwizard/PrintWizardIds.h"
#include "printwizard/PrintWizardKeys.h"
#include "printwizard/ui/PrCusP11.h"
#include "printwizard/ui/PrCusPg7.h"
#include "printwizard/ui/PrCusPg8.h"
#include "printwizard/ui/PrWizPg1.h"
#include "printwizard/ui/PrWizP10.h"
#include "printwizard/ui/PrWizP12.h"
#include "printwizard/ui/PrWizP13.h"
#include "printwizard/ui/PrWizP15.h"
#include "printwizard/ui/PrWizP16.h"
#include "printwizard/ui/PrWizPg2.h"
#include "printwizard/ui/PrWizPg4.h"
#include "printwizard/ui/PrWizPg6.h"
#include "printwizard/ui/WizardSheetSize.h"

namespace {

using PageMaker = CPrWizPage* (*)(CPrWizSht*);

template <class Page>
CPrWizPage* Make(CPrWizSht* sheet) {
  return new Page(sheet);
}

// What makes a page of a chain.
PageMaker MakerOf(PrintWizardPage page) {
  switch (page) {
    case PrintWizardPage::Choices: return Make<CPrWizPg2>;
    case PrintWizardPage::Finish: return Make<CPrWizPg4>;
    case PrintWizardPage::ListOptions: return Make<CPrWizPg6>;
    case PrintWizardPage::CallLogOptions: return Make<CPrWizP15>;
    case PrintWizardPage::EnvelopeOptions: return Make<CPrWizP10>;
    case PrintWizardPage::LabelOptions: return Make<CPrWizP16>;
    case PrintWizardPage::ReturnLabelOptions: return Make<CPrWizP12>;
    case PrintWizardPage::ReturnAddress: return Make<CPrCusP11>;
    case PrintWizardPage::DateRange: return Make<CPrCusPg7>;
    case PrintWizardPage::CardYears: return Make<CPrCusPg8>;
    case PrintWizardPage::Letters: return Make<CPrWizP13>;
  }
  return nullptr;
}

}  // namespace

CPrWizSht::CPrWizSht(wxWindow* parent, CKelvorDocData* book, bool preview)
    : wxDialog(parent, wxID_ANY, "Printing Wizard"), state_(book, preview) {
  book_ = new wxSimplebook(this);
  kindPage_ = new CPrWizPg1(this, StartingWizardKind());
  pages_.push_back(kindPage_);
  book_->AddPage(kindPage_, wxEmptyString);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  const struct {
    int id;
    const char* label;
    void (CPrWizSht::*handler)(wxCommandEvent&);
  } kButtons[] = {{kIdWizardBack, "< &Back", &CPrWizSht::OnBack},
                  {kIdWizardNext, "&Next >", &CPrWizSht::OnNext},
                  {kIdWizardFinish, "Finish", &CPrWizSht::OnFinish},
                  {kIdWizardCancel, "Cancel", &CPrWizSht::OnCancel},
                  {kIdWizardHelp, "&Help", &CPrWizSht::OnHelp}};
  for (const auto& b : kButtons) {
    buttons->Add(new wxButton(this, b.id, b.label), 0, wxLEFT, 6);
    Bind(wxEVT_BUTTON, b.handler, this, b.id);
  }
  FindWindow(kIdWizardHelp)->Enable(HelpLayer::Installed() != nullptr);
  SetEscapeId(kIdWizardCancel);
  Bind(wxEVT_CHAR_HOOK, &CPrWizSht::OnCharHook, this);

  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(book_, 1, wxEXPAND | wxALL, 8);
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
  SetSizer(top);
  SizeForLargestPage();
  ShowPage(0);
  // The keyboard starts on the printout chosen, the one Enter goes on with.
  ModalPresenter::PresentOnShow(*this, kindPage_->Button(kindPage_->ChosenKind()));
}

void CPrWizSht::SizeForLargestPage() {
  // The pages' sizes follow the fonts and the theme, not the data: a size
  // kept under the same layout is taken as it is, unless the kind page,
  // built already, outgrows it. Otherwise every chain is measured and the
  // size kept; the sheet then keeps one size from the kind page to the last
  // page of any printout.
  layoutKey_ = WizardSheetSize::LayoutKey();
  std::optional<wxSize> largest = WizardSheetSize::Kept(layoutKey_);
  if (!largest || !Holds(*largest, kindPage_->GetBestSize())) {
    largest = MeasureEveryChain();
    WizardSheetSize::Keep(layoutKey_, *largest);
  }
  book_->SetMinSize(*largest);
  Fit();
}

bool CPrWizSht::Holds(const wxSize& room, const wxSize& page) { return page.x <= room.x && page.y <= room.y; }

void CPrWizSht::HoldChain() {
  wxSize room = book_->GetMinSize();
  for (size_t i = 1; i < pages_.size(); ++i) room.IncTo(pages_[i]->GetBestSize());
  if (room == book_->GetMinSize()) return;
  // A page outgrew the size kept (a book whose group names are longer than
  // those of the book measured): the sheet grows rather than cut the page,
  // and keeps the larger size.
  book_->SetMinSize(room);
  Fit();
  WizardSheetSize::Keep(layoutKey_, room);
}

wxSize CPrWizSht::MeasureEveryChain() {
  const PrintWizardKind kind = state_.Kind();
  wxSize largest = kindPage_->GetBestSize();
  // The pages are made without the rows of their address lists, which take
  // most of the time and none of the room. A page that comes in several
  // chains and fills itself again for another printout (the printing
  // choices, the finish page) is made once and refilled.
  measuring_ = true;
  std::map<PrintWizardPage, CPrWizPage*> made;
  for (const PrintWizardKindInfo& info : AllKinds()) {
    state_.SetKind(info.kind);
    for (PrintWizardPage page : info.chain) {
      const auto found = made.find(page);
      CPrWizPage* measured = found != made.end() && found->second->Refill() ? found->second : AddChainPage(page);
      made[page] = measured;
      largest.IncTo(measured->GetBestSize());
    }
  }
  DropChain();
  measuring_ = false;
  state_.SetKind(kind);
  return largest;
}

void CPrWizSht::Place() { DialogPlacement::CentreOn(*this, DialogPlacement::Owner(GetParent(), this)); }

int CPrWizSht::Run() {
  Place();
  // A window manager may put the window elsewhere when it first shows it;
  // once shown, it stands where it is placed.
  CallAfter([this] { Place(); });
  return ShowModal() == kResultPrint ? kResultPrint : kResultNothing;
}

CPrWizPage* CPrWizSht::ActivePage() const {
  const int selection = book_->GetSelection();
  return selection == wxNOT_FOUND ? nullptr : pages_[static_cast<size_t>(selection)];
}

void CPrWizSht::SetWizardButtons(bool back, bool next, bool finish) {
  FindWindow(kIdWizardBack)->Enable(back);
  FindWindow(kIdWizardNext)->Show(!finish);
  FindWindow(kIdWizardNext)->Enable(next);
  FindWindow(kIdWizardFinish)->Show(finish);
  // Enter presses the button that goes on, whichever control of the page
  // has the focus (the kind page's pictures take no Enter of their own).
  static_cast<wxButton*>(FindWindow(finish ? kIdWizardFinish : kIdWizardNext))->SetDefault();
  Layout();
}

void CPrWizSht::DropChain() {
  while (pages_.size() > 1) {
    book_->DeletePage(pages_.size() - 1);
    pages_.pop_back();
  }
}

void CPrWizSht::BuildChain(PrintWizardKind kind) {
  DropChain();
  // The pages load from the records of the printout they are made for.
  state_.SetKind(kind);
  for (PrintWizardPage page : KindInfo(kind).chain) AddChainPage(page);
  HoldChain();
}

CPrWizPage* CPrWizSht::AddChainPage(PrintWizardPage page) {
  pages_.push_back(MakerOf(page)(this));
  if (HasPrintNow(page)) pages_.back()->AttachPrintNow();
  book_->AddPage(pages_.back(), wxEmptyString);
  return pages_.back();
}

void CPrWizSht::Next() {
  if (!ActivePage()->TakeValues()) return;
  const int selection = book_->GetSelection();
  if (ActivePage() == kindPage_) BuildChain(kindPage_->ChosenKind());
  ShowPage(static_cast<size_t>(selection + 1));
}

void CPrWizSht::PrintNow(const CPrWizPage* last) {
  StoreAndFill(last);
  EndModal(kResultPrint);
}

void CPrWizSht::EndMerged() {
  StoreAndFill(ActivePage());
  EndModal(kResultNothing);
}

void CPrWizSht::StoreAndFill(const CPrWizPage* last) {
  for (size_t i = 1; i < pages_.size(); ++i) {
    pages_[i]->Store();
    if (pages_[i] == last) break;
  }
  for (CPrWizPage* page : pages_) page->OnFillJob();
  state_.FillPrintJob();
}

void CPrWizSht::ShowPage(size_t index) {
  if (index >= pages_.size()) return;
  if (CPrWizPage* shown = ActivePage()) shown->ShowSidePicture(false);
  book_->ChangeSelection(index);
  pages_[index]->ShowSidePicture(true);
  pages_[index]->OnSetActive();
}

void CPrWizSht::OnBack(wxCommandEvent&) {
  const int selection = book_->GetSelection();
  if (selection > 0) ShowPage(static_cast<size_t>(selection - 1));
}

void CPrWizSht::OnNext(wxCommandEvent&) { Next(); }

void CPrWizSht::OnFinish(wxCommandEvent&) {
  if (!ActivePage()->OnWizardFinish()) PrintNow(ActivePage());
}

void CPrWizSht::OnCancel(wxCommandEvent&) { EndModal(kResultNothing); }

void CPrWizSht::OnHelp(wxCommandEvent&) {
  if (HelpLayer* help = HelpLayer::Installed()) help->ShowContext(kHelpDialogBase + ActivePage()->GetId());
}

void CPrWizSht::OnCharHook(wxKeyEvent& event) {
  const wxWindow* focus = wxWindow::FindFocus();
  const int key = event.GetKeyCode();
  if (focus && focus->GetParent() == this && (key == WXK_LEFT || key == WXK_RIGHT)) {
    const bool lastPage = book_->GetSelection() + 1 == static_cast<int>(pages_.size());
    const int to = WizardArrowTarget(key == WXK_LEFT ? WizardArrow::Left : WizardArrow::Right, focus->GetId(), lastPage);
    if (wxWindow* target = to ? FindWindow(to) : nullptr) {
      target->SetFocus();
      return;
    }
  }
  event.Skip();
}
