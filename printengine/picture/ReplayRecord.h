#pragma once

#include <cstddef>
#include <cstdint>

class CReplayMapping;

// A record being adapted to a replay, in the replayer's private copy. Every
// field is read and written at a byte offset from the record's start, and
// only when it lies wholly inside the record: offsets and counts come from
// the file, and what would reach past the record's end is left alone. The
// record's head (its type and size) is never written, so an offset that
// points into it cannot change the record's length.
class CReplayRecord {
 public:
  CReplayRecord(uint8_t* data, size_t size, size_t head, const CReplayMapping& mapping)
      : data_(data), size_(size), head_(head), mapping_(mapping) {}

  size_t Size() const { return size_; }
  bool Has(size_t offset, size_t count) const { return offset <= size_ && count <= size_ - offset; }
  // Has, and after the head: a field that may be written.
  bool Writable(size_t offset, size_t count) const { return offset >= head_ && Has(offset, count); }
  uint16_t U16(size_t offset) const;
  uint32_t U32(size_t offset) const;
  int32_t I32(size_t offset) const { return static_cast<int32_t>(U32(offset)); }
  void SetU16(size_t offset, uint16_t value);
  void SetU32(size_t offset, uint32_t value);

  // Coordinates, skipped while the mapping is the identity. 16-bit values
  // are read as 0-65535 and written back into 16 bits.
  void Point16(size_t x, size_t y);
  void Point32(size_t x, size_t y);
  void Points16(size_t from, size_t count);  // x, y pairs
  void Points32(size_t from, size_t count);
  void Vector16(size_t x, size_t y);
  void Vector32(size_t x, size_t y);
  // The bounding box of the mapped corners, sides exchanged where the
  // window extent is negative.
  void Rect16(size_t left, size_t top, size_t right, size_t bottom);
  void Rect32(size_t from);  // left, top, right, bottom
  // A rectangle kept as origin and size.
  void OriginSize16(size_t x, size_t y, size_t cx, size_t cy);
  void OriginSize32(size_t x, size_t y, size_t cx, size_t cy);

  // Sizes, scaled whatever the matrix.
  void ScaleWidth16(size_t at);
  void ScaleHeight16(size_t at);
  void ScalePen16(size_t at);
  void ScaleWidth32(size_t at);
  void ScaleHeight32(size_t at);
  void ScalePen32(size_t at);
  // An escapement (tenths of a degree) turned with the replay.
  void Escapement16(size_t at);
  void Escapement32(size_t at);

  // Colours, skipped while colour mapping is off: one colour reference,
  // palette entries (red, green, blue, flags), and the colour table after a
  // bitmap's 40-byte information header.
  void Colour(size_t at);
  void PaletteEntries(size_t from, size_t count);
  void ColourTable(size_t info);

 private:
  int32_t TurnedEscapement(int32_t escapement) const;
  void WriteBox16(size_t left, size_t top, size_t right, size_t bottom, const int32_t x[4], const int32_t y[4]);

  uint8_t* data_;
  size_t size_;
  size_t head_;
  const CReplayMapping& mapping_;
};
