#include "printengine/PrintPicture.h"

#include <wx/defs.h>
#include <strings.h>

#include "core/record/Cp1252.h"
#include "core/services/ABUtility.h"
#include "core/services/PictureFit.h"
#include "core/services/SysUtil.h"
#include "core/services/UserPrompts.h"
#include "printengine/picture/ArchiveException.h"
#include "printengine/picture/Dib.h"
#include "printengine/picture/FileException.h"
#include "printengine/picture/MetaFileInfo.h"

namespace {

constexpr int kFileExists = 0;
constexpr int kNoHelp = 0;
// How far the rectangle's edges move before the picture is drawn.
constexpr int kSideInset = 5;
constexpr int kTopRaise = 13;
constexpr int kBottomDrop = 5;
// Logical units are hundredths of an inch across and down.
constexpr int kUnitsPerInch = 100;

// Whether the path's last three characters are the extension, letter case
// ignored.
bool EndsWith(const std::string& path, const char (&extension)[4]) {
  return path.size() >= 3 && strcasecmp(path.c_str() + path.size() - 3, extension) == 0;
}

}  // namespace

CPrintPicture::CPrintPicture() = default;

CPrintPicture::~CPrintPicture() = default;

void CPrintPicture::Free() {
  bitmap_.reset();
  metafile_.reset();
}

void CPrintPicture::TellMissing(const std::string& path) {
  if (path.empty() || !told_.insert(path).second) return;
  std::string text = kGraphicNotFound;
  text.replace(text.find("%s"), 2, Cp1252::FromUtf8(path));
  theUtility.MessageBoxText(text, wxOK | wxICON_EXCLAMATION, kNoHelp);
}

bool CPrintPicture::Exists(const std::string& path) { return FileExistsQuiet(path, kFileExists, true); }

bool CPrintPicture::Load(const std::string& path) {
  Free();
  if (!Exists(path)) {
    TellMissing(path);
    return false;
  }
  if (path == unusable_) return true;
  if (EndsWith(path, "bmp")) {
    BusyScope busy;
    bitmap_ = std::make_unique<CDib>();
    if (!bitmap_->Load(path)) bitmap_.reset();
  } else {
    metafile_ = std::make_unique<CMetaFileInfo>();
    try {
      if (EndsWith(path, "emf"))
        metafile_->LoadEnhanced(path);
      else
        metafile_->LoadPlaceable(path);
    } catch (const CFileException&) {
      metafile_.reset();
    } catch (const CArchiveException&) {
      metafile_.reset();
    }
    if (metafile_ && metafile_->IsEmpty()) metafile_.reset();
  }
  if (!bitmap_ && !metafile_) unusable_ = path;
  return true;
}

PrintRect CPrintPicture::PictureBox(const PrintRect& rect, int width, int height) {
  const PrintRect box{rect.left + kSideInset, rect.top + kTopRaise, rect.right - kSideInset, rect.bottom - kBottomDrop};
  if (width <= 0 || height <= 0) return box;
  const PictureFitSize size =
      FitPictureSize(kUnitsPerInch, kUnitsPerInch, box.Width(), box.Height(), width, height);
  // Centred as the windows centre a fitted picture: each half rounded
  // towards zero.
  const int left = box.left + box.Width() / 2 - size.width / 2;
  const int top = box.top - (box.Height() / 2 - size.height / 2);
  return {left, top, left + size.width, top - size.height};
}

void CPrintPicture::Draw(CPrintCanvas& canvas, const PrintRect& rect) {
  if (bitmap_) canvas.DrawBitmap(*bitmap_, PictureBox(rect, 0, 0));
  // The metafile's half size gives the proportions (and no size when it
  // has none of its own).
  if (metafile_)
    canvas.DrawMetafile(*metafile_, PictureBox(rect, metafile_->GetWidth() / 2, metafile_->GetHeight() / 2));
  Free();
}
