/*
 * Keeps the drawing state of a metafile while it is played and turns its drawing calls into
 * figures, text and images in target coordinates. Created objects fill slots of a table; selecting
 * a pen, brush or font copies it into the current state, while a palette is remembered by its slot
 * and looked up at each use. Shapes are built in logical units, with curves broken into short
 * lines, and then pass through the world transform, the page mapping and the target mapping to the
 * canvas. Colours stay references until something is drawn, so a palette changed in the meantime
 * takes effect.
 */
#include "printengine/picture/MetaPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

#include "printengine/picture/DibDecoder.h"
#include "printengine/picture/DibLayout.h"
#include "printengine/picture/MetaRecords.h"

namespace {

// Deeper saving than this is a damaged metafile; the extra saves are dropped.
constexpr size_t kDeepestSave = 1024;
// Segments of a whole ellipse and of one Bezier segment.
constexpr int kEllipseSegments = 72;
constexpr int kBezierSegments = 16;
// The share of a font's cell height that its characters take.
constexpr double kCellToCharacter = 0.85;

// Pen styles (the low four bits of a pen's style) and brush styles.
constexpr uint32_t kPenStyleMask = 0x0F, kPenNull = 5, kPenInsideFrame = 6;
constexpr uint32_t kBrushSolid = 0, kBrushNull = 1, kBrushHatched = 2, kLastHatch = 5;
// A brush drawn from a pattern shows as this grey.
constexpr uint32_t kPatternGrey = 0x808080;

// Raster operations of a bit-block transfer without a source.
constexpr uint32_t kPatternCopy = 0x00F00021, kBlackness = 0x00000042, kWhiteness = 0x00FF0062;

// Stock objects, by their number without the stock bit.
enum StockObject : uint32_t {
  kWhiteBrush = 0,
  kLightGreyBrush = 1,
  kGreyBrush = 2,
  kDarkGreyBrush = 3,
  kBlackBrush = 4,
  kNullBrush = 5,
  kWhitePen = 6,
  kBlackPen = 7,
  kNullPen = 8,
  kFirstStockFont = 10,
  kLastStockFont = 17,
};

// Millimetres per logical unit of the fixed mapping modes.
double MillimetresPerUnit(int32_t mode) {
  switch (mode) {
    case CMetaPlayer::kMapLoMetric: return 0.1;
    case CMetaPlayer::kMapHiMetric: return 0.01;
    case CMetaPlayer::kMapLoEnglish: return 0.254;
    case CMetaPlayer::kMapHiEnglish: return 0.0254;
    // A twip is 1/1440 of an inch, and an inch is 25.4 millimetres.
    case CMetaPlayer::kMapTwips: return 25.4 / 1440;
    // Tells PageScale that the mode has no fixed scale.
    default: return 0;
  }
}

// A colour reference's high byte: 1 for a palette index (in its low 16 bits).
constexpr uint32_t kPaletteIndexMark = 1;
constexpr uint32_t kRgbBits = 0x00FFFFFF;
// A palette grows to this many entries at the most (the records' own
// entries aside, which the file holds).
constexpr size_t kLargestPalette = 1024;
// The system's default palette: its twenty static colours.
constexpr uint32_t kDefaultPalette[] = {
    0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0xC0DCC0, 0xF0CAA6,
    0xF0FBFF, 0xA4A0A0, 0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
};

// An extent of 0 gives scale 0, which collapses the drawing to a point or line and keeps infinite
// coordinates from the canvas.
double Ratio(double numerator, double denominator) { return denominator == 0 ? 0 : numerator / denominator; }

MetaPoint EllipsePoint(double cx, double cy, double rx, double ry, double angle) {
  return {cx + rx * std::cos(angle), cy + ry * std::sin(angle)};
}

}  // namespace

void CMetaPlayer::SetTargetMapping(double scaleX, double scaleY, double offsetX, double offsetY) {
  targetScaleX_ = scaleX;
  targetScaleY_ = scaleY;
  targetOffsetX_ = offsetX;
  targetOffsetY_ = offsetY;
}

void CMetaPlayer::SaveDc() {
  if (saved_.size() < kDeepestSave) saved_.push_back(dc_);
}

// A negative number counts back from the newest saved state, a positive one up from the oldest.
// With three saved, -1 restores index 2 and 1 restores index 0; 0 matches none.
void CMetaPlayer::RestoreDc(int32_t which) {
  const int64_t count = static_cast<int64_t>(saved_.size());
  const int64_t keep = which < 0 ? count + which : static_cast<int64_t>(which) - 1;
  if (keep < 0 || keep >= count) return;  // no such state: nothing changes
  dc_ = saved_[static_cast<size_t>(keep)];
  // The restored state leaves the stack together with all those saved after it.
  saved_.resize(static_cast<size_t>(keep));
}

// Empties every slot as well. Pens, brushes and fonts already selected survive, being copies.
void CMetaPlayer::ResizeObjectTable(size_t slots) { objects_.assign(slots, std::nullopt); }

// The lowest free slot is taken because the records of a Windows metafile refer to objects by the
// number this rule gives them. With the table full the object is dropped.
void CMetaPlayer::CreateObject(const Object& object) {
  const auto free = std::find(objects_.begin(), objects_.end(), std::nullopt);
  if (free != objects_.end()) *free = object;
}

// For records that name the slot themselves; an object already there is replaced, and a slot
// outside the table is ignored.
void CMetaPlayer::CreateObjectAt(uint32_t slot, const Object& object) {
  if (slot < objects_.size()) objects_[slot] = object;
}

// Copies the object into the state, so deleting or replacing the slot later does not alter what is
// selected. An empty slot leaves the selection as it was.
void CMetaPlayer::SelectObject(uint32_t slot) {
  if (slot >= objects_.size() || !objects_[slot]) return;
  const Object& object = *objects_[slot];
  switch (object.kind) {
    case Object::Kind::kPen: dc_.pen = object.pen; break;
    case Object::Kind::kBrush: dc_.brush = object.brush; break;
    case Object::Kind::kFont: dc_.font = object.font; break;
    // Palettes are chosen through SelectPalette and have no effect here.
    case Object::Kind::kPalette:
    case Object::Kind::kOther: break;
  }
}

void CMetaPlayer::SelectStockObject(uint32_t stock) {
  // Indexed by the stock number, so the order must follow kWhiteBrush to kBlackBrush.
  static constexpr uint32_t kBrushColours[] = {0xFFFFFF, 0xC0C0C0, 0x808080, 0x404040, 0x000000};
  if (stock <= kBlackBrush) {
    dc_.brush = MetaBrush{true, kBrushColours[stock], -1};
  } else if (stock == kNullBrush) {
    dc_.brush.visible = false;
  } else if (stock == kWhitePen || stock == kBlackPen) {
    dc_.pen = MetaPen{true, stock == kWhitePen ? 0xFFFFFFu : 0u, 0, 0};
  } else if (stock == kNullPen) {
    dc_.pen.visible = false;
  } else if (stock >= kFirstStockFont && stock <= kLastStockFont) {
    // All stock fonts are drawn with the same default font.
    dc_.font = LogFont();
  }
}

void CMetaPlayer::DeleteObject(uint32_t slot) {
  if (slot < objects_.size()) objects_[slot].reset();
}

// The pointer leads into the table and holds only until the table is resized or the slot is
// changed.
CMetaPlayer::Object* CMetaPlayer::PaletteObject(uint32_t slot) {
  if (slot >= objects_.size() || !objects_[slot] || objects_[slot]->kind != Object::Kind::kPalette) return nullptr;
  return &*objects_[slot];
}

// A slot that holds no palette clears the selection, and colours then come from the start palette
// or the default one.
void CMetaPlayer::SelectPalette(uint32_t slot) { dc_.palette = PaletteObject(slot) ? slot : kNoPalette; }

void CMetaPlayer::SetPaletteEntries(uint32_t slot, size_t start, const std::vector<uint32_t>& entries) {
  Object* object = PaletteObject(slot);
  if (!object || start >= object->palette.size()) return;
  // Entries past the palette's end are dropped: 20 entries from index 10 of a 16-entry palette
  // change only the last 6.
  const size_t count = std::min(entries.size(), object->palette.size() - start);
  std::copy_n(entries.begin(), count, object->palette.begin() + static_cast<ptrdiff_t>(start));
}

void CMetaPlayer::ResizePalette(uint32_t slot, size_t count) {
  // Entries gained by growing are 0, which is black.
  if (Object* object = PaletteObject(slot)) object->palette.resize(std::min(count, kLargestPalette), 0);
}

// The caller must supply count whole entries. Red ends up in the lowest byte, so the bytes 255,
// 128, 0 become 0x000080FF; the fourth byte of an entry is ignored.
std::vector<uint32_t> CMetaPlayer::PaletteEntries(const uint8_t* entries, size_t count) {
  std::vector<uint32_t> palette(count);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = entries + i * kPaletteEntryBytes;
    palette[i] = entry[0] | uint32_t{entry[1]} << 8 | uint32_t{entry[2]} << 16;
  }
  return palette;
}

const std::vector<uint32_t>& CMetaPlayer::SelectedPalette() const {
  static const std::vector<uint32_t> kDefault(std::begin(kDefaultPalette), std::end(kDefaultPalette));
  const uint32_t slot = dc_.palette;
  // The slot is examined at each use, since its palette may have been deleted or emptied after it
  // was selected. The result is never empty, which Resolve needs for its fallback to the first
  // entry.
  if (slot < objects_.size() && objects_[slot] && !objects_[slot]->palette.empty()) return objects_[slot]->palette;
  return startPalette_.empty() ? kDefault : startPalette_;
}

uint32_t CMetaPlayer::Resolve(uint32_t reference) const {
  // A reference of 0x01000003 means entry 3, which is 0x008080 in the default palette. With any
  // other high byte the low 24 bits are the colour itself.
  if (reference >> 24 != kPaletteIndexMark) return reference & kRgbBits;
  const std::vector<uint32_t>& palette = SelectedPalette();
  const size_t index = reference & 0xFFFF;
  return index < palette.size() ? palette[index] : palette.front();  // past the end: the first entry
}

MetaPen CMetaPlayer::MakePen(uint32_t style, double width, uint32_t colour) {
  // Only the low four bits tell the line pattern; flags above them are dropped, so 0x00010002 is
  // drawn as style 2. An inside-frame pen becomes a solid one.
  style &= kPenStyleMask;
  return MetaPen{style != kPenNull, colour, std::abs(width), style == kPenInsideFrame ? 0 : style};
}

MetaBrush CMetaPlayer::MakeBrush(uint32_t style, uint32_t colour, uint32_t hatch) {
  if (style == kBrushSolid) return MetaBrush{true, colour, -1};
  if (style == kBrushNull) return MetaBrush{false, colour, -1};
  // Hatch numbers past the last known one are drawn as that one.
  if (style == kBrushHatched) return MetaBrush{true, colour, static_cast<int>(std::min(hatch, kLastHatch))};
  return MetaBrush{true, kPatternGrey, -1};
}

// ---- Mapping -------------------------------------------------------------

void CMetaPlayer::PageScale(double& scaleX, double& scaleY) const {
  if (const double mm = MillimetresPerUnit(dc_.mapMode); mm > 0) {
    // At 4 pixels per millimetre, a mode of 0.1 millimetres per unit gives scales of 0.4 and -0.4.
    scaleX = mm * pixelsPerMillimetre_;
    scaleY = -scaleX;  // y grows upwards
    return;
  }
  // Other modes map one unit to one pixel, whatever extents have been set.
  if (dc_.mapMode != kMapIsotropic && dc_.mapMode != kMapAnisotropic) {
    scaleX = scaleY = 1;
    return;
  }
  scaleX = Ratio(dc_.viewportExtX, dc_.windowExtX);
  scaleY = Ratio(dc_.viewportExtY, dc_.windowExtY);
  if (dc_.mapMode == kMapIsotropic) {
    // The smaller scale serves both axes so that shapes keep their proportions, and each axis
    // keeps its own direction: 2 and -3 become 2 and -2.
    const double both = std::min(std::abs(scaleX), std::abs(scaleY));
    scaleX = std::copysign(both, scaleX);
    scaleY = std::copysign(both, scaleY);
  }
}

MetaPoint CMetaPlayer::ToDevice(double x, double y) const {
  const double* m = dc_.world;
  // The world transform comes first, then the window origin is taken off, the page scale applied
  // and the viewport origin added. With no world transform, x 300, window origin 100, scale 0.5
  // and viewport origin 10 give 110.
  const double wx = x * m[0] + y * m[2] + m[4];
  const double wy = x * m[1] + y * m[3] + m[5];
  double scaleX, scaleY;
  PageScale(scaleX, scaleY);
  return {(wx - dc_.windowOrgX) * scaleX + dc_.viewportOrgX, (wy - dc_.windowOrgY) * scaleY + dc_.viewportOrgY};
}

MetaPoint CMetaPlayer::ToTarget(double x, double y) const {
  const MetaPoint device = ToDevice(x, y);
  return {device.x * targetScaleX_ + targetOffsetX_, device.y * targetScaleY_ + targetOffsetY_};
}

// The signed area that a logical unit square takes on the target. Its size serves the pen width,
// and its sign tells DrawArc whether the mapping mirrors: scales of 2 and -3 give -6.
double CMetaPlayer::Determinant() const {
  const MetaPoint o = ToTarget(0, 0), ux = ToTarget(1, 0), uy = ToTarget(0, 1);
  return (ux.x - o.x) * (uy.y - o.y) - (ux.y - o.y) * (uy.x - o.x);
}

MetaPen CMetaPlayer::TargetPen() const {
  MetaPen pen = dc_.pen;
  // A pen has one width though the axes may scale differently, so the geometric mean is used:
  // scales of 2 and 8 widen it by 4. A width of 0 stays 0, the thinnest line.
  pen.width *= std::sqrt(std::abs(Determinant()));
  pen.colour = Resolve(pen.colour);
  return pen;
}

MetaFont CMetaPlayer::TargetFont() const {
  const LogFont& f = dc_.font;
  // Under a quarter turn a step along y lands on the target's x, so both parts are added; for
  // upright or quarter-turned text one of them is 0.
  const double scale = std::abs(ToTarget(0, 1).y - ToTarget(0, 0).y) + std::abs(ToTarget(0, 1).x - ToTarget(0, 0).x);
  // A negative height is the character height itself, a positive one the height of the cell: -20
  // gives 20, but 20 gives 17.
  const double height = f.height < 0 ? -static_cast<double>(f.height) : f.height * kCellToCharacter;
  // The escapement is in tenths of a degree, so 900 becomes 90 degrees.
  return MetaFont{height * scale, f.face, f.weight, f.italic, f.underline, f.strikeout, f.escapement / 10.0};
}

// ---- Drawing -------------------------------------------------------------

void CMetaPlayer::Draw(std::vector<MetaFigure> figures, bool closed) {
  for (MetaFigure& figure : figures)
    for (MetaPoint& point : figure) point = ToTarget(point.x, point.y);
  MetaBrush brush = dc_.brush;
  // Open figures are sent with an invisible brush.
  brush.visible = brush.visible && closed;
  brush.colour = Resolve(brush.colour);
  canvas_.DrawFigures(figures, closed, TargetPen(), brush, dc_.polyFillMode == kWinding);
}

void CMetaPlayer::MoveTo(double x, double y) { dc_.position = {x, y}; }

void CMetaPlayer::LineTo(double x, double y) {
  // Drawn before the position moves, since the line starts at the old one.
  Draw({{dc_.position, {x, y}}}, false);
  dc_.position = {x, y};
}

void CMetaPlayer::DrawPolygons(const std::vector<MetaFigure>& figures, bool closed) { Draw(figures, closed); }

void CMetaPlayer::DrawBeziers(const MetaFigure& points, bool fromPosition) {
  MetaFigure control = points;
  if (fromPosition) control.insert(control.begin(), dc_.position);
  // Possible only without the current position; the line below needs a first point.
  if (control.empty()) return;
  MetaFigure line{control.front()};
  // Each segment takes three more points and starts at the end of the one before, so 7 control
  // points make two segments and a line of 33 points. One or two points left over at the end are
  // ignored.
  for (size_t i = 0; i + 3 < control.size(); i += 3) {
    const MetaPoint &p0 = control[i], &p1 = control[i + 1], &p2 = control[i + 2], &p3 = control[i + 3];
    for (int s = 1; s <= kBezierSegments; ++s) {
      const double t = static_cast<double>(s) / kBezierSegments, u = 1 - t;
      const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
      line.push_back({a * p0.x + b * p1.x + c * p2.x + d * p3.x, a * p0.y + b * p1.y + c * p2.y + d * p3.y});
    }
  }
  if (fromPosition) dc_.position = line.back();
  Draw({line}, false);
}

void CMetaPlayer::DrawRectangle(double left, double top, double right, double bottom) {
  Draw({{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, true);
}

void CMetaPlayer::DrawRoundRect(double left, double top, double right, double bottom, double width, double height) {
  // The corner ellipse cannot exceed the box: a width of 100 on a box 60 wide gives a radius of
  // 30, and the straight edge vanishes.
  const double rx = std::min(std::abs(width), std::abs(right - left)) / 2;
  const double ry = std::min(std::abs(height), std::abs(bottom - top)) / 2;
  const double l = std::min(left, right), r = std::max(left, right);
  const double t = std::min(top, bottom), b = std::max(top, bottom);
  // Top right, bottom right, bottom left, top left, for a y that grows downwards. The order must
  // match the angles below, which start at -90 degrees and advance by a quarter turn for each
  // corner.
  const MetaPoint centres[] = {{r - rx, t + ry}, {r - rx, b - ry}, {l + rx, b - ry}, {l + rx, t + ry}};
  constexpr int kQuarter = kEllipseSegments / 4;
  MetaFigure figure;
  for (int corner = 0; corner < 4; ++corner) {
    // Both ends of each quarter are included, so the straight edges arise from joining one
    // corner's last point to the next one's first.
    for (int s = 0; s <= kQuarter; ++s) {
      const double angle = (corner - 1 + static_cast<double>(s) / kQuarter) * std::numbers::pi / 2;
      figure.push_back(EllipsePoint(centres[corner].x, centres[corner].y, rx, ry, angle));
    }
  }
  Draw({figure}, true);
}

void CMetaPlayer::DrawEllipse(double left, double top, double right, double bottom) {
  const double cx = (left + right) / 2, cy = (top + bottom) / 2;
  const double rx = std::abs(right - left) / 2, ry = std::abs(bottom - top) / 2;
  MetaFigure figure;
  // The first point is not repeated at the end, because the figure is drawn closed.
  for (int s = 0; s < kEllipseSegments; ++s)
    figure.push_back(EllipsePoint(cx, cy, rx, ry, 2 * std::numbers::pi * s / kEllipseSegments));
  Draw({figure}, true);
}

// The arc runs counterclockwise as seen on the target from the ray through
// start to the ray through end; the same ray twice is the whole ellipse.
void CMetaPlayer::DrawArc(ArcKind kind, const double box[4], MetaPoint start, MetaPoint end) {
  const double cx = (box[0] + box[2]) / 2, cy = (box[1] + box[3]) / 2;
  const double rx = std::abs(box[2] - box[0]) / 2, ry = std::abs(box[3] - box[1]) / 2;
  // A flat box has no arc, and the radii are divisors below.
  if (rx == 0 || ry == 0) return;
  // Dividing by the radii gives the angle EllipsePoint expects, not the plain angle of the ray. In
  // a box 200 by 100, a start 100 right of and 50 below the centre gives 45 degrees, and the point
  // computed from that lies on the same ray.
  const double from = std::atan2((start.y - cy) / ry, (start.x - cx) / rx);
  const double to = std::atan2((end.y - cy) / ry, (end.x - cx) / rx);
  // Counterclockwise on a target whose y grows downwards is a falling angle
  // unless the mapping mirrors.
  const double direction = Determinant() > 0 ? -1 : 1;
  // Brought above 0 and up to a full turn. With direction -1, going from 0 to 90 degrees gives -90
  // and then 270; equal rays give 0 and then 360.
  double sweep = direction * (to - from);
  while (sweep <= 0) sweep += 2 * std::numbers::pi;
  // A quarter turn takes about 18 segments, and even the smallest arc gets 2.
  const int segments = std::max(2, static_cast<int>(std::ceil(kEllipseSegments * sweep / (2 * std::numbers::pi))));
  MetaFigure figure;
  for (int s = 0; s <= segments; ++s)
    figure.push_back(EllipsePoint(cx, cy, rx, ry, from + direction * sweep * s / segments));
  // The centre follows the arc's last point, so closing the figure draws both radii. Kinds other
  // than the open arc and the pie close straight from end to start.
  if (kind == ArcKind::kPie) figure.push_back({cx, cy});
  Draw({figure}, kind != ArcKind::kArc);
}

void CMetaPlayer::DrawTextAt(double x, double y, const std::string& text) {
  MetaText out;
  const bool fromPosition = dc_.textAlign & kAlignUpdateCurrentPosition;
  // With the update flag set, the x and y passed in are ignored in favour of the current position.
  out.origin = fromPosition ? ToTarget(dc_.position.x, dc_.position.y) : ToTarget(x, y);
  out.text = text;
  out.font = TargetFont();
  out.colour = Resolve(dc_.textColour);
  // The flag has done its work in choosing the origin, so the canvas gets only the alignment.
  out.align = dc_.textAlign & ~kAlignUpdateCurrentPosition;
  out.opaque = dc_.backgroundMode == kOpaque;
  out.background = Resolve(dc_.backgroundColour);
  canvas_.DrawText(out);
}

void CMetaPlayer::DrawImage(const MetaImage& image, double left, double top, double width, double height) {
  if (image.width <= 0 || image.height <= 0) return;
  // Two opposite corners are mapped and then sorted, so the canvas receives the corner with the
  // smaller coordinates and a size that is not negative even where the mapping mirrors.
  const MetaPoint a = ToTarget(left, top), b = ToTarget(left + width, top + height);
  canvas_.DrawImage(image, {std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)});
}

void CMetaPlayer::FillFromOperation(uint32_t operation, double left, double top, double width, double height) {
  MetaBrush brush = dc_.brush;
  // Blackness and whiteness bring their own solid brush, pattern copy uses the selected one, and
  // other operations draw nothing here.
  if (operation == kBlackness || operation == kWhiteness)
    brush = MetaBrush{true, operation == kWhiteness ? 0xFFFFFFu : 0u, -1};
  else if (operation != kPatternCopy)
    return;
  brush.colour = Resolve(brush.colour);
  MetaFigure figure{{left, top}, {left + width, top}, {left + width, top + height}, {left, top + height}};
  for (MetaPoint& point : figure) point = ToTarget(point.x, point.y);
  // The area must have no outline, so the canvas is called directly; Draw would add the selected
  // pen.
  MetaPen none;
  none.visible = false;
  canvas_.DrawFigures({figure}, true, none, brush, false);
}

bool CMetaPlayer::DecodeSource(const uint8_t* info, size_t infoSize, const uint8_t* bits, size_t bitsSize, int x, int y,
                               int width, int height, MetaImage& out) {
  const bool decoded = bits ? DibDecoder::Decode(info, infoSize, bits, bitsSize, out)
                            : DibDecoder::Decode(info, infoSize, 0, out);
  if (!decoded) return false;
  BitmapInfoHeader header;
  // Copied out because the record's bytes need not be aligned for the structure.
  std::memcpy(&header, info, sizeof header);  // the decoder has read it whole
  if (width == 0 || height == 0) return true;  // no source rectangle: the whole bitmap
  // A positive height marks a bottom-up bitmap, whose source y counts from the bottom row, while
  // the decoded rows run from the top. In 100 rows, y 10 with height 20 starts at row 70. The
  // 64-bit sum keeps extreme values from a record from overflowing before they are clamped.
  const int64_t top = header.height > 0 ? int64_t{out.height} - y - height : y;
  out = Crop(out, x, static_cast<int>(std::clamp<int64_t>(top, INT32_MIN, INT32_MAX)), width, height);
  // False when the source rectangle misses the bitmap altogether.
  return out.width > 0 && out.height > 0;
}

MetaImage CMetaPlayer::Crop(const MetaImage& image, int x, int yFromTop, int width, int height) {
  const int left = std::clamp(x, 0, image.width), top = std::clamp(yFromTop, 0, image.height);
  // The rectangle is clipped to the image: x -10 with width 50 leaves columns 0 to 39. Negative
  // sizes count as 0. The clamp's lower limit, left, is already within the image, so the limits
  // cannot cross.
  const int right = static_cast<int>(std::clamp<int64_t>(int64_t{x} + std::max(width, 0), left, image.width));
  const int bottom = static_cast<int>(std::clamp<int64_t>(int64_t{yFromTop} + std::max(height, 0), top, image.height));
  if (left == 0 && top == 0 && right == image.width && bottom == image.height) return image;
  MetaImage part;
  part.width = right - left;
  part.height = bottom - top;
  for (int row = top; row < bottom; ++row) {
    // Three bytes a pixel; the row is widened before multiplying so that the offset of a large
    // image does not overflow an int.
    const auto from = image.rgb.begin() + (static_cast<ptrdiff_t>(row) * image.width + left) * 3;
    part.rgb.insert(part.rgb.end(), from, from + part.width * 3);
  }
  return part;
}
