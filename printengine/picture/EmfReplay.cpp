/*
 * Rewrites enhanced metafile records so that they replay with changed colours and under another
 * mapping. Adapt makes one EmfAdapter for a record, and Run offers the type to groups of handlers
 * until one claims it. Handlers edit fields in place through r_, while save, restore and window
 * records update m_ instead. The mapping belongs to the caller and lasts from record to record, so
 * records must be adapted in playing order. A shape that cannot be kept in its own record is
 * written to instead_ as a new one, and the returned status bits tell what happened.
 */
#include "printengine/picture/EmfReplay.h"

#include <cstring>

#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/ReplayAdapter.h"

namespace {

// A record: its type (4 bytes), its size in bytes (4 bytes), then its
// fields; most drawing records start with their bounds (16 bytes).
constexpr size_t kType = 0, kBounds = 8;
// 8 bytes of type and size, 16 of bounds, 4 of point count and four points of 8 bytes each: 8 + 16
// + 4 + 32 = 60.
constexpr uint32_t kPolygonSize = 60;
// An EMRTEXT: reference point, characters, string offset, options, box,
// spacing offset; 40 bytes.
constexpr size_t kTextCount = 8, kTextOptions = 16, kTextBox = 20, kTextSpacing = 36, kTextBytes = 40;

// The records played as they are: header, viewport and brush origin, end,
// modes, colour adjustment, meta region, world transforms, objects,
// palettes, arc direction, mitre limit, paths, regions, comments, colour
// management.
bool Unchanged(uint32_t type) {
  // Window extent and origin (9 and 10) are missing from the list because State follows them,
  // while the viewport's (11 and 12) pass as they are.
  return type == 1 || (type >= 11 && type <= 14) || (type >= 16 && type <= 23) || type == 28 || type == 31 ||
         (type >= 35 && type <= 37) || type == 40 || type == 48 || type == 51 || type == 52 ||
         (type >= 57 && type <= 68) || (type >= 70 && type <= 75) || type == 98;
}

// Adapts a single record. A group method returns true when the type is its own, even if the record
// is too short to be changed, and gathers what the caller should know in status_.
class EmfAdapter : CReplayAdapter {
 public:
  using CReplayAdapter::CReplayAdapter;

  uint32_t Run() {
    // Without room for type and size there is nothing to go by: the record stays as it is, with no
    // status bits.
    if (!r_.Has(kType, 8)) return 0;
    const uint32_t number = r_.U32(kType);
    const auto type = static_cast<EmfRecord>(number);
    // Each || stops at the first group that knows the type. What neither a group nor the unchanged
    // list claims is left to OtherRecord, which supplies the status.
    if (State(type) || Colours(type) || Points(type) || Shapes(type) || Text(type) || Bitmaps(type) ||
        Unchanged(number))
      return status_;
    return OtherRecord();
  }

 private:
  using enum EmfRecord;

  // A bitmap's colour table, where the record's colour use for it is RGB
  // and its offset is given.
  void TableOf(size_t usage, size_t offset) {
    // Under another use the table may hold palette indices, which must not be altered as if they
    // were colours. Offset 0 means there is no bitmap.
    if (r_.U32(usage) == 0 && r_.U32(offset) != 0) r_.ColourTable(r_.U32(offset));
  }

  bool State(EmfRecord type) {
    const bool two = r_.Has(kBounds, 8);
    switch (type) {
      case kSaveDc: m_.Save(); return true;
      case kRestoreDc:
        // A restore with nothing saved is reported through the status, and the record itself is
        // not altered.
        if (!m_.Restore()) status_ |= ReplayStatus::kRestoreWithoutSave;
        return true;
      case kSetWindowExt:
        if (two) m_.SetWindowExtent(r_.I32(8), r_.I32(12));
        return true;
      case kSetWindowOrg:
        if (two) m_.SetWindowOrigin(r_.I32(8), r_.I32(12));
        return true;
      case kScaleWindowExt:
        if (r_.Has(8, 16)) m_.ScaleWindowExtent(r_.I32(8), r_.I32(12), r_.I32(16), r_.I32(20));
        return true;
      default: return false;
    }
  }

  bool Colours(EmfRecord type) {
    switch (type) {
      case kSetTextColor:
      case kSetBkColor: r_.Colour(8); return true;
      case kCreateBrushIndirect: r_.Colour(16); return true;
      case kCreatePen:
        r_.Colour(24);
        r_.ScalePen32(16);
        return true;
      case kExtCreatePen:
        r_.Colour(40);
        r_.ScalePen32(32);
        return true;
      case kExtCreateFontIndirectW:
        // Mapped points place a text but do not turn or size its letters, so the font has to take
        // on the mapping too.
        r_.Escapement32(20);
        r_.ScaleWidth32(16);
        r_.ScaleHeight32(12);
        return true;
      // The count has 16 bits here and follows the version; in kSetPaletteEntries it has 32 bits.
      case kCreatePalette: r_.PaletteEntries(16, r_.U16(14)); return true;
      case kSetPaletteEntries: r_.PaletteEntries(20, r_.U32(16)); return true;
      case kCreateMonoBrush:
      case kCreateDibPatternBrushPt: TableOf(12, 16); return true;
      default: return false;
    }
  }

  bool Points(EmfRecord type) {
    switch (type) {
      case kSetPixelV:
      case kExtFloodFill:
        r_.Colour(16);
        r_.Point32(8, 12);
        return true;
      case kMoveTo:
      case kLineTo:
      case kOffsetClipRgn: r_.Point32(8, 12); return true;
      case kPolyBezier: case kPolygon: case kPolyline: case kPolyBezierTo: case kPolylineTo: case kPolyDraw:
        // The point types of kPolyDraw come after its points and need no mapping.
        r_.Points32(28, r_.U32(24));
        return true;
      case kPolyBezier16: case kPolygon16: case kPolyline16: case kPolyBezierTo16: case kPolylineTo16:
      case kPolyDraw16:
        r_.Points16(28, r_.U32(24));
        return true;
      case kPolyPolyline:
      // The points start behind one 4-byte count per figure, at 32 + 4 * 3 = 44 for three figures.
      // All points are mapped alike, so the figures' own counts are not read.
      case kPolyPolygon: r_.Points32(32 + size_t{4} * r_.U32(24), r_.U32(28)); return true;
      case kPolyPolyline16:
      case kPolyPolygon16: r_.Points16(32 + size_t{4} * r_.U32(24), r_.U32(28)); return true;
      default: return false;
    }
  }

  bool Shapes(EmfRecord type) {
    switch (type) {
      case kExcludeClipRect:
      case kIntersectClipRect:
        Turned();
        r_.Rect32(8);
        return true;
      case kEllipse:
      case kRectangle:
      case kRoundRect:
        // A box stays a box under quarter turns; at other angles its sides are no longer level and
        // upright, which these records cannot express.
        if (!m_.RightAngle()) return TurnIntoPolygon();
        r_.Rect32(8);
        if (type == kRoundRect) r_.Vector32(24, 28);
        return true;
      case kArc: case kChord: case kPie: case kArcTo:
        Turned();
        r_.Rect32(8);
        r_.Point32(24, 28);
        r_.Point32(32, 36);
        return true;
      case kAngleArc:
        r_.Point32(8, 12);
        Radius(16);
        return true;
      default: return false;
    }
  }

  // The radius goes through the matrix's rows one after the other.
  void Radius(size_t at) {
    if (m_.IsIdentity() || !r_.Has(at, 4)) return;
    const CReplayMapping::Matrix x = m_.GetMatrix();
    // Adding half rounds to the nearest, with an exact half going down for positive values: with
    // divisor 10, 145 + 4 gives 14 and 146 + 4 gives 15. The products are formed in 64 bits so
    // that they do not overflow 32.
    const int64_t half = x.divisor / 2 - 1, r = r_.I32(at);
    const int64_t r1 = static_cast<int32_t>((x.a * r + x.c * r + half) / x.divisor);
    r_.SetU32(at, static_cast<uint32_t>(static_cast<int32_t>((x.b * r1 + x.d * r1 + half) / x.divisor)));
  }

  // A turned rectangle or ellipse is played as the polygon of its mapped
  // corners, its bounds those of the record.
  bool TurnIntoPolygon() {
    // Ellipses and rounded corners lose their curves here, so the result counts as approximate.
    status_ |= ReplayStatus::kApproximate;
    if (!r_.Has(kBounds, 16)) return true;
    const int32_t left = r_.I32(8), top = r_.I32(12), right = r_.I32(16), bottom = r_.I32(20);
    // The corners go round the outline; another order would make the sides cross.
    const int32_t xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
    instead_.assign(kPolygonSize, 0);
    const uint32_t head[2] = {static_cast<uint32_t>(kPolygon), kPolygonSize};
    const int32_t bounds[4] = {left, top, right, bottom};
    const uint32_t corners = 4;
    std::memcpy(instead_.data() + kType, head, sizeof head);
    std::memcpy(instead_.data() + kBounds, bounds, sizeof bounds);
    std::memcpy(instead_.data() + 24, &corners, sizeof corners);
    for (size_t i = 0; i < 4; ++i) {
      int32_t point[2] = {xs[i], ys[i]};
      m_.MapPoint(point[0], point[1]);
      // The points lie at 28, 36, 44 and 52, and the last one ends exactly at kPolygonSize.
      std::memcpy(instead_.data() + 28 + 8 * i, point, sizeof point);
    }
    return true;
  }

  bool Text(EmfRecord type) {
    switch (type) {
      case kExtTextOutA:
      case kExtTextOutW:
        Approximate(m_.Angle() != 0);
        OneText(36);
        return true;
      case kPolyTextOutA:
      case kPolyTextOutW: {
        Approximate(m_.Angle() != 0);
        const size_t count = r_.U32(36);
        // A count larger than the record holds ends at its last complete entry. Entries follow
        // each other every 40 bytes, the second at 80.
        for (size_t i = 0; i < count && r_.Has(40 + i * kTextBytes, kTextBytes); ++i) OneText(40 + i * kTextBytes);
        return true;
      }
      default: return false;
    }
  }

  void OneText(size_t at) {
    r_.Point32(at, at + 4);
    if (r_.U32(at + kTextOptions) & kTextWithBox) r_.Rect32(at + kTextBox);
    const size_t spacing = r_.U32(at + kTextSpacing), count = r_.U32(at + kTextCount);
    // The spacing array has one 4-byte width per character, at an offset from the record's start.
    // It is scaled only if it fits whole, so a text does not end up half scaled.
    if (spacing != 0 && r_.Has(spacing, count * 4))
      for (size_t i = 0; i < count; ++i) r_.ScaleWidth32(spacing + 4 * i);
  }

  bool Bitmaps(EmfRecord type) {
    switch (type) {
      case kBitBlt:
      case kStretchBlt:
      case kMaskBlt:
        r_.Colour(76);
        TableOf(80, 84);
        if (type == kMaskBlt) TableOf(108, 112);
        // Colours are changed even under the identity mapping; only the place depends on Moves.
        if (Moves()) {
          r_.OriginSize32(24, 28, 32, 36);
          // kStretchBlt has a source size of its own at 100 and 104. The other two have none, so
          // only their source origin is mapped.
          if (type == kStretchBlt)
            r_.OriginSize32(44, 48, 100, 104);
          else
            r_.Point32(44, 48);
        }
        return true;
      case kPlgBlt:
        r_.Colour(88);
        TableOf(92, 96);
        TableOf(120, 124);
        if (Moves()) r_.OriginSize32(48, 52, 56, 60);
        return true;
      case kSetDiBitsToDevice:
        TableOf(64, 48);
        if (Moves()) {
          r_.Point32(24, 28);
          r_.OriginSize32(32, 36, 40, 44);
        }
        return true;
      case kStretchDiBits:
        TableOf(64, 48);
        if (Moves()) r_.OriginSize32(24, 28, 72, 76);
        return true;
      default: return false;
    }
  }

  // A bitmap's place changes when the mapping is not the identity.
  bool Moves() {
    // More than a query: it also calls Turned, so handlers ask it once per record.
    if (m_.IsIdentity()) return false;
    Turned();
    return true;
  }
};

}  // namespace

uint32_t EmfReplay::Adapt(CReplayRecord& record, CReplayMapping& mapping, std::vector<uint8_t>& instead) {
  return EmfAdapter(record, mapping, instead).Run();
}
