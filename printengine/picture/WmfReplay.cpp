/*
 * Adapts one Windows metafile record at a time to a replay's mapping and colours, and reports
 * status bits. Run reads the function number and tries the groups of handlers in turn; they
 * rewrite fields in the record's copy, or build a replacement record where the original form
 * cannot express the result. Window and save records are not rewritten but change the mapping,
 * which outlives the call, so records must be adapted in the order in which they are played and
 * with the same mapping.
 */
#include "printengine/picture/WmfReplay.h"

#include <cstring>

#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/ReplayAdapter.h"

namespace {

// A record: its size in words (4 bytes), its function (2 bytes), then the
// 16-bit parameters.
constexpr size_t kFunction = 4, kHead = 6;
// Point lists reaching this parameter word are left as they are.
constexpr size_t kLastMappedWord = 32000;  // a word index, not ids
// Two words of size, one of function, one of point count and eight for four points: 24 bytes in
// all.
constexpr uint32_t kPolygonWords = 12;

// The byte offset of parameter word i.
constexpr size_t P(size_t i) { return kHead + 2 * i; }

// Strings fill whole words: 5 bytes take 6, and 6 stay 6.
size_t Padded(size_t bytes) { return (bytes + 1) & ~size_t{1}; }

class WmfAdapter : CReplayAdapter {
 public:
  using CReplayAdapter::CReplayAdapter;

  uint32_t Run() {
    // A record too short to hold a function number is left as it is and reports nothing.
    if (!r_.Has(kFunction, 2)) return 0;
    const auto function = static_cast<WmfRecord>(r_.U16(kFunction));
    // A handler returns true once it knows the function, even if it changed nothing. status_ is
    // read after the handlers have run, so it includes the bits they set.
    return State(function) || Colours(function) || Objects(function) || Points(function) || Text(function) ||
                   Shapes(function) || Bitmaps(function) || Unchanged(function)
               ? status_
               : OtherRecord();
  }

 private:
  using enum WmfRecord;

  // Window origins and extents need their sign, whereas U16 alone would give 65526 for -10.
  int32_t S(size_t i) const { return static_cast<int16_t>(r_.U16(P(i))); }
  bool HasWords(size_t words) const { return r_.Has(P(0), 2 * words); }
  // A point list of count (x, y) pairs from parameter word first.
  void PointList(size_t first, size_t count) {
    // A list over the limit is skipped whole, not cut short. A polygon's points start at word 1,
    // so 15999 points are mapped (1 + 31998 = 31999) and 16000 are not.
    if (first + 2 * count < kLastMappedWord) r_.Points16(P(first), count);
  }
  // Rectangle parameters given bottom, right, top, left from word first.
  void RectFrom(size_t first) { r_.Rect16(P(first + 3), P(first + 2), P(first + 1), P(first)); }

  // These records are only read. Each feeds the mapping that later coordinates go through, and one
  // with too few words leaves it unchanged.
  bool State(WmfRecord function) {
    switch (function) {
      case kSaveDc: m_.Save(); return true;
      case kRestoreDc:
        if (!m_.Restore()) status_ |= ReplayStatus::kRestoreWithoutSave;
        return true;
      case kSetWindowOrg:
        if (HasWords(2)) m_.SetWindowOrigin(S(1), S(0));
        return true;
      case kSetWindowExt:
        if (HasWords(2)) m_.SetWindowExtent(S(1), S(0));
        return true;
      case kOffsetWindowOrg:
        if (HasWords(2)) m_.OffsetWindowOrigin(S(1), S(0));
        return true;
      case kScaleWindowExt:
        if (HasWords(4)) m_.ScaleWindowExtent(S(3), S(2), S(1), S(0));
        return true;
      default: return false;
    }
  }

  bool Colours(WmfRecord function) {
    switch (function) {
      case kSetBkColor:
      case kSetTextColor: r_.Colour(P(0)); return true;
      // Word 0 is the brush style; the colour takes the two words after it.
      case kCreateBrushIndirect: r_.Colour(P(1)); return true;
      case kCreatePalette:
      case kSetPalEntries:
      case kAnimatePalette: r_.PaletteEntries(P(2), r_.U16(P(1))); return true;
      default: return false;
    }
  }

  bool Objects(WmfRecord function) {
    switch (function) {
      // The style in word 0 stays. Words 1 and 2 are the two coordinates of the pen's width, and
      // the colour follows them.
      case kCreatePenIndirect:
        r_.Colour(P(3));
        r_.ScalePen16(P(1));
        r_.ScalePen16(P(2));
        return true;
      case kCreateFontIndirect:
        r_.Escapement16(P(2));
        r_.ScaleWidth16(P(1));
        r_.ScaleHeight16(P(0));
        return true;
      case kSetTextCharExtra: r_.ScaleWidth16(P(0)); return true;
      case kSetTextJustification: r_.ScaleWidth16(P(1)); return true;
      default: return false;
    }
  }

  bool Points(WmfRecord function) {
    switch (function) {
      case kMoveTo:
      case kLineTo:
      case kOffsetClipRgn: r_.Point16(P(1), P(0)); return true;
      case kPolygon:
      case kPolyline: PointList(1, r_.U16(P(0))); return true;
      case kPolyPolygon: {
        const size_t polygons = r_.U16(P(0));
        size_t points = 0;
        // Adds up the counts and stops where their table would leave the record. Two polygons of 3
        // and 4 points give 7 points, starting at word 3.
        for (size_t i = 0; i < polygons && r_.Has(P(1 + i), 2); ++i) points += r_.U16(P(1 + i));
        PointList(1 + polygons, points);
        return true;
      }
      case kSetPixel:
      case kFloodFill:
        r_.Colour(P(0));
        r_.Point16(P(3), P(2));
        return true;
      // A fill mode in word 0 moves the colour and the point one word further than in the two
      // records above.
      case kExtFloodFill:
        r_.Colour(P(1));
        r_.Point16(P(4), P(3));
        return true;
      default: return false;
    }
  }

  bool Text(WmfRecord function) {
    if (function != kTextOut && function != kExtTextOut) return false;
    Approximate(m_.Angle() != 0);
    const size_t count = r_.U16(P(function == kTextOut ? 0 : 2));
    if (function == kTextOut) {
      // With 5 characters the padded string takes words 1 to 3, so y is word 4 and x word 5.
      const size_t position = P(1) + Padded(count);  // y, then x
      r_.Point16(position + 2, position);
      return true;
    }
    r_.Point16(P(1), P(0));
    const bool boxed = r_.U16(P(3)) != 0;
    if (boxed) r_.Rect16(P(4), P(5), P(6), P(7));
    const size_t spacing = P(boxed ? 8 : 4) + Padded(count);
    // The spacing values after the string are optional, so they are scaled only if the record
    // holds one for each character.
    if (r_.Has(spacing, count * 2))
      for (size_t i = 0; i < count; ++i) r_.ScaleWidth16(spacing + 2 * i);
    return true;
  }

  bool Shapes(WmfRecord function) {
    switch (function) {
      case kRectangle:
      case kRoundRect: {
        const size_t first = function == kRoundRect ? 2 : 0;
        // An upright box cannot express other angles. For a round rectangle, first skips the two
        // corner words, so its turned form has square corners.
        if (!m_.RightAngle()) return TurnIntoPolygon(first);
        RectFrom(first);
        if (function == kRoundRect) r_.Vector16(P(1), P(0));
        return true;
      }
      case kEllipse:
      case kExcludeClipRect:
      case kIntersectClipRect:
        // These shapes stay in an upright box even when turned: Rect16 writes the bounds of the
        // mapped corners.
        Turned();
        RectFrom(0);
        return true;
      case kArc:
      case kPie:
      case kChord:
        Turned();
        RectFrom(4);
        r_.Point16(P(1), P(0));
        r_.Point16(P(3), P(2));
        return true;
      case kPatBlt:
        Turned();
        r_.OriginSize16(P(5), P(4), P(3), P(2));
        return true;
      default: return false;
    }
  }

  // A turned rectangle is played as the polygon of its mapped corners.
  bool TurnIntoPolygon(size_t first) {
    status_ |= ReplayStatus::kApproximate;
    // instead_ is not filled here, so no polygon is made from missing corners.
    if (!HasWords(first + 4)) return true;
    const int32_t left = r_.U16(P(first + 3)), top = r_.U16(P(first + 2));
    const int32_t right = r_.U16(P(first + 1)), bottom = r_.U16(P(first));
    // The corners run round the outline: left top, right top, right bottom, left bottom. Another
    // order could make the sides cross.
    const int32_t xs[4] = {left, right, right, left}, ys[4] = {top, top, bottom, bottom};
    instead_.assign(kPolygonWords * 2, 0);
    std::memcpy(instead_.data(), &kPolygonWords, 4);
    const WmfRecord polygon = kPolygon;
    std::memcpy(instead_.data() + kFunction, &polygon, 2);
    const uint16_t corners = 4;
    std::memcpy(instead_.data() + P(0), &corners, 2);
    for (size_t i = 0; i < 4; ++i) {
      int32_t x = xs[i], y = ys[i];
      m_.MapPoint(x, y);
      const uint16_t point[2] = {static_cast<uint16_t>(x), static_cast<uint16_t>(y)};
      // Point lists store x before y, unlike single points. The four points go to bytes 8, 12, 16
      // and 20, and the last one ends exactly at byte 24.
      std::memcpy(instead_.data() + P(1 + 2 * i), point, sizeof point);
    }
    return true;
  }

  bool Bitmaps(WmfRecord function) {
    // The destination's first word (height, width, y, x follow) and where
    // the bitmap starts, for each blit.
    size_t destination, bitmap;
    switch (function) {
      case kDibBitBlt: destination = 4, bitmap = 8; break;
      case kDibStretchBlt: destination = 6, bitmap = 10; break;
      case kStretchDib: destination = 7, bitmap = 11; break;
      case kSetDibToDev:
        // A usage word of 0 means that the table holds colours; otherwise it holds palette
        // indexes, which must not be changed as colours.
        if (r_.U16(P(0)) == 0) r_.ColourTable(P(9));
        return true;
      case kDibCreatePatternBrush:
        if (r_.U16(P(1)) == 0) r_.ColourTable(P(2));
        return true;
      default: return false;
    }
    if (!m_.IsIdentity()) {
      status_ |= ReplayStatus::kApproximate;
      r_.OriginSize16(P(destination + 3), P(destination + 2), P(destination + 1), P(destination));
    }
    // Of these three blits, only StretchDib has a usage word, in word 2; for the others the table
    // is taken to hold colours.
    if (function != kStretchDib || r_.U16(P(2)) == 0) r_.ColourTable(P(bitmap));
    return true;
  }

  // Naming these functions keeps Run from passing them to OtherRecord.
  static bool Unchanged(WmfRecord function) {
    switch (function) {
      case kRealizePalette: case kSetBkMode: case kSetMapMode: case kSetRop2: case kSetPolyFillMode:
      case kSetStretchBltMode: case kSelectObject: case kSetTextAlign: case kResizePalette: case kDeleteObject:
      case kSetMapperFlags: case kSelectPalette: case kEscape: return true;
      default: return false;
    }
  }
};

}  // namespace

// Each record gets a new adapter; what has to last until the next record is kept in mapping.
uint32_t WmfReplay::Adapt(CReplayRecord& record, CReplayMapping& mapping, std::vector<uint8_t>& instead) {
  return WmfAdapter(record, mapping, instead).Run();
}
