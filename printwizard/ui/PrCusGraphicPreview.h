#pragma once

#include <wx/panel.h>

#include <string>

#include "printengine/picture/Dib.h"
#include "printengine/picture/MetaFileInfo.h"

// The Return Address page's example of the graphic's placement: a framed
// area showing the picture of a file, a bitmap (a name ending in "bmp",
// letter case ignored) fitted into the area inside the frame keeping its
// proportions, a Windows metafile stretched over the whole frame.
class CPrCusGraphicPreview : public wxPanel {
 public:
  CPrCusGraphicPreview(wxWindow* parent, int id);

  // Shows the picture of the file at path; nothing when it cannot be read.
  void ShowPicture(const std::string& path);
  bool HasPicture() const { return bitmap_.HasImage() || !metafile_.IsEmpty(); }
  void Draw(wxDC& dc);

 private:
  CDib bitmap_;
  CMetaFileInfo metafile_;
};
