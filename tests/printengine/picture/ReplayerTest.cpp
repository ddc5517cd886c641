/*
 * Plays small metafiles built in memory through MetaFileReplayer and checks the records, status
 * and colours that come out. ReplayWmf hands the bits of a Windows metafile straight to a
 * CMetaFileInfo, while ReplayEmf takes an enhanced one through its archive form; both end in
 * Replay, which runs a new replayer over a RecordingTarget and returns a Replayed. The tests then
 * read the records by byte position with Word, Int and Type. An enhanced replay also delivers its
 * header and end records, so the first record added is at index 1; a Windows replay delivers
 * neither and starts at index 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "printengine/picture/Archive.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/MetaFileReplayer.h"
#include "printengine/picture/MetaRecordTarget.h"
#include "tests/printengine/picture/MetafileBuilder.h"

namespace {

using Record = std::vector<uint8_t>;

// Keeps every record played into it.
class RecordingTarget : public CMetaRecordTarget {
 public:
  // Copies the whole record, head included, so that the tests can check its size field and still
  // read it once the replay is over.
  void PlayRecord(CMetaRecordReader::Kind, const uint8_t* record, size_t size) override {
    records.emplace_back(record, record + size);
  }
  void SetTextColour(uint32_t colour) override { textColour = colour; }
  void SetBackgroundColour(uint32_t colour) override { backgroundColour = colour; }

  std::vector<Record> records;
  // UINT32_MAX is a colour no test expects, so a setter that was not called shows up in the
  // comparison.
  uint32_t textColour = UINT32_MAX, backgroundColour = UINT32_MAX;
};

const ReplayRect kRectangle{0, 0, 1000, 1000};
// Built from kRectangle and so placed below it: globals of one source file are initialised in the
// order they are written.
const ReplaySettings kDefault = ReplaySettings::Default(kRectangle);

// What a replay leaves behind, copied out because target and replayer end with Replay. Replay
// fills it by position, so a field added or moved here must be matched in its return statement.
struct Replayed {
  std::vector<Record> records;
  uint32_t status = 0;
  size_t depth = 0, capacity = 0;
  uint32_t textColour = 0, backgroundColour = 0;
};

Replayed Replay(const CMetaFileInfo& picture, const ReplaySettings& settings) {
  RecordingTarget target;
  // A new replayer for each call, so that neither status nor saved window states carry over from
  // one replay to the next.
  MetaFileReplayer replayer(settings);
  replayer.Replay(picture, target);
  return {target.records, replayer.Status(), replayer.Mapping().StackDepth(), replayer.Mapping().StackCapacity(),
          target.textColour, target.backgroundColour};
}

Replayed ReplayWmf(const std::vector<uint8_t>& bits, const ReplaySettings& settings = kDefault) {
  CMetaFileInfo picture;
  picture.CopyFrom(bits, 100, 100);
  return Replay(picture, settings);
}

// An enhanced metafile's picture, loaded from its archive layout.
CMetaFileInfo Enhanced(const std::vector<uint8_t>& bits) {
  // Serialize reads these back in the same order: one byte, two 32-bit numbers, one byte, a 32-bit
  // length and that many bytes. Nothing in the stream marks where a value begins, so a wrong width
  // here would shift whatever follows it.
  std::vector<uint8_t> archive{1};
  Append(archive, int32_t{100});
  Append(archive, int32_t{100});
  archive.push_back(1);
  Append(archive, static_cast<uint32_t>(bits.size()));
  archive.insert(archive.end(), bits.begin(), bits.end());
  std::stringstream stream(std::string(archive.begin(), archive.end()));
  // A stringstream is both an input and an output stream; the cast picks the input side, and with
  // it an archive to load from.
  CArchive in(static_cast<std::istream&>(stream));
  CMetaFileInfo picture;
  picture.Serialize(in);
  return picture;
}

Replayed ReplayEmf(const EmfBuilder& builder, const ReplaySettings& settings = kDefault) {
  return Replay(Enhanced(builder.Bytes(0, 0, 100, 100)), settings);
}

// The records of a Windows metafile after its header, the end record left
// out (the replay leaves it to the target).
std::vector<Record> WmfRecords(const std::vector<uint8_t>& bits) {
  std::vector<Record> records;
  CMetaRecordReader reader(CMetaRecordReader::Kind::kWindows, bits.data(), bits.size());
  // Type 0 is the end record. Leaving it out here makes the count directly comparable with that of
  // a replay.
  for (MetaRecord r; reader.Next(r) && r.type != 0;) records.emplace_back(r.data, r.data + r.size);
  return records;
}

// A Windows metafile record starts with a 4-byte size and a 2-byte function, so parameter 0 lies
// at byte 6 and parameter 3 at byte 12. The bytes are copied because the position need not be
// aligned. Nothing checks the length: the record must reach past the parameter.
int16_t Word(const Record& record, size_t parameter) {
  int16_t value;
  std::memcpy(&value, record.data() + 6 + 2 * parameter, sizeof value);
  return value;
}

// Takes a byte offset, not an index. In an enhanced record the type is at 0, the size at 4 and the
// first parameter at 8.
int32_t Int(const Record& record, size_t offset) {
  int32_t value;
  std::memcpy(&value, record.data() + offset, sizeof value);
  return value;
}

// For enhanced records only: a Windows metafile record has its size in these four bytes.
uint32_t Type(const Record& record) { return static_cast<uint32_t>(Int(record, 0)); }

// The angle is in tenths of a degree: 450 is 45 degrees.
ReplaySettings Turned(int32_t angle) {
  ReplaySettings settings = kDefault;
  settings.angle = angle;
  return settings;
}

// The first rectangle has its sides the wrong way round (bottom -5 above top 20, right -10 before
// left 30) and comes through as it is, since no window record precedes it. The point and the
// polygon after the window record keep their negative values too, up to the limits of 16 bits.
TEST(Replayer, DefaultSettingsKeepEveryWindowsMetafileValue) {
  const std::vector<uint8_t> bits = WmfBuilder()
                                        .Add(WmfRecord::kMoveTo, {-7, -300})
                                        .Add(WmfRecord::kRectangle, {-5, -10, 20, 30})
                                        .Add(WmfRecord::kSetWindowExt, {500, 400})
                                        .Add(WmfRecord::kLineTo, {-7, 7})
                                        .Add(WmfRecord::kPolygon, {3, -1, -2, 300, 400, -32768, 32767})  // coordinates, not ids
                                        .Add(WmfRecord::kRectangle, {-5, -10, 20, 30})
                                        .Bits();
  const Replayed replayed = ReplayWmf(bits);
  const std::vector<Record> original = WmfRecords(bits);
  ASSERT_EQ(replayed.records.size(), original.size());
  // Stops before the last record: that rectangle's sides are put in order, so it no longer equals
  // the original byte for byte.
  for (size_t i = 0; i + 1 < original.size(); ++i) EXPECT_EQ(replayed.records[i], original[i]) << "record " << i;
  // After the window record a rectangle comes out with its sides in order.
  const Record& rectangle = replayed.records.back();
  EXPECT_LE(Word(rectangle, 3), Word(rectangle, 1));  // left, right
  EXPECT_LE(Word(rectangle, 2), Word(rectangle, 0));  // top, bottom
  EXPECT_EQ(replayed.status, 0u);
}

TEST(Replayer, AWindowRecordMovesNegativeEnhancedPointsOneUnitTowardsZero) {
  const EmfBuilder before = EmfBuilder().Add(EmfRecord::kMoveTo, {-7, 7});
  const Replayed untouched = ReplayEmf(before);
  const std::vector<uint8_t> bytes = before.Bytes(0, 0, 100, 100);
  ASSERT_EQ(untouched.records.size(), 3u);  // header, the point, the end
  // The header takes 88 bytes and the point record 16: type, size, x and y.
  EXPECT_EQ(untouched.records[1], Record(bytes.begin() + 88, bytes.begin() + 88 + 16));
  for (const EmfRecord window : {EmfRecord::kSetWindowExt, EmfRecord::kSetWindowOrg}) {
    // Either window record is enough to switch the mapping on. The origin of (0, 100) does not
    // shift the points under the default settings; what remains is the rounding, which turns -7
    // into -6 and leaves 7 alone.
    const Replayed moved = ReplayEmf(EmfBuilder().Add(window, {window == EmfRecord::kSetWindowExt ? 100 : 0, 100})
                                         .Add(EmfRecord::kMoveTo, {-7, 7})
                                         .Add(EmfRecord::kMoveTo, {7, -7}));
    ASSERT_EQ(moved.records.size(), 5u);
    // Records 0 and 1 are the header and the window record; x is at byte 8 and y at byte 12.
    EXPECT_EQ(Int(moved.records[2], 8), -6);
    EXPECT_EQ(Int(moved.records[2], 12), 7);
    EXPECT_EQ(Int(moved.records[3], 8), 7);
    EXPECT_EQ(Int(moved.records[3], 12), -6);
  }
}

// The stack starts with one entry, the window state in force, so the depth is one more than the
// number of open saves. The expected capacities show it growing by four before the last free entry
// is used: depth 4 fits in 5, depth 5 needs 9.
TEST(Replayer, TheWindowStateStack) {
  // A first RestoreDC: status 1, the start entry stays.
  Replayed replayed = ReplayWmf(WmfBuilder().Add(WmfRecord::kRestoreDc, {-1}).Bits());
  EXPECT_EQ(replayed.status, ReplayStatus::kRestoreWithoutSave);
  EXPECT_EQ(replayed.depth, 1u);
  // Three saves fill 4 of the 5 entries; the fourth grows the room to 9.
  WmfBuilder saves;
  for (int i = 0; i < 3; ++i) saves.Add(WmfRecord::kSaveDc, {});
  replayed = ReplayWmf(saves.Bits());
  EXPECT_EQ(replayed.depth, 4u);
  EXPECT_EQ(replayed.capacity, 5u);
  // Add changes the builder itself, so this metafile holds the three saves from the loop and a
  // fourth. It is replayed from the start, not continued.
  replayed = ReplayWmf(saves.Add(WmfRecord::kSaveDc, {}).Bits());
  EXPECT_EQ(replayed.depth, 5u);
  EXPECT_EQ(replayed.capacity, 9u);
  EXPECT_EQ(replayed.status, 0u);
  // Records after a restore are mapped with the restored window.
  replayed = ReplayEmf(EmfBuilder()
                           .Add(EmfRecord::kSaveDc, {})
                           .Add(EmfRecord::kSetWindowExt, {100, 100})
                           .Add(EmfRecord::kRestoreDc, {-1})
                           .Add(EmfRecord::kSetWindowExt, {0, 100})  // no width: the identity
                           .Add(EmfRecord::kMoveTo, {-7, -7}));
  // Index 5 follows the header, the save, the window, the restore and the second window. With the
  // 100 by 100 window still mapping, -7 would come out as -6.
  EXPECT_EQ(Int(replayed.records[5], 8), -7);
}

// Unlike the rectangle of a Windows metafile, this one is not put in order after mapping: its top
// of 20 and bottom of 40 swap their order in the output, which is how the flip shows.
TEST(Replayer, ANegativeWindowHeightTurnsARectangleUpsideDown) {
  const Replayed replayed =
      ReplayEmf(EmfBuilder().Add(EmfRecord::kSetWindowExt, {100, -100}).Add(EmfRecord::kRectangle, {10, 20, 30, 40}));
  const Record& rectangle = replayed.records[2];
  ASSERT_EQ(Type(rectangle), static_cast<uint32_t>(EmfRecord::kRectangle));
  EXPECT_LT(Int(rectangle, 8), Int(rectangle, 16));   // left before right
  EXPECT_GT(Int(rectangle, 12), Int(rectangle, 20));  // top below bottom
}

// Replays the same eight numbers, a box and two end points, once as an arc and once as a chord,
// upright and turned by 30 degrees. The results must agree in every byte but the type.
TEST(Replayer, AChordIsAdaptedLikeAnArc) {
  for (const int32_t angle : {0, 300}) {
    SCOPED_TRACE(angle);
    const std::initializer_list<int32_t> values{-10, -20, 30, 40, 30, 0, -10, 0};
    const Replayed arc =
        ReplayEmf(EmfBuilder().Add(EmfRecord::kSetWindowExt, {100, 100}).Add(EmfRecord::kArc, values), Turned(angle));
    const Replayed chord =
        ReplayEmf(EmfBuilder().Add(EmfRecord::kSetWindowExt, {100, 100}).Add(EmfRecord::kChord, values), Turned(angle));
    Record arcRecord = arc.records[2], chordRecord = chord.records[2];
    EXPECT_EQ(Type(chordRecord), static_cast<uint32_t>(EmfRecord::kChord));
    // Both type numbers are below 256 and stored low byte first, so copying one byte makes the
    // types equal.
    chordRecord[0] = arcRecord[0];
    EXPECT_EQ(chordRecord, arcRecord);
    EXPECT_EQ(chord.status, arc.status);
    // A box record can only describe sides parallel to the axes, so under a turn the result is
    // reported as approximate.
    EXPECT_EQ(chord.status, angle == 0 ? 0u : ReplayStatus::kApproximate);
  }
}

// A turned rectangle no longer fits a record of four sides, so it must come out as a polygon
// record of four points, longer than the one that went in.
TEST(Replayer, ATurnedRectangleBecomesAPolygon) {
  const Replayed emf =
      ReplayEmf(EmfBuilder().Add(EmfRecord::kSetWindowExt, {1000, 1000}).Add(EmfRecord::kRectangle, {0, 0, 100, 100}),
                Turned(450));
  EXPECT_EQ(emf.status, ReplayStatus::kApproximate);
  const Record& polygon = emf.records[2];
  // 8 bytes of type and size, 16 of bounds, 4 of point count and 4 points of 8 bytes make 60.
  ASSERT_EQ(polygon.size(), 60u);
  EXPECT_EQ(Type(polygon), static_cast<uint32_t>(EmfRecord::kPolygon));
  EXPECT_EQ(Int(polygon, 4), 60);
  EXPECT_EQ(Int(polygon, 16), 100);  // bounds from the rectangle
  EXPECT_EQ(Int(polygon, 24), 4);
  // Turned by 45 degrees about the origin, the corners no longer share x.
  EXPECT_NE(Int(polygon, 28 + 8), Int(polygon, 28 + 16));

  const Replayed wmf = ReplayWmf(
      WmfBuilder().Add(WmfRecord::kSetWindowExt, {1000, 1000}).Add(WmfRecord::kRectangle, {100, 100, 0, 0}).Bits(),
      Turned(450));
  EXPECT_EQ(wmf.status, ReplayStatus::kApproximate);
  const Record& narrow = wmf.records[1];
  // Three words of head, one of count and eight of coordinates make 12 words, or 24 bytes. The
  // size field counts words, hence the 12 below.
  ASSERT_EQ(narrow.size(), 24u);
  EXPECT_EQ(Int(narrow, 0), 12);
  // The function is 16 bits wide, so the mask removes the point count that Int reads along with
  // it.
  EXPECT_EQ(Int(narrow, 4) & 0xFFFF, 0x0324);  // the function
  EXPECT_EQ(Word(narrow, 0), 4);
}

// A window without width or height, or a rectangle without either, would
// divide by zero: the points come through unchanged.
TEST(Replayer, AnEmptyWindowOrRectangleKeepsTheIdentity) {
  // The rectangle is given by its edges, not by a size: {10, 10, 10, 500} has left and right both
  // at 10 and so no width.
  struct Case {
    const char* what;
    int32_t cx, cy;
    ReplayRect rectangle;
  } const cases[] = {
      {"no window width", 0, 100, kRectangle},
      {"no window height", 100, 0, kRectangle},
      {"empty rectangle", 100, 100, {10, 10, 10, 500}},
      {"flat rectangle", 100, 100, {10, 10, 500, 10}},
  };
  for (const Case& c : cases) {
    const Replayed replayed = ReplayEmf(
        EmfBuilder().Add(EmfRecord::kSetWindowExt, {c.cx, c.cy}).Add(EmfRecord::kMoveTo, {-7, 7}),
        ReplaySettings::Default(c.rectangle));
    // An unchanged -7 tells the identity from a mapping of equal scale, which would give -6.
    EXPECT_EQ(Int(replayed.records[2], 8), -7) << c.what;
    EXPECT_EQ(Int(replayed.records[2], 12), 7) << c.what;
  }
}

// Colours are stored as 0x00BBGGRR, so red 0x12, green 0x34 and blue 0x56 become 0x00563412. A
// brightness of 50 moves each channel halfway to 255, cut to a whole number: 0x80 (128) becomes
// 191 or 0xBF, and 0 becomes 127 or 0x7F.
TEST(Replayer, ColoursAreMappedOnlyWhenAsked) {
  ReplaySettings tinted = kDefault;
  tinted.flags = ReplaySettings::kTintAll;
  tinted.tintRed = 0x12, tinted.tintGreen = 0x34, tinted.tintBlue = 0x56;
  ReplaySettings faded = kDefault;
  faded.brightness = 50;
  struct Case {
    const char* what;
    ReplaySettings settings;
    uint32_t colour;
  } const cases[] = {
      {"default", kDefault, 0x00000080},
      {"tint", tinted, 0x00563412},
      {"half faded", faded, 0x007F7FBF},
  };
  for (const Case& c : cases) {
    const Replayed replayed = ReplayEmf(EmfBuilder().Add(EmfRecord::kSetTextColor, {0x80}), c.settings);
    EXPECT_EQ(static_cast<uint32_t>(Int(replayed.records[1], 8)), c.colour) << c.what;
  }
  const Replayed palette = ReplayEmf(EmfBuilder().Add(EmfRecord::kSetTextColor, {0x01000003}), tinted);
  EXPECT_EQ(Int(palette.records[1], 8), 0x01000003);  // a palette index stays
  // The record kept its index, but the replayer also sets both colours on the target itself, and
  // those are tinted.
  EXPECT_EQ(palette.textColour, 0x00563412u);
  EXPECT_EQ(palette.backgroundColour, 0x00563412u);
}

TEST(Replayer, StatusForMissingAndDamagedMetafiles) {
  EXPECT_EQ(Replay(CMetaFileInfo(), kDefault).status, ReplayStatus::kNoMetafile);
  std::vector<uint8_t> bits = WmfBuilder().Add(WmfRecord::kMoveTo, {1, 2}).Add(WmfRecord::kLineTo, {3, 4}).Bits();
  // The header takes 18 bytes and the MoveTo record 10, so this is the low byte of the LineTo's
  // size. It goes from 5 words to 255, or 510 bytes, far more than are left. The MoveTo before it
  // is still played.
  bits[18 + 10] = 0xFF;  // the second record's size past the end
  const Replayed damaged = ReplayWmf(bits);
  EXPECT_EQ(damaged.status, ReplayStatus::kEnumerationFailed);
  EXPECT_EQ(damaged.records.size(), 1u);
}

// Counts and offsets in a record that reach past its end, or into its
// head, leave what lies there alone.
TEST(Replayer, CountsPastTheRecordChangeNothingOutsideIt) {
  // The window record switches the mapping on, so the polygon's points are really processed. Its
  // count claims 3000 points where two are stored: 6 bytes of head and five words make the 16
  // bytes expected below.
  const Replayed replayed = ReplayWmf(WmfBuilder()
                                          .Add(WmfRecord::kSetWindowOrg, {-10, -10})
                                          .Add(WmfRecord::kPolygon, {3000, 1, 2, 3, 4})
                                          .Add(WmfRecord::kMoveTo, {1, 2})
                                          .Bits());
  ASSERT_EQ(replayed.records.size(), 3u);
  EXPECT_EQ(replayed.records[1].size(), 16u);
  EXPECT_EQ(Word(replayed.records[1], 0), 3000);
  EXPECT_EQ(replayed.records[2].size(), 10u);

  // Spacing values said to lie at offset 4, over the record's own size,
  // scaled to half: the head stays as it was.
  ReplaySettings half = ReplaySettings::Default({0, 0, 500, 500});
  half.flags = ReplaySettings::kSourceGiven;
  half.source = kRectangle;
  std::vector<uint8_t> text;
  // The last number is the offset of the spacing values, and 76 that of the string: 8 bytes of
  // head and 17 numbers of 4 bytes. With one character there is one spacing value, and at offset 4
  // it would be the size field.
  for (int32_t v : {0, 0, 0, 0, 1, 0, 0, 10, 10, 1, 76, 0, 0, 0, 0, 0, 4}) Append(text, v);
  Append(text, uint32_t{'A'});
  const Replayed spaced = ReplayEmf(EmfBuilder().AddBytes(EmfRecord::kExtTextOutW, text), half);
  ASSERT_EQ(spaced.records.size(), 3u);
  // The size is 8 + 72 = 80; scaled as a spacing value it would read 40.
  EXPECT_EQ(Int(spaced.records[1], 4), 8 + static_cast<int32_t>(text.size()));
}

// The source drawn at twice its size: after a window record of the
// source's own extent, every position, size and pen width doubles.
ReplaySettings Doubled() {
  // A target of 2000 over a source of 1000 gives the factor 2 in both directions.
  ReplaySettings settings = ReplaySettings::Default({0, 0, 2000, 2000});
  settings.flags = ReplaySettings::kSourceGiven;
  settings.source = kRectangle;
  return settings;
}

// The parameters after the 6-byte head, as int so that they compare with the plain lists in the
// cases. A single byte left at the end is dropped.
std::vector<int> Words(const Record& record) {
  std::vector<int> words;
  for (size_t at = 6; at + 2 <= record.size(); at += 2) words.push_back(Word(record, (at - 6) / 2));
  return words;
}

TEST(Replayer, WindowsMetafileRecordsFollowTheMapping) {
  // Records the player does not draw.
  constexpr auto kSetTextCharExtra = static_cast<WmfRecord>(0x0108), kPatBlt = static_cast<WmfRecord>(0x061D);
  // Lists hold the parameter words in stored order, mostly y before x. What is not a measure must
  // stay: the PolyPolygon's {2, 1, 1} are the number of polygons and their point counts, so
  // doubling starts at the fourth word. A negative font height keeps its sign, -12 becoming -24. A
  // function without a mapping row is played unchanged but reported as approximate, whereas
  // SetBkMode is known to need no change and reports 0.
  struct Case {
    const char* what;
    WmfRecord function;
    std::vector<int> in, out;
    uint32_t status;
  } const cases[] = {
      {"MoveTo (y, x)", WmfRecord::kMoveTo, {20, 10}, {40, 20}, 0},
      {"Rectangle (bottom, right, top, left)", WmfRecord::kRectangle, {30, 40, 10, 20}, {60, 80, 20, 40}, 0},
      {"RoundRect and its corner", WmfRecord::kRoundRect, {4, 6, 30, 40, 10, 20}, {8, 12, 60, 80, 20, 40}, 0},
      {"Arc: box and end points", WmfRecord::kArc, {1, 2, 3, 4, 30, 40, 10, 20}, {2, 4, 6, 8, 60, 80, 20, 40}, 0},
      {"Polygon", WmfRecord::kPolygon, {2, 1, 2, 3, 4}, {2, 2, 4, 6, 8}, 0},
      {"PolyPolygon", WmfRecord::kPolyPolygon, {2, 1, 1, 1, 2, 3, 4}, {2, 1, 1, 2, 4, 6, 8}, 0},
      {"TextOut's position after the string", WmfRecord::kTextOut, {1, 'A', 5, 6}, {1, 'A', 10, 12}, 0},
      {"ExtTextOut with its box and spacing", WmfRecord::kExtTextOut, {5, 6, 1, 4, 1, 2, 3, 4, 'A', 7},
       {10, 12, 1, 4, 2, 4, 6, 8, 'A', 14}, 0},
      {"pen width by the pen factor", WmfRecord::kCreatePenIndirect, {0, 3, 0, 0xFF, 0}, {0, 6, 0, 0xFF, 0}, 0},
      {"font height and width", WmfRecord::kCreateFontIndirect, {-12, 5, 0, 0, 400}, {-24, 10, 0, 0, 400}, 0},
      {"character spacing", kSetTextCharExtra, {3}, {6}, 0},
      {"PatBlt (height, width, y, x)", kPatBlt, {0x21, 0xF0, 5, 6, 7, 8}, {0x21, 0xF0, 10, 12, 14, 16}, 0},
      {"DIBBitBlt's target, inexactly", WmfRecord::kDibBitBlt, {0x20, 0xCC, 0, 0, 5, 6, 7, 8}, {0x20, 0xCC, 0, 0, 10, 12, 14, 16},
       ReplayStatus::kApproximate},
      {"a record of no row", static_cast<WmfRecord>(0x0999), {1, 2}, {1, 2}, ReplayStatus::kApproximate},
      {"a record played unchanged", WmfRecord::kSetBkMode, {2}, {2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> params;
    for (int word : c.in) Append(params, static_cast<int16_t>(word));
    // The window record comes first because the mapping takes effect with it; its extent equals
    // the source, so the factor stays 2.
    const Replayed replayed =
        ReplayWmf(WmfBuilder().Add(WmfRecord::kSetWindowExt, {1000, 1000}).AddBytes(c.function, params).Bits(), Doubled());
    ASSERT_EQ(replayed.records.size(), 2u);
    EXPECT_EQ(Words(replayed.records[1]), c.out);
    EXPECT_EQ(replayed.status, c.status);
  }
}

TEST(Replayer, EnhancedMetafileRecordsFollowTheMapping) {
  // Lists hold the 32-bit values after type and size. In PolyPolygon16 each value packs one point,
  // x in the low half and y in the high half: 0x00020001 is (1, 2) and doubles to 0x00040002. A
  // pen's width is its x value alone, so {3, 3} becomes {6, 3}. StretchDIBits doubles its target
  // position (5, 6) and its target size (7, 8) at the end, but not the source size (2, 2) between
  // them.
  struct Case {
    const char* what;
    EmfRecord type;
    std::vector<int32_t> in, out;
    uint32_t status;
  } const cases[] = {
      {"Polyline: 32-bit points", EmfRecord::kPolyline, {0, 0, 0, 0, 2, 1, 2, 3, 4}, {0, 0, 0, 0, 2, 2, 4, 6, 8}, 0},
      {"PolyPolygon16: 16-bit points after the counts", EmfRecord::kPolyPolygon16, {0, 0, 0, 0, 1, 2, 2, 0x00020001, 0x00040003},
       {0, 0, 0, 0, 1, 2, 2, 0x00040002, 0x00080006}, 0},
      {"Rectangle", EmfRecord::kRectangle, {10, 20, 30, 40}, {20, 40, 60, 80}, 0},
      {"Pie: box and points", EmfRecord::kPie, {10, 20, 30, 40, 1, 2, 3, 4}, {20, 40, 60, 80, 2, 4, 6, 8}, 0},
      {"pen width", EmfRecord::kCreatePen, {1, 0, 3, 3, 0xFF}, {1, 0, 6, 3, 0xFF}, 0},
      {"font height and width", EmfRecord::kExtCreateFontIndirectW, {1, -12, 5, 0}, {1, -24, 10, 0}, 0},
      {"StretchDIBits' target, inexact under a turn only", EmfRecord::kStretchDiBits,
       {0, 0, 0, 0, 5, 6, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0xCC0020, 7, 8},
       {0, 0, 0, 0, 10, 12, 0, 0, 2, 2, 0, 0, 0, 0, 0, 0xCC0020, 14, 16}, 0},
      {"a record of no row", static_cast<EmfRecord>(200), {1}, {1}, ReplayStatus::kApproximate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> params;
    for (int32_t value : c.in) Append(params, value);
    const Replayed replayed = ReplayEmf(
        EmfBuilder().Add(EmfRecord::kSetWindowExt, {1000, 1000}).AddBytes(c.type, params), Doubled());
    // Header, window record, the record under test and the end.
    ASSERT_EQ(replayed.records.size(), 4u);
    const Record& record = replayed.records[2];
    std::vector<int32_t> values;
    for (size_t at = 8; at + 4 <= record.size(); at += 4) values.push_back(Int(record, at));
    EXPECT_EQ(values, c.out);
    EXPECT_EQ(replayed.status, c.status);
  }
}

}  // namespace
