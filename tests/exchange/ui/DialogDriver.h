/*
 * Each action looks its control up by id and type, sets its state where it has one and sends the
 * matching command event to the control's own handler, which has run by the time the action
 * returns.
 */
#pragma once

// Drives a dialog's controls by id as a user's clicks do: the control's
// state changes and its event is sent.

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/window.h>

template <class Control>
Control* ControlOf(wxWindow* dialog, int id) {
  // An id that is missing or belongs to another kind of control gives null here and is noted as a
  // failure with its id.
  auto* control = dynamic_cast<Control*>(dialog->FindWindow(id));
  EXPECT_NE(control, nullptr) << id;
  return control;
}

inline void Send(wxWindow* control, wxEventType type, int selection = -1) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  event.SetInt(selection);
  control->GetEventHandler()->ProcessEvent(event);
}

inline void Press(wxWindow* dialog, int id) { Send(ControlOf<wxButton>(dialog, id), wxEVT_BUTTON); }

inline void ChooseRadio(wxWindow* dialog, int id) {
  auto* radio = ControlOf<wxRadioButton>(dialog, id);
  // SetValue alone sends no event, so the dialog hears of the choice only through Send.
  radio->SetValue(true);
  Send(radio, wxEVT_RADIOBUTTON);
}

inline void ChooseText(wxWindow* dialog, int id, const wxString& text) {
  auto* choice = ControlOf<wxChoice>(dialog, id);
  // A text the choice does not offer ends this helper before any event is sent.
  ASSERT_TRUE(choice->SetStringSelection(text)) << text;
  Send(choice, wxEVT_CHOICE, choice->GetSelection());
}

inline void SelectRow(wxWindow* dialog, int id, int row) {
  auto* list = ControlOf<wxListBox>(dialog, id);
  list->SetSelection(row);
  Send(list, wxEVT_LISTBOX, row);
}

inline void DoubleClickRow(wxWindow* dialog, int id, int row) {
  auto* list = ControlOf<wxListBox>(dialog, id);
  list->SetSelection(row);
  Send(list, wxEVT_LISTBOX_DCLICK, row);
}

inline bool IsEnabled(wxWindow* dialog, int id) { return dialog->FindWindow(id)->IsEnabled(); }
