/*
 * Keeps the bytes of one Windows or one enhanced metafile and admits them only after a header
 * check. Each load frees the old picture first, tests the new bits and then moves or copies them
 * into one of two buffers; which buffer is filled decides the format used for saving, playing and
 * replaying. An enhanced metafile's header copy, description and palette are derived from its bits
 * after each load, so the archive stores none of them separately. Playing hands the bits to the
 * player of their format, while replaying goes through MetaFileReplayer.
 */
#include "printengine/picture/MetaFileInfo.h"

#include <algorithm>
#include <cstdlib>

#include "core/services/MetafileResource.h"
#include "printengine/picture/Archive.h"
#include "printengine/picture/ByteReader.h"
#include "printengine/picture/EmfPlayer.h"
#include "printengine/picture/FileException.h"
#include "printengine/picture/MetaFileReplayer.h"
#include "printengine/picture/MetaRecordReader.h"
#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/PictureFile.h"
#include "printengine/picture/WmfPlayer.h"

namespace {

constexpr uint16_t kMemoryMetafile = 1, kDiskMetafile = 2;
constexpr uint16_t kVersion100 = 0x100, kVersion300 = 0x300;
// The end record of an enhanced metafile: its palette entry count at 8 and
// their offset from the record's start at 12.
constexpr size_t kEofPaletteCount = 8, kEofPaletteOffset = 12;

EnhancedMetafileHeader EnhancedHeader(const std::vector<uint8_t>& bits) { return LayoutAt<EnhancedMetafileHeader>(bits); }

// The extent from one bound to the other, worked out in 64 bits: bounds read
// from a file may lie so far apart that the difference leaves 32 bits.
int64_t Extent(int32_t from, int32_t to) { return int64_t{to} - int64_t{from}; }

bool FitsInt32(int64_t value) { return value >= INT32_MIN && value <= INT32_MAX; }

}  // namespace

// Tests the header alone. The records behind it are not walked here, so bits that pass may still
// prove damaged while they are played.
bool CMetaFileInfo::IsWindowsMetafile(const std::vector<uint8_t>& bits) {
  if (bits.size() < sizeof(WindowsMetafileHeader)) return false;
  const WindowsMetafileHeader header = LayoutAt<WindowsMetafileHeader>(bits);
  return (header.type == kMemoryMetafile || header.type == kDiskMetafile) && header.headerWords == kWmfHeaderWords &&
         (header.version == kVersion100 || header.version == kVersion300);
}

bool CMetaFileInfo::IsEnhancedMetafile(const std::vector<uint8_t>& bits) {
  if (bits.size() < sizeof(EnhancedMetafileHeader)) return false;
  const EnhancedMetafileHeader header = EnhancedHeader(bits);
  // The sizes must nest: header structure, header record, metafile, bits. Later code relies on
  // this when it cuts the file to fileSize and copies recordSize bytes without tests of its own.
  // Bounds from -2147483648 to 1 would span 2147483649, which leaves 32 bits, so they are refused.
  return header.type == kEmfHeaderRecord && header.signature == kEnhancedMetafileSignature &&
         header.recordSize >= sizeof header && header.recordSize <= bits.size() && header.fileSize >= header.recordSize &&
         header.fileSize <= bits.size() && FitsInt32(Extent(header.bounds[0], header.bounds[2])) &&
         FitsInt32(Extent(header.bounds[1], header.bounds[3]));
}

// Both sides must go back to 0, because ReadEnhancedInfo takes the size from the bounds only when
// it finds 0 by 0.
void CMetaFileInfo::Reset() {
  cx_ = cy_ = 0;
  paletteCount_ = 0;
}

// The standard header in metaHeader_ stays, as it belongs to the last file read and not to the
// picture held.
void CMetaFileInfo::Free() {
  metaFile_.clear();
  enhMetaFile_.clear();
  enhHeader_.clear();
  description_.clear();
  palette_.clear();
  Reset();
}

void CMetaFileInfo::LoadPlaceable(const std::string& path) {
  Free();
  std::vector<uint8_t> file;
  if (!PictureFile::ReadAll(path, file)) throw CFileException(path);
  const PlaceableMetafileHeader placeable = LayoutAt<PlaceableMetafileHeader>(file);
  size_t headerLength = 0;
  // The fields count only when the file is long enough to hold the whole placeable header;
  // otherwise the metafile is taken to start at byte 0.
  if (file.size() >= sizeof placeable && placeable.key == kPlaceableKey) {
    // A box may be given right to left: left 100 and right 40 give a width of 60. Equal sides give
    // 1.
    cx_ = std::max(std::abs(placeable.right - placeable.left), 1);
    cy_ = std::max(std::abs(placeable.bottom - placeable.top), 1);
    headerLength = sizeof placeable;
  }
  // Read before the bits are checked, so it is set even for a file whose bits are then refused.
  metaHeader_ = LayoutAt<WindowsMetafileHeader>(file, headerLength);
  std::vector<uint8_t> bits(file.begin() + static_cast<ptrdiff_t>(std::min(headerLength, file.size())), file.end());
  if (IsWindowsMetafile(bits)) metaFile_ = std::move(bits);
}

void CMetaFileInfo::LoadEnhanced(const std::string& path) {
  Free();
  std::vector<uint8_t> file;
  if (!PictureFile::ReadAll(path, file) || !IsEnhancedMetafile(file)) return;
  // Bytes after the size the header states are dropped, so the players and the archive see the
  // metafile alone.
  file.resize(EnhancedHeader(file).fileSize);
  enhMetaFile_ = std::move(file);
  ReadEnhancedInfo();
}

// Needs the bits in enhMetaFile_ already, and the size either at 0 by 0 or at the values that are
// to be kept.
bool CMetaFileInfo::ReadEnhancedInfo() {
  if (!IsEnhancedMetafile(enhMetaFile_)) return false;
  const EnhancedMetafileHeader header = EnhancedHeader(enhMetaFile_);
  enhHeader_.assign(enhMetaFile_.begin(), enhMetaFile_.begin() + header.recordSize);
  // A size restored from an archive wins over the bounds. After a file load the size is 0 by 0, so
  // bounds from 10 to 210 give a width of 200.
  if (cx_ == 0 && cy_ == 0) {
    cx_ = static_cast<int32_t>(Extent(header.bounds[0], header.bounds[2]));
    cy_ = static_cast<int32_t>(Extent(header.bounds[1], header.bounds[3]));
  }
  // The sum is made in 64 bits so that a large offset cannot wrap round to a small end. The
  // description has to end inside the header record: 20 characters at offset 108 end at 148, two
  // bytes each.
  const uint64_t descriptionEnd = uint64_t{header.descriptionOffset} + uint64_t{header.descriptionChars} * 2;
  if (header.descriptionChars > 0 && descriptionEnd <= header.recordSize)
    description_.assign(enhHeader_.begin() + header.descriptionOffset, enhHeader_.begin() + static_cast<ptrdiff_t>(descriptionEnd));
  ReadPalette(header);
  return true;
}

// The palette entries are kept in the end record.
void CMetaFileInfo::ReadPalette(const EnhancedMetafileHeader& header) {
  // The header's count only decides whether the records are walked at all; the number of entries
  // kept comes from the end record.
  if (header.paletteEntries == 0) return;
  CMetaRecordReader records(CMetaRecordReader::Kind::kEnhanced, enhMetaFile_.data(), enhMetaFile_.size());
  for (MetaRecord record; records.Next(record);) {
    if (record.type != static_cast<uint32_t>(EmfRecord::kEof)) continue;
    CByteReader eof(record.data, record.size);
    const uint32_t count = eof.At<uint32_t>(kEofPaletteCount), offset = eof.At<uint32_t>(kEofPaletteOffset);
    // A failed read is noticed only here, before either value is used. The count must fit the 16
    // bits of paletteCount_, and the entries must lie within the record: 256 entries at offset 16
    // need it to reach byte 1040.
    if (eof.Failed() || count > UINT16_MAX || !eof.Has(offset, size_t{count} * kPaletteEntryBytes)) return;
    palette_.assign(eof.Data() + offset, eof.Data() + offset + size_t{count} * kPaletteEntryBytes);
    paletteCount_ = static_cast<uint16_t>(count);
  }
}

// The bits passed in must not be this object's own buffer, because Free empties that before the
// copy is made. The size is taken over even when the bits are refused.
void CMetaFileInfo::CopyFrom(const std::vector<uint8_t>& metafile, int cx, int cy) {
  Free();
  if (IsWindowsMetafile(metafile)) metaFile_ = metafile;
  cx_ = cx;
  cy_ = cy;
}

void CMetaFileInfo::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteValue<uint8_t>(IsEmpty() ? 0 : 1);
    if (IsEmpty()) return;
    const std::vector<uint8_t>& bits = metaFile_.empty() ? enhMetaFile_ : metaFile_;
    archive.WriteValue<int32_t>(cx_);
    archive.WriteValue<int32_t>(cy_);
    archive.WriteValue<uint8_t>(metaFile_.empty() ? 1 : 0);
    archive.WriteValue<uint32_t>(static_cast<uint32_t>(bits.size()));
    archive.Write(bits.data(), bits.size());
    return;
  }
  // Freeing comes first, so a load that throws later leaves an empty object and not the former
  // picture.
  Free();
  if (archive.ReadValue<uint8_t>() != 1) return;
  const int32_t cx = archive.ReadValue<int32_t>(), cy = archive.ReadValue<int32_t>();
  const bool enhanced = archive.ReadValue<uint8_t>() != 0;
  const uint32_t length = archive.ReadValue<uint32_t>();
  // Refused before the buffer is allocated, so the length in the archive cannot demand more than
  // the largest picture.
  if (length > PictureFile::kLargestPicture) throw CArchiveException(CArchiveException::kGeneric);
  // A damaged length takes only the bytes that are there, and then fails.
  std::vector<uint8_t> bits(static_cast<size_t>(std::min<uint64_t>(length, archive.Remaining())));
  if (bits.size() != length || archive.Read(bits.data(), bits.size()) != bits.size())
    throw CArchiveException(CArchiveException::kEndOfFile);
  // The format byte picks the test, and the members are set only after it has passed.
  if (!(enhanced ? IsEnhancedMetafile(bits) : IsWindowsMetafile(bits)))
    throw CArchiveException(CArchiveException::kGeneric);
  // The size must be in place before ReadEnhancedInfo runs, or the bounds would replace it.
  cx_ = cx;
  cy_ = cy;
  (enhanced ? enhMetaFile_ : metaFile_) = std::move(bits);
  if (enhanced) ReadEnhancedInfo();
}

bool CMetaFileInfo::Play(CMetaCanvas& canvas, double left, double top, double width, double height,
                         double pixelsPerMillimetre, bool usePalette) const {
  if (!metaFile_.empty()) {
    CWmfPlayer player(canvas, pixelsPerMillimetre);
    return player.Play(metaFile_.data(), metaFile_.size(), left, top, width, height, cx_, cy_);
  }
  if (!enhMetaFile_.empty()) {
    CEmfPlayer player(canvas);
    // Has to come before Play, whose records may use palette indexes from the start. With no
    // entries held, the player falls back to the default palette.
    if (usePalette) player.SetStartPalette(CMetaPlayer::PaletteEntries(palette_.data(), paletteCount_));
    return player.Play(enhMetaFile_.data(), enhMetaFile_.size(), left, top, width, height);
  }
  return false;
}

// The replayer lives only for this call, so its status bits do not reach the caller.
void CMetaFileInfo::Replay(CMetaRecordTarget& target, const ReplayRect& rectangle) const {
  MetaFileReplayer(ReplaySettings::Default(rectangle)).Replay(*this, target);
}
