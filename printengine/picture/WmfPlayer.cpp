/*
 * Walks a Windows metafile and turns its records into state changes and drawing on the canvas.
 * Play sets the starting mapping, then passes each record before the end record to PlayRecord,
 * which offers it to one handler after another until one claims it. Mapping, colour and object
 * records draw nothing themselves; they change the device state and object table that later
 * drawing records depend on, so the file's order must be kept. Handlers read from a reader that
 * starts behind the record's head, and shape coordinates are stored in the reverse of the order in
 * which the drawing methods take them.
 */
#include "printengine/picture/WmfPlayer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/record/Cp1252.h"
#include "printengine/picture/ByteReader.h"
#include "printengine/picture/MetaRecordReader.h"
#include "printengine/picture/MetaRecords.h"
#include "printengine/picture/MetafileLayout.h"

namespace {

// The longest face name a font record carries.
constexpr size_t kFaceBytes = 32;

// The index counts 16-bit words from the first parameter, so word 3 is read at byte 6. The value
// is signed because coordinates may be negative.
int16_t Word(CByteReader& p, size_t index) { return p.At<int16_t>(index * 2); }

// The parameter count of a record's variant without a bitmap, from its
// function number: a bit-block record of that size carries no bitmap.
bool CarriesNoBitmap(uint16_t function, size_t paramBytes) { return paramBytes / 2 == (function >> 8); }

// The figures of a polygon or polyline record, points from offset.
bool ReadPoints(CByteReader& p, size_t offset, size_t count, MetaFigure& figure) {
  // The whole list is checked before the first point is added, so a count too large for the record
  // leaves the figure untouched instead of half filled. Three points from offset 2 need bytes 2 to
  // 13.
  if (!p.Has(offset, count * 4)) return false;
  for (size_t i = 0; i < count; ++i)
    figure.push_back({static_cast<double>(p.At<int16_t>(offset + i * 4)), static_cast<double>(p.At<int16_t>(offset + i * 4 + 2))});
  return true;
}

}  // namespace

CWmfPlayer::CWmfPlayer(CMetaCanvas& canvas, double pixelsPerMillimetre) : CMetaPlayer(canvas) {
  SetPixelsPerMillimetre(pixelsPerMillimetre);
}

bool CWmfPlayer::Play(const uint8_t* bits, size_t size, double left, double top, double width, double height, int cx,
                      int cy) {
  WindowsMetafileHeader header;
  // Must come before the copy, which would otherwise read past the end of a short buffer.
  if (size < sizeof header) return false;
  std::memcpy(&header, bits, sizeof header);
  if (header.headerWords != kWmfHeaderWords) return false;
  // Done before the first record is played, because create, select and delete records work on this
  // table.
  ResizeObjectTable(header.objects);
  DcState& dc = Dc();
  // These are starting values in the same state that the metafile's own mapping records change
  // later. A window extent of 1000 over a width of 200 makes one logical unit 0.2 target units
  // wide.
  dc.mapMode = kMapAnisotropic;
  dc.windowExtX = cx != 0 && cy != 0 ? cx : width;
  dc.windowExtY = cx != 0 && cy != 0 ? cy : height;
  dc.viewportOrgX = left;
  dc.viewportOrgY = top;
  dc.viewportExtX = width;
  dc.viewportExtY = height;
  CMetaRecordReader records(CMetaRecordReader::Kind::kWindows, bits, size);
  // The loop ends at the end record or when the reader yields no more, and both return true, so a
  // true result does not prove that the file was complete.
  for (MetaRecord record; records.Next(record) && record.type != static_cast<uint16_t>(WmfRecord::kEof);) {
    // Starting behind the head lets the handlers count all their offsets from the first parameter.
    CByteReader params(record.data + record.head, record.size - record.head);
    PlayRecord(static_cast<uint16_t>(record.type), params);
  }
  return true;
}

void CWmfPlayer::PlayRecord(uint16_t function, CByteReader& params) {
  // The first handler to return true stops the chain. True means that the function number was
  // recognised, even if the record was too short to act on; a number that no handler knows falls
  // through without effect.
  PlayMapping(function, params) || PlayObject(function, params) || PlayShape(function, params) ||
      PlayText(function, params) || PlayBitmap(function, params);
}

bool CWmfPlayer::PlayMapping(uint16_t function, CByteReader& p) {
  DcState& dc = Dc();
  // The origin and extent records give y, then x.
  const auto pair = [&p](double& x, double& y, bool add) {
    const double newY = Word(p, 0), newX = Word(p, 1);
    // Both words are read before either target changes, so a short record cannot move one axis
    // without the other.
    if (p.Failed()) return;
    x = add ? x + newX : newX;
    y = add ? y + newY : newY;
  };
  switch (static_cast<WmfRecord>(function)) {
    case WmfRecord::kSetWindowOrg: pair(dc.windowOrgX, dc.windowOrgY, false); return true;
    case WmfRecord::kSetWindowExt: pair(dc.windowExtX, dc.windowExtY, false); return true;
    case WmfRecord::kSetViewportOrg: pair(dc.viewportOrgX, dc.viewportOrgY, false); return true;
    case WmfRecord::kSetViewportExt: pair(dc.viewportExtX, dc.viewportExtY, false); return true;
    case WmfRecord::kOffsetWindowOrg: pair(dc.windowOrgX, dc.windowOrgY, true); return true;
    case WmfRecord::kOffsetViewportOrg: pair(dc.viewportOrgX, dc.viewportOrgY, true); return true;
    case WmfRecord::kScaleWindowExt:
    case WmfRecord::kScaleViewportExt: {
      // Each axis gives its denominator before its numerator, y first. A numerator of 3 over a
      // denominator of 2 turns an extent of 100 into 150. A zero denominator leaves both axes as
      // they were, which avoids the division.
      const double yDenominator = Word(p, 0), yNumerator = Word(p, 1), xDenominator = Word(p, 2), xNumerator = Word(p, 3);
      if (p.Failed() || yDenominator == 0 || xDenominator == 0) return true;
      const bool window = function == static_cast<uint16_t>(WmfRecord::kScaleWindowExt);
      (window ? dc.windowExtX : dc.viewportExtX) *= xNumerator / xDenominator;
      (window ? dc.windowExtY : dc.viewportExtY) *= yNumerator / yDenominator;
      return true;
    }
    case WmfRecord::kSaveDc: SaveDc(); return true;
    case WmfRecord::kRestoreDc:
      // The level is passed on signed: in Windows a negative one counts back from the current
      // state, -1 being the latest save.
      if (p.Has(0, 2)) RestoreDc(Word(p, 0));
      return true;
    default: return PlaySetting(function, p);
  }
}

bool CWmfPlayer::PlaySetting(uint16_t function, CByteReader& p) {
  DcState& dc = Dc();
  // Two views of the same leading bytes, of which each case uses one: the modes are 16-bit words,
  // the colours 32-bit values.
  const uint16_t word = p.At<uint16_t>(0);
  const uint32_t colour = p.At<uint32_t>(0);
  switch (static_cast<WmfRecord>(function)) {
    case WmfRecord::kSetMapMode: dc.mapMode = word; break;
    case WmfRecord::kSetBkMode: dc.backgroundMode = word; break;
    case WmfRecord::kSetPolyFillMode: dc.polyFillMode = word; break;
    case WmfRecord::kSetTextAlign: dc.textAlign = word; break;
    case WmfRecord::kSetTextColor: dc.textColour = colour; break;
    case WmfRecord::kSetBkColor: dc.backgroundColour = colour; break;
    default: return false;
  }
  return true;
}

bool CWmfPlayer::PlayObject(uint16_t function, CByteReader& p) {
  // Cases that break have filled this object for the shared CreateObject call at the end; cases
  // that return act on existing objects or give up on a short record.
  Object object;
  switch (static_cast<WmfRecord>(function)) {
    case WmfRecord::kSelectObject: SelectObject(p.At<uint16_t>(0)); return true;
    case WmfRecord::kSelectPalette:
      if (p.Has(0, 2)) SelectPalette(p.At<uint16_t>(0));
      return true;
    case WmfRecord::kSetPalEntries: {
      // The first entry changed, the count, then the entries, in the
      // palette selected.
      const size_t start = p.At<uint16_t>(0), count = p.At<uint16_t>(2);
      // PaletteEntries gets a bare pointer and a count, so the length has to be checked here
      // first.
      if (!p.Failed() && p.Has(4, count * 4)) SetPaletteEntries(Dc().palette, start, PaletteEntries(p.Data() + 4, count));
      return true;
    }
    case WmfRecord::kResizePalette:
      if (p.Has(0, 2)) ResizePalette(Dc().palette, p.At<uint16_t>(0));
      return true;
    case WmfRecord::kDeleteObject: DeleteObject(p.At<uint16_t>(0)); return true;
    case WmfRecord::kCreatePenIndirect:
      object.kind = Object::Kind::kPen;
      // The pen's width is stored as a point. Word 1, its x, is used and word 2 is passed over,
      // which puts the colour at byte 6.
      object.pen = MakePen(p.At<uint16_t>(0), Word(p, 1), p.At<uint32_t>(6));
      break;
    case WmfRecord::kCreateBrushIndirect:
      object.kind = Object::Kind::kBrush;
      object.brush = MakeBrush(p.At<uint16_t>(0), p.At<uint32_t>(2), p.At<uint16_t>(6));
      break;
    case WmfRecord::kDibCreatePatternBrush:
    case WmfRecord::kCreatePatternBrush:
      object.kind = Object::Kind::kBrush;
      // The pattern is not read, but a brush is still created: later records name objects by table
      // slot, so leaving one out would shift the numbers of those that follow.
      object.brush = MakeBrush(UINT32_MAX, 0, 0);
      break;
    case WmfRecord::kCreateFontIndirect: {
      object.kind = Object::Kind::kFont;
      LogFont& font = object.font;
      font.height = Word(p, 0);
      font.escapement = Word(p, 2);
      font.weight = Word(p, 4);
      font.italic = p.At<uint8_t>(10) != 0;
      font.underline = p.At<uint8_t>(11) != 0;
      font.strikeout = p.At<uint8_t>(12) != 0;
      if (p.Failed()) return true;
      // The inner minimum keeps the unsigned subtraction from wrapping when the record ends before
      // byte 18. A 22-byte record leaves 4 bytes for the name, and strnlen stops there if no
      // terminator comes first.
      const size_t available = std::min(kFaceBytes, p.Size() - std::min<size_t>(p.Size(), 18));
      const char* face = reinterpret_cast<const char*>(p.Data() + 18);
      font.face = Cp1252::ToUtf8(std::string(face, strnlen(face, available)));
      break;
    }
    case WmfRecord::kCreatePalette: {
      // A version word, the entry count, then the entries.
      const size_t count = p.At<uint16_t>(2);
      if (!p.Has(4, count * 4)) return true;
      object.kind = Object::Kind::kPalette;
      object.palette = PaletteEntries(p.Data() + 4, count);
      break;
    }
    case WmfRecord::kCreateRegion: break;  // holds a slot only
    default: return false;
  }
  if (!p.Failed()) CreateObject(object);
  return true;
}

bool CWmfPlayer::PlayShape(uint16_t function, CByteReader& p) {
  double w[8];
  // Words that the record lacks become 0 without a failed read; each case then asks for the bytes
  // it really needs.
  for (size_t i = 0; i < 8; ++i) w[i] = p.Has(i * 2, 2) ? Word(p, i) : 0;
  switch (static_cast<WmfRecord>(function)) {
    case WmfRecord::kMoveTo:
      if (p.Has(0, 4)) MoveTo(w[1], w[0]);
      return true;
    case WmfRecord::kLineTo:
      if (p.Has(0, 4)) LineTo(w[1], w[0]);
      return true;
    case WmfRecord::kRectangle:
    case WmfRecord::kEllipse:
      if (!p.Has(0, 8)) return true;
      // A rectangle of left 10, top 20, right 110, bottom 70 is stored as 70, 110, 20, 10, hence
      // the descending indexes.
      if (function == static_cast<uint16_t>(WmfRecord::kRectangle))
        DrawRectangle(w[3], w[2], w[1], w[0]);
      else
        DrawEllipse(w[3], w[2], w[1], w[0]);
      return true;
    case WmfRecord::kRoundRect:
      // Words 5 to 2 hold the box; words 1 and 0 hold the width and height of the corner ellipse.
      if (p.Has(0, 12)) DrawRoundRect(w[5], w[4], w[3], w[2], w[1], w[0]);
      return true;
    case WmfRecord::kArc:
    case WmfRecord::kChord:
    case WmfRecord::kPie: {
      if (!p.Has(0, 16)) return true;
      // The box fills the last four words. Before it come the end point (words 0 and 1) and the
      // start point (words 2 and 3), each y first.
      const double box[4] = {w[7], w[6], w[5], w[4]};
      const ArcKind kind = function == static_cast<uint16_t>(WmfRecord::kArc)     ? ArcKind::kArc
                           : function == static_cast<uint16_t>(WmfRecord::kChord) ? ArcKind::kChord
                                                                                    : ArcKind::kPie;
      DrawArc(kind, box, {w[3], w[2]}, {w[1], w[0]});
      return true;
    }
    case WmfRecord::kPolygon:
    case WmfRecord::kPolyline: {
      MetaFigure figure;
      if (p.Has(0, 2) && ReadPoints(p, 2, p.At<uint16_t>(0), figure))
        DrawPolygons({figure}, function == static_cast<uint16_t>(WmfRecord::kPolygon));
      return true;
    }
    case WmfRecord::kPolyPolygon: {
      const size_t polygons = p.At<uint16_t>(0);
      // The point counts come first, then all points in one run. With two polygons of 3 and 4
      // points, the counts are at bytes 2 and 4, and the points start at bytes 6 and 18.
      size_t at = 2 + polygons * 2;
      std::vector<MetaFigure> figures(p.Has(2, polygons * 2) ? polygons : 0);
      for (size_t i = 0; i < figures.size(); ++i) {
        const size_t count = p.At<uint16_t>(2 + i * 2);
        // One list that does not fit drops the whole record, since nothing is drawn until all
        // figures are read.
        if (!ReadPoints(p, at, count, figures[i])) return true;
        at += count * 4;
      }
      if (!figures.empty()) DrawPolygons(figures, true);
      return true;
    }
    default: return false;
  }
}

bool CWmfPlayer::PlayText(uint16_t function, CByteReader& p) {
  if (function == static_cast<uint16_t>(WmfRecord::kTextOut)) {
    const size_t count = p.At<uint16_t>(0);
    // The string is padded to a whole word. Five characters fill bytes 2 to 6, so y is at byte 8
    // and x at byte 10.
    const size_t after = 2 + ((count + 1) & ~size_t{1});
    const double y = p.At<int16_t>(after), x = p.At<int16_t>(after + 2);
    // The position lies behind the string, so if it could be read, the string lies inside the
    // record too.
    if (!p.Failed())
      DrawTextAt(x, y, Cp1252::ToUtf8(std::string(reinterpret_cast<const char*>(p.Data() + 2), count)));
    return true;
  }
  if (function != static_cast<uint16_t>(WmfRecord::kExtTextOut)) return false;
  const double y = Word(p, 0), x = Word(p, 1);
  const size_t count = p.At<uint16_t>(4);
  // The optional box takes 8 bytes between the options and the string.
  const size_t text = (p.At<uint16_t>(6) & kTextWithBox) ? 16 : 8;
  if (!p.Failed() && p.Has(text, count))
    DrawTextAt(x, y, Cp1252::ToUtf8(std::string(reinterpret_cast<const char*>(p.Data() + text), count)));
  return true;
}

bool CWmfPlayer::PlayBitmap(uint16_t function, CByteReader& p) {
  // Parameter words of each record after its raster operation (2 words):
  // the source rectangle (height and width given for the stretching ones),
  // then the target rectangle.
  const WmfRecord record = static_cast<WmfRecord>(function);
  if (record != WmfRecord::kDibBitBlt && record != WmfRecord::kDibStretchBlt && record != WmfRecord::kStretchDib)
    return false;
  const bool stretched = record != WmfRecord::kDibBitBlt;
  // StretchDib is left out of the size test, so it is always taken to carry a bitmap.
  const bool noBitmap = record != WmfRecord::kStretchDib && CarriesNoBitmap(function, p.Size());
  // The first parameter word after the operation: a reserved word without
  // a bitmap, the colour use of StretchDib.
  size_t word = 2 + (noBitmap || record == WmfRecord::kStretchDib ? 1 : 0);
  // The declarators are evaluated from left to right, so each word++ takes the next word in file
  // order; reordering them would swap the values. Without a bitmap, the target of a DibBitBlt is
  // read from words 5 to 8, and the source values go unused.
  const double sourceHeight = stretched ? Word(p, word++) : 0, sourceWidth = stretched ? Word(p, word++) : 0;
  const double sourceY = Word(p, word++), sourceX = Word(p, word++);
  const double height = Word(p, word++), width = Word(p, word++);
  const double y = Word(p, word++), x = Word(p, word++);
  const uint32_t operation = p.At<uint32_t>(0);
  if (p.Failed()) return true;
  if (noBitmap) {
    FillFromOperation(operation, x, y, width, height);
    return true;
  }
  MetaImage image;
  // After the last read, word is the index at which the bitmap starts: 8 for DibBitBlt, 10 for
  // DibStretchBlt, 11 for StretchDib.
  const size_t dib = word * 2;
  // DibBitBlt stores no source size, so its target width and height serve for both.
  if (p.Has(dib, 0) && DecodeSource(p.Data() + dib, p.Size() - dib, nullptr, 0, static_cast<int>(sourceX), static_cast<int>(sourceY),
                   static_cast<int>(stretched ? sourceWidth : width), static_cast<int>(stretched ? sourceHeight : height),
                   image))
    DrawImage(image, x, y, width, height);
  return true;
}
