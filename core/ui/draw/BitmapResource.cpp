#include "core/ui/draw/BitmapResource.h"

#include <wx/bitmap.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>

#include <unordered_map>

#include "platform/ProgramFolders.h"

bool LoadBitmapResource(const std::string& name, wxBitmap& bitmap) {
  if (name.empty() || name.find('/') != std::string::npos) return false;
  const std::string path = ProgramFolders::ResourceDir() + "pictures/" + name + ".png";
  // The resources do not change while the program runs: each picture is
  // read once (a window's pages show the same pictures again and again)
  // and handed out as a shared copy, which a change to it leaves alone.
  static std::unordered_map<std::string, wxBitmap> loaded;
  if (const auto found = loaded.find(path); found != loaded.end()) {
    bitmap = found->second;
    return true;
  }
  const wxString file = wxString::FromUTF8(path);
  if (!wxFileName::FileExists(file)) return false;
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  wxLogNull quiet;  // a damaged picture is reported by the result, not a log box
  wxImage image;
  if (!image.LoadFile(file, wxBITMAP_TYPE_PNG)) return false;
  const wxBitmap read(image);
  if (!read.IsOk()) return false;
  bitmap = loaded[path] = read;
  return true;
}
