/*
 * Sets up the document manager that the document tests share and makes or counts book files for
 * them. Documents are opened and created through the manager, with its single template pairing
 * CKelvorDoc and HintView, while book files are written and counted through separate database
 * sessions. Setup and teardown also install and remove state held by CKelvorDoc itself, so that
 * one test leaves nothing for the next.
 */
#include "tests/core/document/DocumentFixture.h"

#include <wx/button.h>
#include <wx/textctrl.h>

#include "core/record/FieldIds.h"
#include "core/store/ABAddressDatabase.h"
#include "core/document/KelvorHint.h"
#include "tests/support/ScriptedPasswordPrompt.h"

wxIMPLEMENT_DYNAMIC_CLASS(HintView, wxView);

void HintView::OnUpdate(wxView*, wxObject* hint) { hints.push_back(CKelvorHint::Of(hint)); }

// ChangeValue sets the text without sending a change event, and the OK press is a button event
// handed to the dialog. A refused name leaves GetFileName empty, so the loop goes on to the next
// one.
int FillNewBook::OnInvoked(CDlgNewBookFile* dialog) const {
  for (const std::string& name : names_) {
    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgNewBookFile::kIdName))->ChangeValue(wxString::FromUTF8(name));
    dynamic_cast<wxTextCtrl*>(dialog->FindWindow(CDlgNewBookFile::kIdFolder))->ChangeValue(wxString::FromUTF8(folder_));
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    click.SetEventObject(dialog->FindWindow(wxID_OK));
    dialog->ProcessWindowEvent(click);
    // The dialog keeps a name only when it takes it.
    if (!dialog->GetFileName().empty()) return wxID_OK;
  }
  return wxID_CANCEL;
}

void DocumentTest::SetUp() {
  std::filesystem::create_directories(Books());
  manager_ = new wxDocManager;
  // The template registers itself with the manager, which then owns it; it needs no delete here.
  new wxDocTemplate(manager_, "Address Book", "*.AB2", "", "AB2", "Address Book", "Book View", CLASSINFO(CKelvorDoc),
                    CLASSINFO(HintView));
  CKelvorDoc::InstallBookCounter(manager_);
}

// Documents are closed while the manager and the hooks still exist. Passing true forces the close
// even when a document would object.
void DocumentTest::TearDown() {
  manager_->CloseDocuments(true);
  delete manager_;
  CKelvorDoc::InstallBookCounter(nullptr);
  CKelvorDoc::SetAppHooks({});
}

void DocumentTest::MakeBook(const std::string& path, const std::vector<std::string>& lastNames,
                            const std::string& password) {
  CABAddressDatabase db;
  ASSERT_TRUE(db.StartSession(true));
  ASSERT_TRUE(db.CreateFile(path));
  for (const std::string& name : lastNames) {
    db.BlankRecord();
    db.SetField(kFieldLastName, name.c_str());
    ASSERT_TRUE(db.AddRecord());
  }
  if (!password.empty()) {
    // ChangePassword asks for the new password through a prompt, so the scripted one must be alive
    // during the call.
    ScriptedPasswordPrompt prompt;
    prompt.answers = {password};
    ASSERT_TRUE(db.ChangePassword());
  }
  db.CloseFile();
}

int DocumentTest::CountAddresses(const std::string& path, const std::string& password) {
  CABAddressDatabase db;
  if (!db.StartSession(true) || !db.OpenFile(path, password)) return -1;
  const int count = db.GetRecordCount();
  db.CloseFile();
  return count;
}

CKelvorDoc* DocumentTest::Open(const std::string& path) {
  return dynamic_cast<CKelvorDoc*>(manager_->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT));
}

CKelvorDoc* DocumentTest::New() {
  return dynamic_cast<CKelvorDoc*>(manager_->CreateDocument(wxString(), wxDOC_NEW));
}
