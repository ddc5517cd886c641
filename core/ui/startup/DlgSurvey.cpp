/*
 * Builds the invitation and its three buttons, whose ids double as the results of the modal run.
 */
#include "core/ui/startup/DlgSurvey.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

CDlgSurvey::CDlgSurvey(wxWindow* parent) : wxDialog(parent, kId, "Address Book Survey") {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* text = new wxStaticText(this, wxID_ANY,
                                "Thank you for using Address Book!\n\n"
                                "Tovrane would like to hear what you think of it. The survey takes only a few "
                                "minutes on the Tovrane web site, and your answers help shape the next version.\n\n"
                                "Would you like to take the survey now?");
  text->Wrap(360);
  top->Add(text, 0, wxALL, 15);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  for (const auto& [id, label] : {std::pair{kYes, "&Yes"}, std::pair{kNo, "&No"}, std::pair{kLater, "&Later"}}) {
    buttons->Add(new wxButton(this, id, label), 0, wxALL, 5);
    // The id is copied under its own name because a structured binding cannot be captured directly
    // before C++20.
    Bind(wxEVT_BUTTON, [this, id = id](wxCommandEvent&) { EndModal(id); }, id);
  }
  top->Add(buttons, 0, wxALIGN_CENTER | wxBOTTOM, 10);
  // Escape then acts as a press of "No" and ends the dialog with 2, the same result as the close
  // box.
  SetEscapeId(kNo);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(kNo); });
  SetAffirmativeId(kYes);
  SetSizerAndFit(top);
  CentreOnScreen();
}
