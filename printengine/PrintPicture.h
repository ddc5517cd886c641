#pragma once

// The picture a printout draws beside its return address: a bitmap, an
// enhanced metafile or a Windows metafile, chosen by the file's extension,
// loaded before it is drawn and let go once it is drawn.

#include <memory>
#include <set>
#include <string>

#include "printengine/PrintCanvas.h"

class CDib;
class CMetaFileInfo;

class CPrintPicture {
 public:
  // What the user is told of a picture file that is not there ("%s": its path).
  static constexpr const char* kGraphicNotFound = "Graphic %s was not found.";

  CPrintPicture();
  ~CPrintPicture();
  // Whether a picture file of that name is there (without a message).
  static bool Exists(const std::string& path);
  CPrintPicture(const CPrintPicture&) = delete;
  CPrintPicture& operator=(const CPrintPicture&) = delete;

  // False when no file of that name exists (or none is named): the user is
  // told "Graphic %s was not found." the first time in this object's life
  // (one job) that the file is asked for, not on every page or label.
  // Otherwise a path ending in "bmp" loads as a bitmap (under the busy
  // cursor; a damaged bitmap shows the bitmap's own messages), one ending
  // in "emf" as an enhanced metafile, any other as a Windows metafile with
  // or without the placeable header, letter case ignored; true, also when
  // the file made no picture.
  // Lets the picture held before go in either case. A file that made no
  // picture is not read again for as long as this object lives (one job),
  // so that a damaged bitmap's message shows once, not on every page or
  // label.
  bool Load(const std::string& path);

  // Draws the picture into the rectangle, its left and right edges moved 5
  // units inwards, its top 13 units up and its bottom 5 units down: a
  // bitmap stretched over that box, a metafile in the largest box of its
  // proportions centred in it (the whole box for a metafile without a size
  // of its own). Then lets the picture go: one load draws once.
  void Draw(CPrintCanvas& canvas, const PrintRect& rect);

 private:
  // The box a picture of that size (0 for none) is drawn into.
  static PrintRect PictureBox(const PrintRect& rect, int width, int height);
  void Free();
  void TellMissing(const std::string& path);

  std::unique_ptr<CDib> bitmap_;
  std::unique_ptr<CMetaFileInfo> metafile_;
  std::string unusable_;  // the last file that made no picture
  std::set<std::string> told_;  // the files told missing
};
