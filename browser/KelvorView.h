#pragma once

#include <wx/docview.h>

#include <string>

#include "core/BookFrameView.h"
#include "core/document/KelvorHint.h"

class wxMDIParentFrame;

// The update hint that asks each book's view to select an address: the view
// of the book at `path` (compared ignoring case) selects the first row of its
// active list whose last name, or organisation, begins with `key`.
class CSelectAddressHint : public CKelvorHint {
 public:
  static constexpr int kSelectAddress = 3;

  CSelectAddressHint(std::string path, std::string key, bool byOrganisation)
      : CKelvorHint(kSelectAddress), path(std::move(path)), key(std::move(key)), byOrganisation(byOrganisation) {}

  std::string path;
  std::string key;
  bool byOrganisation;
};

// The main view of an address book: it opens the book's window with its three
// panes, the address list above, the preview and the notes below.
class CKelvorView : public wxView, public BookFrameView {
 public:
  // The main window that book windows open in.
  static void SetMainFrame(wxMDIParentFrame* frame) { mainFrame_ = frame; }

  bool OnCreate(wxDocument* doc, long flags) override;
  void OnDraw(wxDC* dc) override;

  bool IsCardTrackerMode() const override { return false; }
  void RepaintEditedRow() override {}

 private:
  static wxMDIParentFrame* mainFrame_;

  wxDECLARE_DYNAMIC_CLASS(CKelvorView);
};
