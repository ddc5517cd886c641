/*
 * Creates the pages of the wizard, adds them in the order of the steps, and moves the focus
 * between the sheet's buttons with the arrow keys. Each page is made with the sheet as its parent
 * and keeps its own values; the accessors in the header hand the pages out so that a caller can
 * fill and read them.
 */
#include "entry/settings/StartWizSheet.h"

#include <string>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "entry/settings/StartWizColumnPage.h"
#include "entry/settings/StartWizFinish.h"
#include "entry/settings/StartWizLabelPage.h"
#include "entry/settings/StartWizPg3.h"
#include "entry/settings/StartWizPg4.h"
#include "entry/settings/StartWizPg6.h"
#include "entry/settings/StartWizPg7.h"
#include "resources/StringIds.h"

namespace {

wxString Caption() {
  std::string text;
  theUtility.LoadText(kStrStartWizardCaption, text);
  return wxString::FromUTF8(Cp1252::ToUtf8(text));
}

}  // namespace

CStartWizSheet::CStartWizSheet(wxWindow* parent, CABDatabase* database, bool lastFirst)
    : CWizardSheet(parent, Caption()),
      fields_(new CStartWizPg1(this)),
      phones_(new CStartWizPg2(this)),
      groups_(new CStartWizPg3(this, database)),
      options_(new CStartWizPg4(this)),
      columns_(new CStartWizColumnPage(this)),
      preview_(new CStartWizPg6(this, lastFirst)),
      cardLists_(new CStartWizPg7(this)),
      finish_(new CStartWizFinish(this)) {
  // This order must match the step numbers that the pages show, such as 3 in CStartWizPg3 and 5 in
  // the note of CStartWizColumnPage.
  for (CWizardPage* page : std::initializer_list<CWizardPage*>{fields_, phones_, groups_, options_, columns_,
                                                                preview_, cardLists_, finish_})
    AddPage(page);
  Bind(wxEVT_CHAR_HOOK, &CStartWizSheet::OnCharHook, this);
}

// Left: Help to Cancel, Cancel to Next; Right: Cancel to Help, Help to
// Cancel. Other keys, and these on other controls, go on as usual.
void CStartWizSheet::OnCharHook(wxKeyEvent& event) {
  const wxWindow* focus = wxWindow::FindFocus();
  // Only direct children of the sheet count, so Left and Right still move the caret in an edit on
  // a page.
  const int from = focus && focus->GetParent() == this ? focus->GetId() : wxID_ANY;
  int to = wxID_ANY;
  if (event.GetKeyCode() == WXK_LEFT)
    to = from == wxID_HELP ? wxID_CANCEL : from == wxID_CANCEL ? wxID_FORWARD : wxID_ANY;
  else if (event.GetKeyCode() == WXK_RIGHT)
    to = from == wxID_CANCEL ? wxID_HELP : from == wxID_HELP ? wxID_CANCEL : wxID_ANY;
  // No move applies when to is wxID_ANY, and FindWindow gives null when there is no such button;
  // both cases fall through to Skip, without which the key would go no further.
  if (wxWindow* target = to == wxID_ANY ? nullptr : FindWindow(to)) {
    target->SetFocus();
    return;
  }
  event.Skip();
}
