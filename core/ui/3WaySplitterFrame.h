#pragma once

#include <functional>

#include "core/ui/KelvorMDIFrame.h"

class CABSplitWnd;

// Makes one pane of a book window as a child of the given splitter.
using PaneMaker = std::function<wxWindow*(wxWindow* parent)>;

// The three panes of a book window; a missing maker gives an empty pane.
struct BookPaneMakers {
  PaneMaker list;     // the address list (the book's main view)
  PaneMaker preview;  // the address preview
  PaneMaker notes;    // the notes
};

// A book's window: the list above, the preview and the notes side by side
// below. Until the book's stored layout or the user sets them, the list takes
// half of the window's first real height. Growing the window keeps the height
// of the lower row and gives the rest to the list; shrinking it takes from the
// lower row first, down to its minimum, then from the list. No pane is set,
// stored or restored below its minimum.
class C3WaySplitterFrame : public CKelvorMDIFrame {
 public:
  C3WaySplitterFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, const wxString& title,
                     const BookPaneMakers& makers);

  // The smallest list, lower row and preview or notes width.
  static constexpr int kMinListHeight = 96;
  static constexpr int kMinLowerHeight = 80;
  static constexpr int kMinPaneWidth = 60;

  // Sets the list's height and the preview's width, each kept within its
  // minimums; a negative value leaves that size as it is. showState is the
  // window's show state (3 maximised), which decides how many of the coming
  // resizes leave the list's height.
  void SetPaneSizes(int upperHeight, int previewWidth, int showState);
  void GetPaneSizes(int& upperHeight, int& previewWidth) const;

  wxWindow* GetListPane() const { return list_; }
  wxWindow* GetPreviewPane() const { return preview_; }
  wxWindow* GetNotesPane() const { return notes_; }
  CABSplitWnd* GetOuterSplitter() const { return outer_; }
  CABSplitWnd* GetInnerSplitter() const { return inner_; }

 private:
  void CreatePanes(const BookPaneMakers& makers);
  void OnSize(wxSizeEvent& event);
  void OnIdle(wxIdleEvent& event);
  void SplitInHalf(int height);
  int ListHeightFor(int height, int oldHeight, int lowerHeight, int allowance) const;
  int UsableListHeight(int upperHeight) const;
  int UsablePreviewWidth(int previewWidth) const;

  CABSplitWnd* outer_ = nullptr;
  CABSplitWnd* inner_ = nullptr;
  wxWindow* list_ = nullptr;
  wxWindow* preview_ = nullptr;
  wxWindow* notes_ = nullptr;
  bool created_ = false;
  int skipResizes_ = 2;
  // Set until the window had its first real size or was given pane sizes.
  bool firstSplitPending_ = true;
};
