#pragma once

#include <wx/panel.h>
#include <wx/timer.h>

#include <functional>
#include <memory>

#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"

// The panel beside the picture open dialog's file list: "Auto Preview",
// "Preview Now" and the framed preview of the selected picture. With auto
// preview on, a change of selection shows the picture after the
// double-click time; quick changes restart the delay, so only the last
// selection is read.
class CPicturePreview : public wxPanel {
 public:
  static constexpr int kId = 335;
  static constexpr int kAutoPreview = 1355, kPreviewNow = 1027, kFrame = 1356;
  static constexpr int kPreviewTimer = 3;

  // What the preview shows.
  enum Status : int { kNothing = -6, kFailed = -1, kLoaded = 0 };
  enum class Kind { kBitmap, kMetafile };

  // selection answers the full path under the file list's selection.
  CPicturePreview(wxWindow* parent, std::function<wxString()> selection);

  // The file list's selection changed.
  void OnSelectionChanged();
  // Reads the selection and shows its picture at once.
  void PreviewNow();
  // The user accepted the file: the delay ends and the path is read.
  void Accept();
  void ToggleAutoPreview();

  bool IsAutoPreview() const { return autoPreview_; }
  bool IsPreviewPending() const { return timer_.IsRunning(); }
  Status GetStatus() const { return status_; }
  Kind GetKind() const { return kind_; }
  const wxString& GetCurrentPath() const { return path_; }
  wxSize GetPictureSize() const;
  // The rectangle the picture is drawn in.
  wxRect PictureArea() const;
  void Draw(wxDC& dc);

 private:
  void ClearPreview();
  void LoadBitmap();
  void LoadMetafile(bool enhanced);

  std::function<wxString()> selection_;
  wxTimer timer_;
  wxString path_;
  bool autoPreview_ = true;
  Status status_ = kNothing;
  Kind kind_ = Kind::kMetafile;
  CDib bitmap_;
  // Replaced by a new one for each metafile loaded; none after a load fails.
  std::unique_ptr<CMetaFileInfo> metafile_ = std::make_unique<CMetaFileInfo>();
};
