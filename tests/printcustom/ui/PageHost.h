#pragma once

// A customise page in a dialog of the test's own, over a definition stored
// in the test's print store: the page gets the sheet's context, is shown and
// initialised as the sheet does when its tab is first opened; Store writes
// the page into the definition object and Save writes that object back at
// its position, as the sheet's Save does.

#include <gtest/gtest.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

#include <memory>

#include "core/store/ABProgramSettings.h"
#include "core/store/KelvorDocData.h"
#include "entry/controls/CCMeasureEdit.h"
#include "printcustom/CustomSheetContext.h"
#include "printcustom/ui/PrCusPage.h"
#include "tests/support/EventPump.h"

template <class Definition>
class PageHost {
 public:
  PageHost() = default;
  ~PageHost() { Close(); }
  PageHost(const PageHost&) = delete;
  PageHost& operator=(const PageHost&) = delete;

  // The definition at the position (-1: none) under a page of class Page.
  template <class Page>
  Page* Open(int position, CustomSheetContext context = {}) {
    Close();
    definition_ = std::make_unique<Definition>();
    definition_->LoadAt(position);
    context_ = context;
    context_.position = position;
    context_.definition = definition_.get();
    context_.document = &document_;
    context_.options = &options_;
    dialog_ = new wxDialog(nullptr, wxID_ANY, "Customize Printout", wxDefaultPosition, wxSize(640, 420));
    auto* page = new Page(dialog_, context_);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(page, 1, wxEXPAND);
    dialog_->SetSizer(sizer);
    dialog_->Show();
    page->SetShown(true);
    page->InitDialog();
    page_ = page;
    return page;
  }

  template <class Control>
  Control* Find(int id) const {
    auto* control = dynamic_cast<Control*>(page_->FindWindow(id));
    EXPECT_NE(control, nullptr) << id;
    return control;
  }
  // Types a text into an edit, as the user leaves it.
  void Type(int id, const char* text) const {
    auto* edit = Find<CCMeasureEdit>(id);
    edit->ChangeValue(text);
    edit->ReadValue();
  }
  // Presses a button of the page.
  void Press(int id) const {
    wxWindow* button = page_->FindWindow(id);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent press(wxEVT_BUTTON, id);
    press.SetEventObject(button);
    button->ProcessWindowEvent(press);
  }
  // The sheet's Save: the page into the definition, the definition into the
  // store.
  void Save() {
    page_->Store();
    EXPECT_TRUE(definition_->SaveAt(context_.position));
  }
  // The sheet's Cancel: nothing is stored.
  void Close() {
    if (dialog_) dialog_->Destroy();
    dialog_ = nullptr;
    page_ = nullptr;
    definition_.reset();
  }

  CPrCusPage* Page() const { return page_; }
  Definition& Def() const { return *definition_; }
  CKelvorDocData& Document() { return document_; }

 private:
  ProgramOptions options_;
  CKelvorDocData document_{options_};
  CustomSheetContext context_;
  std::unique_ptr<Definition> definition_;
  wxDialog* dialog_ = nullptr;
  CPrCusPage* page_ = nullptr;
};

// Shows the measurement edits in millimetres while it lives.
class MetricDisplay {
 public:
  MetricDisplay() { CCMeasureEdit::SetMetricDisplay(true); }
  ~MetricDisplay() { CCMeasureEdit::SetMetricDisplay(false); }
  MetricDisplay(const MetricDisplay&) = delete;
  MetricDisplay& operator=(const MetricDisplay&) = delete;
};
