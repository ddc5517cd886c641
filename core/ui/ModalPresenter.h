#pragma once

class wxDialog;
class wxTopLevelWindow;
class wxWindow;

// Brings a modal window to the user when it comes up: a window shown while the
// main window is still being mapped and maximised can otherwise land behind
// it or stay without focus, so the program looks idle and Enter goes nowhere.
// Once the dialog is shown (and again when the event loop is idle after that)
// it is raised and activated, and `focus` takes the focus: the default button,
// so Enter chooses it, or the edit the user is to type in.
namespace ModalPresenter {

void PresentOnShow(wxDialog& dialog, wxWindow& focus);

// Gives the window back to the user after a window over it has closed (its
// help, a message): the window manager may activate another window of the
// program, leaving the window waiting behind it, or none. The window is
// activated in the user's place, and focus (when given and still there)
// takes the focus; once more when the event loop is idle after that.
// It serves as well for a window just shown: a window manager that prevents
// focus stealing leaves a new window without the focus when the user's last
// key was before the window it replaces took the activation (the print
// wizard), so the keys went on to the main window.
void Return(wxTopLevelWindow& window, wxWindow* focus);

// The innermost modal dialog now up; null when none is.
wxDialog* InnermostModal();

}  // namespace ModalPresenter
