#pragma once

#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "comms/verify/DlgAmsRequired.h"
#include "comms/verify/DlgVerifyAddresses.h"
#include "comms/verify/DlgVerifyProgress.h"
#include "comms/verify/DlgVerifyResults.h"
#include "comms/verify/MorluxLibrary.h"
#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "platform/Profile.h"
#include "tests/support/FileDialogPath.h"
#include "tests/support/gui/BookWindowTest.h"
#include "verify/engine/CassSettings.h"

// Answers the windows of a verification run and notes what they showed: the
// progress dialog runs for real; the results dialog, "AMS CD-ROM Required"
// and the message boxes are answered.
class VerifyScript : public wxModalDialogHook {
 public:
  VerifyScript() { Register(); }
  ~VerifyScript() override { Unregister(); }

  int resultsAnswer = wxID_OK;
  int amsAnswer = wxID_CANCEL;
  std::vector<std::string> resultLines;
  std::string total, updated;
  std::vector<std::string> amsTexts;
  std::vector<std::string> messages;
  int progressShown = 0;
  // The files chosen with Setup, in turn: with any, "AMS CD-ROM Required"
  // is shown and its Setup pressed for each, instead of being answered.
  std::vector<std::string> setupChoices;
  size_t chosen = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dynamic_cast<CDlgVerifyProgress*>(dialog)) {
      ++progressShown;
      return wxID_NONE;
    }
    if (dynamic_cast<CDlgVerifyResults*>(dialog)) {
      const auto* list = dynamic_cast<wxListBox*>(dialog->FindWindow(CDlgVerifyResults::kList));
      for (unsigned i = 0; i < list->GetCount(); ++i) resultLines.push_back(list->GetString(i).utf8_string());
      total = Label(dialog, CDlgVerifyResults::kTotal);
      updated = Label(dialog, CDlgVerifyResults::kUpdated);
      return resultsAnswer;
    }
    if (dynamic_cast<CDlgAmsRequired*>(dialog)) {
      amsTexts.push_back(Label(dialog, CDlgAmsRequired::kText));
      if (setupChoices.empty()) return amsAnswer;
      dialog->CallAfter([this, dialog] {
        while (chosen < setupChoices.size() && dialog->IsModal()) {
          wxCommandEvent setup(wxEVT_BUTTON, CDlgAmsRequired::kSetup);
          dialog->FindWindow(CDlgAmsRequired::kSetup)->ProcessWindowEvent(setup);
        }
        // Still waiting after the last choice: given up.
        if (dialog->IsModal()) dialog->EndModal(wxID_CANCEL);
      });
      return wxID_NONE;
    }
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
      PickDialogPath(files, wxString::FromUTF8(setupChoices.at(chosen++)));
      return wxID_OK;
    }
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage().utf8_string());
      return wxID_OK;
    }
    return wxID_NONE;
  }
  void Exit(wxDialog*) override {}

 private:
  // The label with its line breaks (wrapping) as blanks.
  static std::string Label(wxDialog* dialog, int id) {
    const auto* text = dynamic_cast<wxStaticText*>(dialog->FindWindow(id));
    std::string label = text ? text->GetLabel().utf8_string() : std::string();
    std::replace(label.begin(), label.end(), '\n', ' ');
    return label;
  }
};

// One address of the test book.
struct BookAddress {
  std::string first, last, organisation, line1, line2, city, state, zip;
  std::string secondLine1, secondCity, secondState, secondZip;
  bool inGroup = false;
};

// A small book over the fixture database, opened as the program opens one,
// with the verification library found in the build's lib folder.
class VerifyScreensTest : public BookWindowTest {
 protected:
  static constexpr const char* kGroup = "Clients";

  void SetUp() override {
    CMorluxLibrary::SetFolders({KV_MORLUX_DIR});
    Profile::Get().WriteString(CassSettings::kSection, CassSettings::kDatabase, KV_AMS_FIXTURE_DB);
    ShowMainWindow();
  }
  void TearDown() override {
    BookWindowTest::TearDown();
    CMorluxLibrary::SetFolders({});
  }

  // Makes the book of the addresses and opens it; their record ids.
  std::vector<int32_t> OpenBook(const std::vector<BookAddress>& addresses) {
    std::vector<int32_t> ids;
    {
      CABAddressDatabase db;
      EXPECT_TRUE(db.StartSession(true));
      EXPECT_TRUE(db.CreateFile(book_));
      EXPECT_TRUE(db.AddGroup(kGroup));
      for (const BookAddress& a : addresses) {
        EXPECT_TRUE(db.BlankRecord());
        const std::pair<int32_t, const std::string*> fields[] = {
            {kFieldFirstName, &a.first},         {kFieldLastName, &a.last},      {kFieldOrganization, &a.organisation},
            {kFieldAddressLine1, &a.line1},      {kFieldAddressLine2, &a.line2}, {kFieldCity, &a.city},
            {kFieldState, &a.state},             {kFieldZip, &a.zip},            {kFieldSecondAddressLine1, &a.secondLine1},
            {kFieldSecondCity, &a.secondCity},   {kFieldSecondState, &a.secondState},
            {kFieldSecondZip, &a.secondZip}};
        for (const auto& [field, text] : fields) db.SetField(field, text->c_str());
        if (a.inGroup) db.SetGroupMember(db.FindGroup(kGroup), true);
        EXPECT_TRUE(db.AddRecord());
        ids.push_back(+db.GetCurrent()->id);  // copied out of the packed record
      }
      db.CloseFile();
    }
    EXPECT_TRUE(OpenDocument(book_));
    return ids;
  }

  std::string Field(int32_t id, int32_t fieldId) {
    CABDatabase* db = doc_->GetDatabase();
    EXPECT_TRUE(db->GotoRecord(id));
    std::string text;
    doc_->GetData().GetFieldText(fieldId, text, false, false, false);
    return text;
  }

  // Opens the selection dialog, lets set() set its controls and presses
  // Begin; the run that follows is answered by the script.
  void Begin(const std::function<void(CDlgVerifyAddresses&)>& set = {}) {
    CDlgVerifyAddresses dialog(frame_, *view_);
    dialog.CallAfter([&] {
      if (set) set(dialog);
      wxCommandEvent begin(wxEVT_BUTTON, wxID_OK);
      dialog.ProcessWindowEvent(begin);
    });
    dialog.ShowModal();
  }

  std::string book_ = home_.Path("Verify.AB2");
};
