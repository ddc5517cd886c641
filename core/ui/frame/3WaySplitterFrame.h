#pragma once

#include <wx/recguard.h>

#include <functional>

#include "core/ui/frame/KelvorMDIFrame.h"

class CABSplitWnd;
class wxSplitterEvent;

// Makes one pane of a book window as a child of the given splitter.
using PaneMaker = std::function<wxWindow*(wxWindow* parent)>;

// The three panes of a book window; a missing maker gives an empty pane.
struct BookPaneMakers {
  PaneMaker list;     // the address list (the book's main view)
  PaneMaker preview;  // the address preview
  PaneMaker notes;    // the notes
};

// A book's window: the list above, the preview and the notes side by side
// below. The panes are laid out once the window is on the screen, and again
// whenever it comes there at another size (a tab behind another's is not
// laid out). Until the book's stored layout or the user sets them, the list
// takes half of the window's first real height and the preview half of its
// width. A list height from the book's layout keeps while the window grows
// and as far as the window has room; otherwise resizing keeps the height of
// the lower row and gives the rest to the list. Where the window has no room
// for that, the list gives way down to its minimum, then the lower row, and
// both come back as they were when the window grows again. A preview width
// from the book's layout or set by the program keeps, as far as the window
// has room, until the user drags the split: a window restored maximised may
// be laid out at its restored size first. No pane is set, stored or restored
// below its minimum.
class C3WaySplitterFrame : public CKelvorMDIFrame {
 public:
  C3WaySplitterFrame(wxDocument* document, wxView* view, wxMDIParentFrame* parent, const wxString& title,
                     const BookPaneMakers& makers);

  // The smallest list, lower row and preview or notes width.
  static constexpr int kMinListHeight = 96;
  static constexpr int kMinLowerHeight = 80;
  static constexpr int kMinPaneWidth = 60;

  // Sets the list's height and the preview's width, each kept within its
  // minimums; a negative value leaves that size as it is. Sizes given while
  // the window is not on the screen are taken when it comes there, at its
  // size then (and are the sizes the window gives back meanwhile).
  void SetPaneSizes(int upperHeight, int previewWidth);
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
  void OnSashMoved(wxSplitterEvent& event);
  // Whether the window is on the screen at the size the toolkit gave it.
  bool IsOnScreenAtItsSize() const;
  // Fits the panes to the window.
  void LayOut();
  void SplitInHalf();
  void TakePendingSizes();
  // Sets the list's height and notes what is left below it.
  void SetListHeight(int upperHeight);
  int UsableListHeight(int upperHeight) const;
  int UsablePreviewWidth(int previewWidth) const;

  CABSplitWnd* outer_ = nullptr;
  CABSplitWnd* inner_ = nullptr;
  wxWindow* list_ = nullptr;
  wxWindow* preview_ = nullptr;
  wxWindow* notes_ = nullptr;
  bool created_ = false;
  // Set while the window lays the panes out.
  wxRecursionGuardFlag layingOut_ = 0;
  // Set once the panes were first fitted to the window on the screen.
  bool laidOut_ = false;
  // Sizes given while the window was not on the screen (-1: none).
  int pendingUpper_ = -1;
  int pendingPreview_ = -1;
  // The list height the layout keeps (-1: none; then the lower row keeps
  // what it has below the list: the sash and the row).
  int listHeight_ = -1;
  int lowerRoom_ = 0;
  // The preview width the layout keeps (-1: none; then the splitter keeps
  // the preview's width as far as the window has room).
  int previewWidth_ = -1;
};
