#pragma once

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/testing.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>
#include <string>

#include "browser/lists/ABBrowserList.h"
#include "browser/ViewSheetHost.h"
#include "core/record/AddrRec.h"
#include "core/services/ABUtility.h"
#include "entry/sheet/AddressPageIds.h"
#include "entry/sheet/DlgAddPage.h"
#include "entry/sheet/DlgAddSheet.h"
#include "resources/StringIds.h"
#include "tests/browser/OpenBookFixture.h"
#include "tests/entry/sheet/OnModal.h"
#include "tests/support/EventPump.h"
#include "tests/support/TypeThroughDisplay.h"

// Runs code on the add/edit sheet when the view opens it.
using OnSheet = OnModal<CDlgAddSheet>;

// The book's view and a sheet on the test's own record buffers.
class SheetTest : public OpenBookTest {
 protected:
  void SetUp() override {
    OpenBookTest::SetUp();
    ASSERT_TRUE(Open());
    rec_.ext = &ext_;
  }

  // Frees a place in the full book: its first listed record goes.
  void DeleteFirstRow() {
    List()->SelectRow(0);
    ASSERT_TRUE(view_->DeleteSelected(false));
  }
  // A sheet run by hand on the test's buffers.
  std::unique_ptr<CDlgAddSheet> MakeSheet(AddressSheetHost& host, bool edit) {
    auto sheet = std::make_unique<CDlgAddSheet>(edit ? kStrEditAddress : kStrAddAddress, frame_, 0);
    sheet->SetRecord(&rec_, &marks_);
    sheet->SetStore(&host, &doc_->GetSmartEntryLists(), &options_);
    sheet->SetStoredBefore(edit);
    sheet->Prepare();
    return sheet;
  }
  void LoadRow(int row) {
    List()->SelectRow(row);
    ASSERT_TRUE(Db()->GotoRecord(List()->GetItemData(row)));
    CABUtility::CopyRecordParts(&rec_, Db()->GetCurrent());
    Db()->LoadCardMarksInto(rec_.id, &marks_);
  }
  static void ShowPage(CDlgAddSheet& sheet, int page) {
    ASSERT_TRUE(sheet.SelectPage(page));
    ASSERT_EQ(sheet.GetActivePageIndex(), page);
  }
  static wxTextCtrl* Edit(CDlgAddSheet& sheet, int page, int control) {
    return dynamic_cast<wxTextCtrl*>(sheet.GetPage(page)->FindWindow(control));
  }
  // Types into an edit as the user does: the change reaches the sheet.
  static void Type(CDlgAddSheet& sheet, int page, int control, const char* text) {
    wxTextCtrl* edit = Edit(sheet, page, control);
    ASSERT_NE(edit, nullptr) << control;
    edit->SetValue(wxString::FromUTF8(text));
  }
  // Clicks "Secon&dary from:" on page 3.
  static void ChooseBetween(CDlgAddSheet& sheet) {
    auto* between = dynamic_cast<wxRadioButton*>(sheet.GetPage(2)->FindWindow(kIdP3UseBetween));
    between->SetValue(true);
    wxCommandEvent click(wxEVT_RADIOBUTTON, kIdP3UseBetween);
    click.SetEventObject(between);
    between->ProcessWindowEvent(click);
  }
  static std::string Shown(CDlgAddSheet& sheet, int page, int control) {
    return Edit(sheet, page, control)->GetValue().utf8_string();
  }
  // Types over the edit's text with the keyboard, through the display,
  // after a click into it (the display gives the keys to the window that
  // took the pointer's click); false when the edit does not take the focus.
  static bool TypeKeys(wxTextCtrl* edit, const char* text) {
    wxUIActionSimulator input;
    input.MouseMove(edit->GetScreenRect().GetPosition() + wxPoint(4, 4));
    bool released = false;
    const auto release = [&released](wxMouseEvent& event) {
      released = true;
      event.Skip();
    };
    edit->Bind(wxEVT_LEFT_UP, release);
    input.MouseClick();
    edit->SetFocus();
    // The click's own placing of the caret first.
    const bool clicked = PumpUntil([&] { return released && wxWindow::FindFocus() == edit; });
    edit->Unbind(wxEVT_LEFT_UP, release);
    if (!clicked) return false;
    edit->SelectAll();
    return TypeThroughDisplay(*edit, text);
  }

  AddrRecExt ext_{};
  AddrRec rec_{};
  CardMarksRec marks_{};
};
