#pragma once

#include <wx/gdicmn.h>
#include <wx/modalhook.h>
#include <wx/weakref.h>

#include <map>

class wxDialog;
class wxSizeEvent;
class wxTopLevelWindow;
class wxWindow;

// Puts every modal dialog of the program where the user looks for it, whole
// on the screen, centred on the window it belongs to (Owner):
//  - a dialog whose parent cannot take it (hidden, closing or none, as after
//    a window that asked for it has gone) is centred on its owner;
//  - a dialog that its code put a set step aside from the middle of its
//    shown parent keeps that step, from the middle of its owner; one its
//    code centred on its owner (CentreOn) stays centred;
//  - a dialog that stands on the screen (ScreenPlacedDialog, the start-up
//    windows) is put at its step from the middle of the screen's work
//    area, whatever the toolkit's idea of its owner's place;
//  - a dialog is never smaller than its controls need, so the toolkit does
//    not grow it later from its top-left corner;
//  - while a dialog of fixed size is up, a change of its size (the toolkit
//    settling the window it shows) keeps its centre, and it stays whole on
//    the screen.
// The toolkit's own dialogs (messages, files, fonts) are centred on the
// window they stand over as they are shown: the toolkit centres the inside
// of the dialog on the inside of its parent and the window manager then
// puts the dialog's frame there, a title bar below the middle. The frame
// extents a window manager leaves on a hidden window (none, under openbox)
// are not taken for those of the dialogs shown later. Installed by the
// program while the object lives.
class DialogPlacement : public wxModalDialogHook {
 public:
  DialogPlacement();
  ~DialogPlacement() override;
  DialogPlacement(const DialogPlacement&) = delete;
  DialogPlacement& operator=(const DialogPlacement&) = delete;

  // The shown window a dialog asked for from `parent` belongs to: the
  // top-level window of parent when it is shown and stays, else the
  // innermost modal dialog up (other than dialog), else the program's main
  // window, else any shown frame; null when none is shown.
  static wxWindow* Owner(const wxWindow* parent, const wxWindow* dialog = nullptr);
  // The window's rectangle on the screen, its frame included, where the
  // window manager has put it. The toolkit's own idea of a top-level
  // window's place can stand the frame's title bar off: it takes the place
  // from the client area less the frame extents noted for that kind of
  // window, and a window restored maximised at a start, before any other
  // window of its kind had its extents noted, is taken to have none until
  // it is moved again.
  static wxRect FrameRect(const wxWindow& window);
  // Whether a dialog can be shown over the window and placed on it.
  static bool CanOwn(const wxWindow* window);
  // Centres the window on owner (on the screen when null), whole on the
  // screen that owner is on; once shown, it is moved there at once.
  static void CentreOn(wxTopLevelWindow& window, const wxWindow* owner);
  // Moves the window inside the work area of its screen.
  static void KeepOnScreen(wxTopLevelWindow& window);

 protected:
  int Enter(wxDialog* dialog) override;
  void Exit(wxDialog* dialog) override;

 private:
  static wxPoint PlaceOf(wxDialog& dialog);
  static wxPoint StepAside(const wxDialog& dialog, const wxWindow* owner, const wxRect& area);
  void OnSize(wxSizeEvent& event);
  void Forget(const wxDialog* dialog);

  // The centre a dialog up was given. The dialog is held weakly: one that
  // another hook answered without a modal run has no Exit and may be gone
  // by the time its entry is forgotten.
  struct Placed {
    wxWeakRef<wxDialog> dialog;
    wxPoint centre;
  };
  std::map<const wxDialog*, Placed> centres_;
  unsigned long mapHook_ = 0;  // the toolkit's dialogs are placed as they are mapped
  unsigned long extentsHook_ = 0;  // the frame extents of hidden windows are not noted
};
