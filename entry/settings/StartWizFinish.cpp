/*
 * Builds a page holding just a heading and one line of text; step 0 makes the base class leave out
 * the step note.
 */
#include "entry/settings/StartWizFinish.h"

#include <wx/stattext.h>

#include "core/services/HelpIds.h"

CStartWizFinish::CStartWizFinish(wxWizard* parent)
    : CStartWizPage(parent, kId, 0, "Congratulations!  You have completed the Options Wizard.", kHelpWizardFinish) {
  Body()->Add(new wxStaticText(this, wxID_ANY,
                               "Click Finish to have the wizard apply your information to the Address Book file."));
}
