/*
 * Replays the records of an enhanced metafile as calls on the drawing methods of the base class.
 * Play first maps the header's picture frame onto the target rectangle, then offers each record to
 * a chain of handlers until one claims it by returning true. Handlers read fields at byte offsets
 * from the record's start, where type and size fill the first 8 bytes. They test the reader before
 * they draw or change state, so a record too short for its fixed fields has no effect. Device
 * state and the object table carry over from record to record, so the order of playing matters.
 */
#include "printengine/picture/EmfPlayer.h"

#include <cmath>
#include <cstring>
#include <string>

#include "core/record/Cp1252.h"
#include "printengine/picture/ByteReader.h"
#include "printengine/picture/MetaRecordReader.h"
#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/MetafileLayout.h"

namespace {

// Set in an object handle that names a stock object; the other 31 bits are then its number, so
// 0x80000005 selects stock object 5 and leaves the table's slot 5 alone.
constexpr uint32_t kStockObject = 0x80000000;
// A font record's face name: 32 UTF-16 characters at this offset.
constexpr size_t kFaceOffset = 40, kFaceChars = 32;
// How a world transform record changes the transform.
enum WorldTransformMode : uint32_t { kIdentity = 1, kLeftMultiply = 2, kRightMultiply = 3, kSet = 4 };
constexpr uint32_t kNullBrushStyle = 1;

// UTF-16 (little-endian) to UTF-8; a lone surrogate becomes U+FFFD.
std::string Utf8FromUtf16(CByteReader& r, size_t offset, size_t chars, bool stopAtNul) {
  // chars counts UTF-16 units, of which a surrogate pair takes two. The loop also ends where the
  // record does, giving the text read up to there.
  std::string out;
  for (size_t i = 0; i < chars && r.Has(offset + i * 2, 2); ++i) {
    uint32_t c = r.At<uint16_t>(offset + i * 2);
    if (c == 0 && stopAtNul) break;
    // A high surrogate pairs only with a low one that lies within both chars and the record;
    // otherwise c stays a surrogate and is replaced below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < chars && r.Has(offset + i * 2 + 2, 2)) {
      const uint32_t low = r.At<uint16_t>(offset + i * 2 + 2);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // For 0xD83D 0xDE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600. The extra ++i keeps the
        // low half from being read again as a lone surrogate.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    if (c >= 0xD800 && c <= 0xDFFF) c = 0xFFFD;
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      // The shift binds tighter than the OR: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 =
      // 0xA9.
      out += static_cast<char>(0xC0 | c >> 6);
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | c >> 12);
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | c >> 18);
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

// a then b, for transforms applied to row vectors (x, y, 1).
void Multiply(const double a[6], const double b[6], double out[6]) {
  // Worked out in a local array because callers pass the world transform as both an input and out.
  // Order matters: doubling and then moving by 10 gives an x offset of 10, moving and then
  // doubling gives 20.
  const double r[6] = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3],
                       a[2] * b[0] + a[3] * b[2], a[2] * b[1] + a[3] * b[3],
                       a[4] * b[0] + a[5] * b[2] + b[4], a[4] * b[1] + a[5] * b[3] + b[5]};
  std::memcpy(out, r, sizeof r);
}

// A double holds each 32-bit integer exactly, so coordinates lose nothing here.
double Int(CByteReader& r, size_t offset) { return r.At<int32_t>(offset); }

}  // namespace

bool CEmfPlayer::Play(const uint8_t* bits, size_t size, double left, double top, double width, double height) {
  // Comes before any record, as their coordinates need the target mapping and their objects need
  // the table sized from the header.
  if (!SetUpFrame(bits, size, left, top, width, height)) return false;
  CMetaRecordReader records(CMetaRecordReader::Kind::kEnhanced, bits, size);
  // Playing ends at the end record or when the reader has no more to give, so a metafile without
  // an end record is still played.
  for (MetaRecord record; records.Next(record) && record.type != static_cast<uint32_t>(EmfRecord::kEof);)
    PlayRecord(record.type, CByteReader(record.data, record.size));
  return true;
}

// The picture frame, from hundredths of a millimetre into the reference
// device's pixels, is mapped onto the target rectangle.
bool CEmfPlayer::SetUpFrame(const uint8_t* bits, size_t size, double left, double top, double width, double height) {
  EnhancedMetafileHeader header;
  if (size < sizeof header) return false;
  // Copied rather than cast, since bits need not be aligned for the struct.
  std::memcpy(&header, bits, sizeof header);
  if (header.type != kEmfHeaderRecord || header.signature != kEnhancedMetafileSignature) return false;
  // Dividing the device's size in pixels by its size in millimetres gives the density. If one of
  // the four is zero or negative, both directions fall back to 96 pixels an inch, about 3.78 a
  // millimetre.
  const bool measured = header.device[0] > 0 && header.device[1] > 0 && header.millimetres[0] > 0 && header.millimetres[1] > 0;
  const double perMmX = measured ? static_cast<double>(header.device[0]) / header.millimetres[0] : 96 / 25.4;
  const double perMmY = measured ? static_cast<double>(header.device[1]) / header.millimetres[1] : 96 / 25.4;
  // At 4 pixels a millimetre, an edge at 2500 (25 millimetres) becomes 2500 * 4 / 100 = 100
  // pixels.
  double frame[4] = {header.frame[0] * perMmX / 100, header.frame[1] * perMmY / 100, header.frame[2] * perMmX / 100,
                     header.frame[3] * perMmY / 100};
  // A frame with no extent in one direction is replaced whole by the bounds, which are in device
  // pixels already and so are not converted.
  if (frame[2] == frame[0] || frame[3] == frame[1])
    for (int i = 0; i < 4; ++i) frame[i] = header.bounds[i];
  const double frameWidth = frame[2] - frame[0], frameHeight = frame[3] - frame[1];
  // The bounds may be empty as well; the divisions below need both extents to be non-zero.
  if (frameWidth == 0 || frameHeight == 0) return false;
  // Scale and offset put the frame's first edge on left and its second on left + width. A frame
  // from 100 to 300 drawn at left 50 with width 400 gets scale 2 and offset 50 - 200 = -150, so
  // 100 lands on 50 and 300 on 450.
  SetTargetMapping(width / frameWidth, height / frameHeight, left - frame[0] * width / frameWidth,
                   top - frame[1] * height / frameHeight);
  SetPixelsPerMillimetre(perMmX);
  ResizeObjectTable(header.handles);
  return true;
}

// The || chain stops at the first handler that returns true, which means the type is known to it,
// even if the fields were damaged. Each handler gets the reader by value, so a read that fails in
// one is not held against the next.
void CEmfPlayer::PlayRecord(uint32_t type, CByteReader record) {
  PlayMapping(type, record) || PlaySetting(type, record) || PlayObject(type, record) || PlayShape(type, record) ||
      PlayPoly(type, record) || PlayText(type, record) || PlayBitmap(type, record);
}

bool CEmfPlayer::PlayMapping(uint32_t type, CByteReader r) {
  DcState& dc = Dc();
  // Reads both numbers before storing either, so a short record cannot change x and leave y as it
  // was.
  const auto pair = [&r](double& x, double& y) {
    const double newX = Int(r, 8), newY = Int(r, 12);
    if (!r.Failed()) x = newX, y = newY;
  };
  switch (static_cast<EmfRecord>(type)) {
    case EmfRecord::kSetWindowExt: pair(dc.windowExtX, dc.windowExtY); return true;
    case EmfRecord::kSetWindowOrg: pair(dc.windowOrgX, dc.windowOrgY); return true;
    case EmfRecord::kSetViewportExt: pair(dc.viewportExtX, dc.viewportExtY); return true;
    case EmfRecord::kSetViewportOrg: pair(dc.viewportOrgX, dc.viewportOrgY); return true;
    case EmfRecord::kMoveTo: pair(dc.position.x, dc.position.y); return true;
    case EmfRecord::kSaveDc: SaveDc(); return true;
    case EmfRecord::kRestoreDc:
      if (r.Has(8, 4)) RestoreDc(r.At<int32_t>(8));
      return true;
    case EmfRecord::kSetWorldTransform:
    case EmfRecord::kModifyWorldTransform: PlayWorldTransform(type, r); return true;
    default: return false;
  }
}

bool CEmfPlayer::PlaySetting(uint32_t type, CByteReader r) {
  DcState& dc = Dc();
  // Read before the type is looked at: a record of fewer than 12 bytes that PlayMapping did not
  // claim is dropped here, and the later handlers can count on the four bytes at 8.
  const uint32_t value = r.At<uint32_t>(8);
  if (r.Failed()) return true;
  switch (static_cast<EmfRecord>(type)) {
    case EmfRecord::kSetMapMode: dc.mapMode = static_cast<int32_t>(value); return true;
    case EmfRecord::kSetBkMode: dc.backgroundMode = static_cast<int32_t>(value); return true;
    case EmfRecord::kSetPolyFillMode: dc.polyFillMode = static_cast<int32_t>(value); return true;
    case EmfRecord::kSetTextAlign: dc.textAlign = value; return true;
    case EmfRecord::kSetTextColor: dc.textColour = value; return true;
    case EmfRecord::kSetBkColor: dc.backgroundColour = value; return true;
    default: return false;
  }
}

void CEmfPlayer::PlayWorldTransform(uint32_t type, CByteReader r) {
  double transform[6];
  for (size_t i = 0; i < 6; ++i) transform[i] = r.At<float>(8 + i * 4);
  // The set record has no mode field and is treated as kSet; the modify record keeps its mode
  // behind the six floats, at 8 + 6 * 4 = 32.
  uint32_t mode = type == static_cast<uint32_t>(EmfRecord::kSetWorldTransform) ? kSet : r.At<uint32_t>(32);
  if (r.Failed()) return;
  // One infinity or NaN would spread through later multiplications into the coordinates, so the
  // whole record is dropped.
  for (double value : transform)
    if (!std::isfinite(value)) return;
  double* world = Dc().world;
  switch (mode) {
    case kIdentity: {
      const double identity[6] = {1, 0, 0, 1, 0, 0};
      std::memcpy(world, identity, sizeof identity);
      break;
    }
    // Left multiplication applies the new transform before the current one, right multiplication
    // after it. An unknown mode leaves the world transform as it is.
    case kLeftMultiply: Multiply(transform, world, world); break;
    case kRightMultiply: Multiply(world, transform, world); break;
    case kSet: std::memcpy(world, transform, sizeof transform); break;
    default: break;
  }
}

bool CEmfPlayer::PlayObject(uint32_t type, CByteReader r) {
  const uint32_t slot = r.At<uint32_t>(8);
  // The creating cases fill this and break, and the end of the method stores it in its slot only
  // if no read failed. The other cases act at once and return.
  Object object;
  switch (static_cast<EmfRecord>(type)) {
    case EmfRecord::kSelectObject:
      if (r.Failed()) return true;
      if (slot & kStockObject)
        SelectStockObject(slot & ~kStockObject);
      else
        SelectObject(slot);
      return true;
    // The slot needs no test here: PlaySetting comes earlier in the chain and stops records too
    // short to hold it.
    case EmfRecord::kDeleteObject: DeleteObject(slot); return true;
    case EmfRecord::kSelectPalette:
      // Stock palettes are not told apart: each stock handle selects kNoPalette.
      if (!r.Failed()) SelectPalette(slot & kStockObject ? kNoPalette : slot);
      return true;
    case EmfRecord::kCreatePalette: {
      // The palette's version and entry count (16 bits each), then the entries.
      const size_t count = r.At<uint16_t>(14);
      if (r.Failed() || !r.Has(16, count * 4)) return true;
      object.kind = Object::Kind::kPalette;
      object.palette = PaletteEntries(r.Data() + 16, count);
      break;
    }
    case EmfRecord::kSetPaletteEntries: {
      const size_t start = r.At<uint32_t>(12), count = r.At<uint32_t>(16);
      if (!r.Failed() && r.Has(20, count * 4)) SetPaletteEntries(slot, start, PaletteEntries(r.Data() + 20, count));
      return true;
    }
    case EmfRecord::kResizePalette: {
      // The record's count has 32 bits, but a palette is created with a 16-bit count, so larger
      // sizes are ignored.
      const size_t count = r.At<uint32_t>(12);
      if (!r.Failed() && count <= UINT16_MAX) ResizePalette(slot, count);
      return true;
    }
    case EmfRecord::kCreatePen:
      object.kind = Object::Kind::kPen;
      // The width is stored as a point; x at 16 is the width, and y at 20 is skipped.
      object.pen = MakePen(r.At<uint32_t>(12), Int(r, 16), r.At<uint32_t>(24));
      break;
    case EmfRecord::kExtCreatePen:
      object.kind = Object::Kind::kPen;
      // Four fields for a pattern bitmap's offsets and sizes lie from 12 to 27, so the style comes
      // at 28 and not at 12 as in the plain pen.
      object.pen = MakePen(r.At<uint32_t>(28), r.At<uint32_t>(32), r.At<uint32_t>(40));
      // The null brush can only hide the pen: one that MakePen left invisible stays so.
      object.pen.visible = object.pen.visible && r.At<uint32_t>(36) != kNullBrushStyle;
      break;
    case EmfRecord::kCreateBrushIndirect:
      object.kind = Object::Kind::kBrush;
      object.brush = MakeBrush(r.At<uint32_t>(12), r.At<uint32_t>(16), r.At<uint32_t>(20));
      break;
    case EmfRecord::kCreateMonoBrush:
    case EmfRecord::kCreateDibPatternBrushPt:
      object.kind = Object::Kind::kBrush;
      // The pattern is not read; both kinds of record give the same brush, made from a value that
      // is no Windows brush style.
      object.brush = MakeBrush(UINT32_MAX, 0, 0);
      break;
    case EmfRecord::kExtCreateFontIndirectW:
      object.kind = Object::Kind::kFont;
      // The LOGFONTW starts at 12; its width at 16 and orientation at 24 are passed over. The face
      // ends at the first zero, as the rest of its 32 characters carries no name.
      object.font.height = r.At<int32_t>(12);
      object.font.escapement = r.At<int32_t>(20);
      object.font.weight = r.At<int32_t>(28);
      object.font.italic = r.At<uint8_t>(32) != 0;
      object.font.underline = r.At<uint8_t>(33) != 0;
      object.font.strikeout = r.At<uint8_t>(34) != 0;
      object.font.face = Utf8FromUtf16(r, kFaceOffset, kFaceChars, true);
      break;
    default: return false;
  }
  if (!r.Failed()) CreateObjectAt(slot, object);
  return true;
}

bool CEmfPlayer::PlayShape(uint32_t type, CByteReader r) {
  // A line record holds one point, so the reads at 16 and 20 run past its end and mark the reader
  // as failed. That is why kLineTo asks Has(8, 8) while the box shapes ask Failed.
  const double box[4] = {Int(r, 8), Int(r, 12), Int(r, 16), Int(r, 20)};
  switch (static_cast<EmfRecord>(type)) {
    case EmfRecord::kLineTo: {
      const double x = Int(r, 8), y = Int(r, 12);
      if (r.Has(8, 8)) LineTo(x, y);
      return true;
    }
    case EmfRecord::kRectangle:
      if (!r.Failed()) DrawRectangle(box[0], box[1], box[2], box[3]);
      return true;
    case EmfRecord::kEllipse:
      if (!r.Failed()) DrawEllipse(box[0], box[1], box[2], box[3]);
      return true;
    case EmfRecord::kRoundRect: {
      const double width = Int(r, 24), height = Int(r, 28);
      if (!r.Failed()) DrawRoundRect(box[0], box[1], box[2], box[3], width, height);
      return true;
    }
    case EmfRecord::kArc:
    case EmfRecord::kChord:
    case EmfRecord::kPie: {
      const MetaPoint start{Int(r, 24), Int(r, 28)}, end{Int(r, 32), Int(r, 36)};
      const ArcKind kind = type == static_cast<uint32_t>(EmfRecord::kArc)     ? ArcKind::kArc
                           : type == static_cast<uint32_t>(EmfRecord::kChord) ? ArcKind::kChord
                                                                               : ArcKind::kPie;
      if (!r.Failed()) DrawArc(kind, box, start, end);
      return true;
    }
    default: return false;
  }
}

// The polygon, polyline and Bezier records, with 32-bit or 16-bit points
// after their bounds: one figure (count at 24, points at 28) or several
// (figure count at 24, point count at 28, each figure's count from 32).
bool CEmfPlayer::PlayPoly(uint32_t type, CByteReader r) {
  enum class Draw { kPolygon, kPolyline, kPolylineTo, kBezier, kBezierTo };
  bool narrow = false, several = false;
  Draw draw;
  switch (static_cast<EmfRecord>(type)) {
    // Each 16-bit type sets narrow and falls through to its 32-bit twin, so the two differ only in
    // how points are read.
    case EmfRecord::kPolygon16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolygon: draw = Draw::kPolygon; break;
    case EmfRecord::kPolyline16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolyline: draw = Draw::kPolyline; break;
    case EmfRecord::kPolylineTo16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolylineTo: draw = Draw::kPolylineTo; break;
    case EmfRecord::kPolyBezier16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolyBezier: draw = Draw::kBezier; break;
    case EmfRecord::kPolyBezierTo16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolyBezierTo: draw = Draw::kBezierTo; break;
    case EmfRecord::kPolyPolygon16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolyPolygon: draw = Draw::kPolygon, several = true; break;
    case EmfRecord::kPolyPolyline16: narrow = true; [[fallthrough]];
    case EmfRecord::kPolyPolyline: draw = Draw::kPolyline, several = true; break;
    default: return false;
  }
  const size_t pointBytes = narrow ? 4 : 8;
  const size_t figureCount = several ? r.At<uint32_t>(24) : 1;
  const size_t pointCount = r.At<uint32_t>(several ? 28 : 24);
  // With one figure this is the place of its only count, which lets the range check below serve
  // both layouts.
  const size_t counts = several ? 32 : 24;  // where the counts of the figures are
  // The points follow the figure counts: two figures have counts at 32 and 36 and points from 40.
  size_t at = several ? 32 + figureCount * 4 : 28;
  // Comes before the vector is sized, so the figure count is known to be backed by bytes in the
  // record.
  if (r.Failed() || !r.Has(counts, figureCount * 4) || !r.Has(at, pointCount * pointBytes)) return true;
  std::vector<MetaFigure> figures(figureCount);
  for (size_t f = 0; f < figureCount; ++f) {
    const size_t count = several ? r.At<uint32_t>(counts + f * 4) : pointCount;
    // The check above covers the record's total, but the figures' own counts may add up to more.
    // Drawing starts after the last figure is read, so a bad count leaves the whole record
    // undrawn.
    if (!r.Has(at, count * pointBytes)) return true;
    for (size_t i = 0; i < count; ++i, at += pointBytes)
      figures[f].push_back(narrow ? MetaPoint{double(r.At<int16_t>(at)), double(r.At<int16_t>(at + 2))}
                                  : MetaPoint{Int(r, at), Int(r, at + 4)});
  }
  switch (draw) {
    case Draw::kPolygon: DrawPolygons(figures, true); break;
    case Draw::kPolyline: DrawPolygons(figures, false); break;
    // Only single-figure types lead here and to the Bezier cases, so figures has exactly one entry
    // and front() is valid.
    case Draw::kPolylineTo:
      for (const MetaPoint& point : figures.front()) LineTo(point.x, point.y);
      break;
    case Draw::kBezier:
    case Draw::kBezierTo: DrawBeziers(figures.front(), draw == Draw::kBezierTo); break;
  }
  return true;
}

// The text records: the reference point at 36, the character count at 44,
// the text's offset from the record's start at 48.
bool CEmfPlayer::PlayText(uint32_t type, CByteReader r) {
  const bool wide = type == static_cast<uint32_t>(EmfRecord::kExtTextOutW);
  if (!wide && type != static_cast<uint32_t>(EmfRecord::kExtTextOutA)) return false;
  const double x = Int(r, 36), y = Int(r, 40);
  const size_t chars = r.At<uint32_t>(44), offset = r.At<uint32_t>(48);
  // The count is in UTF-16 units for the wide record and in bytes for the other: 5 characters take
  // 10 bytes or 5.
  if (r.Failed() || !r.Has(offset, chars * (wide ? 2 : 1))) return true;
  // Wide text is not cut at a zero, as the record's count alone sets its length; narrow text is
  // taken as code page 1252.
  DrawTextAt(x, y, wide ? Utf8FromUtf16(r, offset, chars, false)
                        : Cp1252::ToUtf8(std::string(reinterpret_cast<const char*>(r.Data() + offset), chars)));
  return true;
}

bool CEmfPlayer::PlayBitmap(uint32_t type, CByteReader r) {
  // Where each record keeps its fields: target x, y (and for the
  // block-transfer ones its width and height), the raster operation, the
  // source x, y, and the bitmap's info and bits (offset and size each).
  struct Fields {
    // A sourceWidth or sourceHeight of 0 means the record has no such field; no real field can be
    // there, since offset 0 holds the type.
    size_t width, height, operation, sourceX, sourceY, sourceWidth, sourceHeight, info, bits;
  };
  static constexpr Fields kStretchDiBits{72, 76, 68, 32, 36, 40, 44, 48, 56};
  static constexpr Fields kBitBlt{32, 36, 40, 44, 48, 0, 0, 84, 92};
  static constexpr Fields kStretchBlt{32, 36, 40, 44, 48, 100, 104, 84, 92};
  const Fields* f;
  switch (static_cast<EmfRecord>(type)) {
    case EmfRecord::kStretchDiBits: f = &kStretchDiBits; break;
    case EmfRecord::kBitBlt: f = &kBitBlt; break;
    case EmfRecord::kStretchBlt: f = &kStretchBlt; break;
    default: return false;
  }
  const double x = Int(r, 24), y = Int(r, 28), width = Int(r, f->width), height = Int(r, f->height);
  const uint32_t operation = r.At<uint32_t>(f->operation);
  const int sourceX = r.At<int32_t>(f->sourceX), sourceY = r.At<int32_t>(f->sourceY);
  // kBitBlt does not stretch, so its source has the size of its target.
  const int sourceWidth = f->sourceWidth ? r.At<int32_t>(f->sourceWidth) : static_cast<int>(width);
  const int sourceHeight = f->sourceHeight ? r.At<int32_t>(f->sourceHeight) : static_cast<int>(height);
  const size_t infoOffset = r.At<uint32_t>(f->info), infoSize = r.At<uint32_t>(f->info + 4);
  const size_t bitsOffset = r.At<uint32_t>(f->bits), bitsSize = r.At<uint32_t>(f->bits + 4);
  if (r.Failed()) return true;
  // Without a bitmap the raster operation alone paints the target, as a pattern fill does with the
  // current brush.
  if (infoSize == 0) {
    FillFromOperation(operation, x, y, width, height);
    return true;
  }
  MetaImage image;
  // Both offsets count from the record's start, and both ranges must lie inside it before pointers
  // are formed from them. A bitmap that cannot be decoded draws nothing.
  if (r.Has(infoOffset, infoSize) && r.Has(bitsOffset, bitsSize) &&
      DecodeSource(r.Data() + infoOffset, infoSize, r.Data() + bitsOffset, bitsSize, sourceX, sourceY, sourceWidth,
                   sourceHeight, image))
    DrawImage(image, x, y, width, height);
  return true;
}
