#include "core/ui/draw/BitmapResource.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include "platform/ProgramFolders.h"

bool LoadBitmapResource(const std::string& name, wxBitmap& bitmap) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  const wxString path = wxString::FromUTF8(ProgramFolders::ResourceDir() + "pictures/" + name + ".png");
  if (!wxFileName::FileExists(path)) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxLogNull quiet;  // a damaged picture is reported by the result, not a log box
  wxImage image;
  if (!image.LoadFile(path, wxBITMAP_TYPE_PNG)) return false;
  bitmap = wxBitmap(image);
  return bitmap.IsOk();
}
