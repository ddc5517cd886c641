#pragma once

#include <wx/docmdi.h>

#include "core/record/WinPlacementRec.h"

// A book's window inside the main window, asked for at 640 by 388 pixels, at
// least 200 by 200 (a
// tab takes the size of the main window's client area). A placement stored with the book's
// layout is applied at the window's next activation; where the windowing
// system cannot apply a child placement (tabbed book windows), it is kept
// and handed back for storing. On activation the main window's menu follows
// the mode of the window's view.
class CKelvorMDIFrame : public wxDocMDIChildFrame {
 public:
  static constexpr int kInitialWidth = 640;
  static constexpr int kInitialHeight = 388;
  // Neither side of the window is made smaller than this.
  static constexpr int kMinimumSize = 200;

  CKelvorMDIFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, const wxString& title);

  // The placement to apply at the next activation.
  virtual void SetPendingPlacement(const WinPlacementRec& placement);
  bool HasPendingPlacement() const { return pendingPlacement_; }

  // The placement to store for the window: the one last applied (the
  // windowing system may not have been able to), else the window's own.
  WinPlacementRec GetPlacement() const;

 protected:
  // Keeps the least size asked for; tabbed book windows, which take the size
  // of their tab, then still report it.
  void DoSetSizeHints(int minW, int minH, int maxW, int maxH, int incW, int incH) override;

 private:
  void OnActivate(wxActivateEvent& event);
  void ApplyPendingPlacement();

  bool pendingPlacement_ = false;
  WinPlacementRec placement_{};
  bool keptPlacement_ = false;
};
