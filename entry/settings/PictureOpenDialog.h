#pragma once

#include <wx/filedlg.h>

#include <string>

class CPicturePreview;

// Picks a picture file (a Windows metafile or a bitmap) in the system's Open
// dialog, with the preview panel beside its file list. On OK the path is the
// chosen file's full path, however long, and the result is 1; on Cancel the
// path stays as it was and the result is 0.
int BrowseForPicture(wxWindow* owner, std::string& path);

// The Open dialog of BrowseForPicture. One shows at a time: its preview
// panel is made by the dialog through the object now showing.
class CPictureOpenDialog {
 public:
  static constexpr const char* kFilter = "Metafiles (*.wmf)|*.wmf|Bitmap Files (*.bmp)|*.bmp";

  CPictureOpenDialog(wxWindow* owner, const std::string& initialPath);
  ~CPictureOpenDialog();

  // wxID_OK or wxID_CANCEL.
  int DoModal();
  // The chosen file's full path (after OK).
  std::string GetPath() const;

  wxFileDialog& GetDialog() { return dialog_; }
  // The preview panel while the dialog shows; null otherwise.
  CPicturePreview* GetPreview() const { return preview_; }
  // The dialog now showing, or null.
  static CPictureOpenDialog* Showing() { return showing_; }

  // The folder and the file name the dialog starts from: the path split at
  // its last '/', a path without one being all name in the root folder.
  static void SplitInitialPath(const std::string& path, std::string& folder, std::string& name);
  // The entry of kFilter whose pattern ("*.<extension>") matches the file
  // name's extension, letter case ignored; the first entry when none does.
  static int FilterIndexOf(const std::string& name);

 private:
  static wxWindow* CreatePreview(wxWindow* parent);
  void OnSelectionUpdate();

  static inline CPictureOpenDialog* showing_ = nullptr;
  wxFileDialog dialog_;
  CPicturePreview* preview_ = nullptr;
  wxString lastSelection_;
};
