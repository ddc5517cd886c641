#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "printengine/picture/MetafileLayout.h"

class CArchive;
class CMetaCanvas;
class CMetaRecordTarget;
struct ReplayRect;
class wxDC;
class wxRect;

// A Windows metafile or an enhanced metafile with its logical size. The
// metafile bits stand for the system's metafile handles: they are held only
// once checked to make a metafile. Created empty, filled by a load, drawn any
// number of times; a load frees the picture held before.
class CMetaFileInfo {
 public:
  CMetaFileInfo() = default;

  // Frees both metafiles and the enhanced metafile's header, description
  // and palette, leaving the object empty.
  void Free();

  // A Windows metafile file, with or without the placeable header: with it
  // the size is the header's bounding box (each side at least 1), without
  // it 0 by 0. Throws CFileException when the file cannot be read; bits
  // that make no metafile leave the object empty.
  void LoadPlaceable(const std::string& path);
  // An enhanced metafile file; the object stays empty when the file cannot
  // be read or is no enhanced metafile.
  void LoadEnhanced(const std::string& path);
  // Keeps a copy of the given Windows metafile bits (from the 18-byte
  // header on) with the given size; empty when they make no metafile.
  void CopyFrom(const std::vector<uint8_t>& metafile, int cx, int cy);

  // The layout: present byte; when 1: cx, cy (4 bytes each, signed), the
  // enhanced byte, the bits' length (4 bytes), the bits. Loading throws
  // CArchiveException when the bytes end early or make no metafile.
  void Serialize(CArchive& archive);

  // Plays the metafile over the rectangle (target units) onto a canvas;
  // pixelsPerMillimetre is the target's, for a Windows metafile's fixed
  // mapping modes. usePalette: an enhanced metafile's own palette entries
  // are the palette selected before its records (else the system's
  // default palette). False when no metafile is held.
  bool Play(CMetaCanvas& canvas, double left, double top, double width, double height, double pixelsPerMillimetre,
            bool usePalette) const;
  // Draws the metafile over the rectangle (logical units of the context).
  // Drawn by kv_picturedraw.
  bool Draw(wxDC& dc, const wxRect& rect, bool usePalette) const;

  // Copies the metafile record by record into a target that records
  // metafiles, each record adapted to the rectangle with the default replay
  // settings (MetaFileReplayer).
  void Replay(CMetaRecordTarget& target, const ReplayRect& rectangle) const;

  int GetWidth() const { return cx_; }
  int GetHeight() const { return cy_; }
  bool IsEmpty() const { return metaFile_.empty() && enhMetaFile_.empty(); }
  bool IsEnhanced() const { return metaFile_.empty() && !enhMetaFile_.empty(); }
  // The Windows metafile's bits (empty when none is held).
  const std::vector<uint8_t>& GetBits() const { return metaFile_; }
  const std::vector<uint8_t>& GetEnhancedBits() const { return enhMetaFile_; }
  // The standard header read from the last Windows metafile file.
  const WindowsMetafileHeader& GetMetaFileHeader() const { return metaHeader_; }
  // The enhanced metafile's header record, description (UTF-16 bytes) and
  // palette entries (4 bytes each).
  const std::vector<uint8_t>& GetEnhancedHeader() const { return enhHeader_; }
  const std::vector<uint8_t>& GetDescription() const { return description_; }
  const std::vector<uint8_t>& GetPaletteEntries() const { return palette_; }
  uint16_t GetPaletteCount() const { return paletteCount_; }

  static bool IsWindowsMetafile(const std::vector<uint8_t>& bits);
  // An enhanced metafile's header that fits the bits, with bounds whose
  // width and height fit 32 bits.
  static bool IsEnhancedMetafile(const std::vector<uint8_t>& bits);

 private:
  void Reset();
  bool ReadEnhancedInfo();
  void ReadPalette(const EnhancedMetafileHeader& header);

  int32_t cx_ = 0;
  int32_t cy_ = 0;
  std::vector<uint8_t> metaFile_;
  std::vector<uint8_t> enhMetaFile_;
  std::vector<uint8_t> enhHeader_;
  std::vector<uint8_t> description_;
  std::vector<uint8_t> palette_;
  uint16_t paletteCount_ = 0;
  WindowsMetafileHeader metaHeader_{};
};
