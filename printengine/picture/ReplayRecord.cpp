/*
 * Rewrites the fields of one metafile record in place so that it plays through the mapping. Fields
 * are named by byte offset; the methods check that they lie in the record, read them, pass them
 * through CReplayMapping and write back the low 16 or 32 bits. Points, vectors and rectangles are
 * left alone under the identity, sizes of pens and the like and escapements are adapted
 * regardless, and colours change only when the settings map them.
 */
#include "printengine/picture/ReplayRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>

#include "printengine/picture/DibLayout.h"
#include "printengine/picture/ReplayMapping.h"

// Fields are copied as they lie, as the records are little-endian.
static_assert(std::endian::native == std::endian::little);

namespace {

constexpr uint8_t kExplicitEntry = 2;  // a palette entry's flag: a device colour index, not a colour
constexpr uint16_t kLargestTableBits = 8;

// A colour kept as blue, green, red bytes, as a colour reference.
uint32_t ReferenceOf(const uint8_t* bgr) { return bgr[2] | uint32_t{bgr[1]} << 8 | uint32_t{bgr[0]} << 16; }

}  // namespace

// Copies with memcpy because a field may lie at any alignment; one outside the record counts as 0.
uint16_t CReplayRecord::U16(size_t offset) const {
  uint16_t value = 0;
  if (Has(offset, sizeof value)) std::memcpy(&value, data_ + offset, sizeof value);
  return value;
}

uint32_t CReplayRecord::U32(size_t offset) const {
  uint32_t value = 0;
  if (Has(offset, sizeof value)) std::memcpy(&value, data_ + offset, sizeof value);
  return value;
}

// A write that Writable refuses is dropped without a sign to the caller.
void CReplayRecord::SetU16(size_t offset, uint16_t value) {
  if (Writable(offset, sizeof value)) std::memcpy(data_ + offset, &value, sizeof value);
}

void CReplayRecord::SetU32(size_t offset, uint32_t value) {
  if (Writable(offset, sizeof value)) std::memcpy(data_ + offset, &value, sizeof value);
}

void CReplayRecord::Point16(size_t x, size_t y) {
  // Both coordinates must be present before either is mapped, since in a turned picture the new x
  // depends on the old y as well.
  if (mapping_.IsIdentity() || !Has(x, 2) || !Has(y, 2)) return;
  int32_t px = U16(x), py = U16(y);
  mapping_.MapPoint(px, py);
  SetU16(x, static_cast<uint16_t>(px));
  SetU16(y, static_cast<uint16_t>(py));
}

void CReplayRecord::Point32(size_t x, size_t y) {
  if (mapping_.IsIdentity() || !Has(x, 4) || !Has(y, 4)) return;
  int32_t px = I32(x), py = I32(y);
  mapping_.MapPoint(px, py);
  SetU32(x, static_cast<uint32_t>(px));
  SetU32(y, static_cast<uint32_t>(py));
}

void CReplayRecord::Points16(size_t from, size_t count) {
  // Stops at the first point that does not lie whole in the record, whatever the count says.
  for (size_t i = 0; i < count && Has(from + i * 4, 4); ++i) Point16(from + i * 4, from + i * 4 + 2);
}

void CReplayRecord::Points32(size_t from, size_t count) {
  for (size_t i = 0; i < count && Has(from + i * 8, 8); ++i) Point32(from + i * 8, from + i * 8 + 4);
}

void CReplayRecord::Vector16(size_t x, size_t y) {
  if (mapping_.IsIdentity() || !Has(x, 2) || !Has(y, 2)) return;
  int32_t vx = U16(x), vy = U16(y);
  mapping_.MapVector(vx, vy);
  SetU16(x, static_cast<uint16_t>(vx));
  SetU16(y, static_cast<uint16_t>(vy));
}

void CReplayRecord::Vector32(size_t x, size_t y) {
  if (mapping_.IsIdentity() || !Has(x, 4) || !Has(y, 4)) return;
  int32_t vx = I32(x), vy = I32(y);
  mapping_.MapVector(vx, vy);
  SetU32(x, static_cast<uint32_t>(vx));
  SetU32(y, static_cast<uint32_t>(vy));
}

namespace {

// The corners (left, top), (right, top), (right, bottom), (left, bottom)
// mapped; 16-bit results are taken as signed 16-bit numbers.
void MapCorners(const CReplayMapping& mapping, int32_t left, int32_t top, int32_t right, int32_t bottom, bool narrow,
                int32_t x[4], int32_t y[4]) {
  // All four corners are needed because two opposite ones can give too small a box: after a turn
  // by 45 degrees, opposite corners of a square share an x or a y.
  const int32_t cornersX[4] = {left, right, right, left}, cornersY[4] = {top, top, bottom, bottom};
  for (int i = 0; i < 4; ++i) {
    x[i] = cornersX[i], y[i] = cornersY[i];
    mapping.MapPoint(x[i], y[i]);
    // The cut to 16 bits comes before Box compares the corners, so that 65530 counts as -6 and
    // lies below 0.
    if (narrow) x[i] = static_cast<int16_t>(x[i]), y[i] = static_cast<int16_t>(y[i]);
  }
}

// The bounding box of the corners, sides exchanged where the window flips.
void Box(const CReplayMapping& mapping, const int32_t x[4], const int32_t y[4], int32_t box[4]) {
  box[0] = *std::min_element(x, x + 4), box[2] = *std::max_element(x, x + 4);
  box[1] = *std::min_element(y, y + 4), box[3] = *std::max_element(y, y + 4);
  // On an axis with a negative extent the left or top side has the larger number, so a span of 10
  // to 30 is written as 30, 10.
  if (mapping.FlipsX()) std::swap(box[0], box[2]);
  if (mapping.FlipsY()) std::swap(box[1], box[3]);
}

}  // namespace

void CReplayRecord::Rect16(size_t left, size_t top, size_t right, size_t bottom) {
  if (mapping_.IsIdentity() || !Has(left, 2) || !Has(top, 2) || !Has(right, 2) || !Has(bottom, 2)) return;
  int32_t x[4], y[4];
  MapCorners(mapping_, U16(left), U16(top), U16(right), U16(bottom), true, x, y);
  WriteBox16(left, top, right, bottom, x, y);
}

void CReplayRecord::WriteBox16(size_t left, size_t top, size_t right, size_t bottom, const int32_t x[4],
                               const int32_t y[4]) {
  int32_t box[4];
  Box(mapping_, x, y, box);
  SetU16(left, static_cast<uint16_t>(box[0]));
  SetU16(top, static_cast<uint16_t>(box[1]));
  SetU16(right, static_cast<uint16_t>(box[2]));
  SetU16(bottom, static_cast<uint16_t>(box[3]));
}

void CReplayRecord::Rect32(size_t from) {
  if (mapping_.IsIdentity() || !Has(from, 16)) return;
  int32_t x[4], y[4], box[4];
  MapCorners(mapping_, I32(from), I32(from + 4), I32(from + 8), I32(from + 12), false, x, y);
  Box(mapping_, x, y, box);
  for (int i = 0; i < 4; ++i) SetU32(from + 4 * size_t(i), static_cast<uint32_t>(box[i]));
}

void CReplayRecord::OriginSize16(size_t x, size_t y, size_t cx, size_t cy) {
  if (mapping_.IsIdentity() || !Has(x, 2) || !Has(y, 2) || !Has(cx, 2) || !Has(cy, 2)) return;
  const int32_t left = U16(x), top = U16(y);
  int32_t px[4], py[4], box[4];
  MapCorners(mapping_, left, top, left + U16(cx), top + U16(cy), true, px, py);
  Box(mapping_, px, py, box);
  SetU16(x, static_cast<uint16_t>(box[0]));
  SetU16(y, static_cast<uint16_t>(box[1]));
  // The size is taken from the exchanged sides, so it is negative along a flipped axis: sides 30
  // and 10 become origin 30 and size -20.
  SetU16(cx, static_cast<uint16_t>(box[2] - box[0]));
  SetU16(cy, static_cast<uint16_t>(box[3] - box[1]));
}

void CReplayRecord::OriginSize32(size_t x, size_t y, size_t cx, size_t cy) {
  if (mapping_.IsIdentity() || !Has(x, 4) || !Has(y, 4) || !Has(cx, 4) || !Has(cy, 4)) return;
  const int32_t left = I32(x), top = I32(y);
  int32_t px[4], py[4], box[4];
  // The far corner is summed in 64 bits, as origin plus size may leave 32 bits; the cast then
  // wraps it.
  MapCorners(mapping_, left, top, static_cast<int32_t>(int64_t{left} + I32(cx)),
             static_cast<int32_t>(int64_t{top} + I32(cy)), false, px, py);
  Box(mapping_, px, py, box);
  SetU32(x, static_cast<uint32_t>(box[0]));
  SetU32(y, static_cast<uint32_t>(box[1]));
  SetU32(cx, static_cast<uint32_t>(int64_t{box[2]} - box[0]));
  SetU32(cy, static_cast<uint32_t>(int64_t{box[3]} - box[1]));
}

// The field is widened as a signed number, so 0xFFF6 scales as -10. Neither this method nor the
// five after it checks for the identity, because the scale comes from the rectangles and can
// differ from 1 while the matrix is still the identity.
void CReplayRecord::ScaleWidth16(size_t at) {
  if (Has(at, 2)) SetU16(at, static_cast<uint16_t>(mapping_.ScaleWidth(static_cast<int16_t>(U16(at)))));
}
void CReplayRecord::ScaleHeight16(size_t at) {
  if (Has(at, 2)) SetU16(at, static_cast<uint16_t>(mapping_.ScaleHeight(static_cast<int16_t>(U16(at)))));
}
void CReplayRecord::ScalePen16(size_t at) {
  if (Has(at, 2)) SetU16(at, static_cast<uint16_t>(mapping_.ScalePen(static_cast<int16_t>(U16(at)))));
}
void CReplayRecord::ScaleWidth32(size_t at) {
  if (Has(at, 4)) SetU32(at, static_cast<uint32_t>(mapping_.ScaleWidth(I32(at))));
}
void CReplayRecord::ScaleHeight32(size_t at) {
  if (Has(at, 4)) SetU32(at, static_cast<uint32_t>(mapping_.ScaleHeight(I32(at))));
}
void CReplayRecord::ScalePen32(size_t at) {
  if (Has(at, 4)) SetU32(at, static_cast<uint32_t>(mapping_.ScalePen(I32(at))));
}

// The angle is added when the window's axes point opposite ways, else taken
// away.
int32_t CReplayRecord::TurnedEscapement(int32_t escapement) const {
  // Follows the direction CReplayMapping::Recompute gives the turn. With an angle of 900, an
  // escapement of 0 becomes -900 when neither or both axes flip and 900 when one does; the result
  // is not reduced to a single turn.
  const int64_t turned = mapping_.FlipsX() != mapping_.FlipsY() ? int64_t{escapement} + mapping_.Angle()
                                                                 : int64_t{escapement} - mapping_.Angle();
  return static_cast<int32_t>(static_cast<uint64_t>(turned));
}
void CReplayRecord::Escapement16(size_t at) {
  if (Has(at, 2)) SetU16(at, static_cast<uint16_t>(TurnedEscapement(static_cast<int16_t>(U16(at)))));
}
void CReplayRecord::Escapement32(size_t at) {
  if (Has(at, 4)) SetU32(at, static_cast<uint32_t>(TurnedEscapement(I32(at))));
}

void CReplayRecord::Colour(size_t at) {
  if (mapping_.MapsColours() && Has(at, 4)) SetU32(at, mapping_.MapColour(U32(at)));
}

void CReplayRecord::PaletteEntries(size_t from, size_t count) {
  if (!mapping_.MapsColours()) return;
  for (size_t i = 0; i < count && Writable(from + i * 4, 4); ++i) {
    uint8_t* entry = data_ + from + i * 4;  // red, green, blue, flags
    // Such an entry holds an index, so mapping its bytes as a colour would make it name another
    // device colour.
    if (entry[3] & kExplicitEntry) continue;
    // The flags byte is left out, since a flag of 1 would land on the bit that marks a palette
    // index and MapColour would return the entry unchanged.
    const uint32_t mapped = mapping_.MapColour(entry[0] | uint32_t{entry[1]} << 8 | uint32_t{entry[2]} << 16);
    entry[0] = mapped & 0xFF, entry[1] = (mapped >> 8) & 0xFF, entry[2] = (mapped >> 16) & 0xFF;
  }
}

void CReplayRecord::ColourTable(size_t info) {
  if (!mapping_.MapsColours() || !Has(info, sizeof(BitmapInfoHeader))) return;
  const uint16_t bits = U16(info + offsetof(BitmapInfoHeader, bitCount));
  const uint32_t used = U32(info + offsetof(BitmapInfoHeader, colorsUsed));
  // A used count of 0 stands for the full table of the bit depth: 4 bits give 16 entries, 8 give
  // 256, and deeper bitmaps get none.
  const size_t count = used != 0 ? used : bits >= 1 && bits <= kLargestTableBits ? size_t{1} << bits : 0;
  const size_t from = info + sizeof(BitmapInfoHeader);
  for (size_t i = 0; i < count && Writable(from + i * kColourTableEntryBytes, kColourTableEntryBytes); ++i) {
    uint8_t* entry = data_ + from + i * kColourTableEntryBytes;
    const uint32_t mapped = mapping_.MapColour(ReferenceOf(entry));
    // Entries lie as blue, green, red, so the reference's low byte, red, goes to entry[2]; the
    // fourth byte is not touched.
    entry[2] = mapped & 0xFF, entry[1] = (mapped >> 8) & 0xFF, entry[0] = (mapped >> 16) & 0xFF;
  }
}
