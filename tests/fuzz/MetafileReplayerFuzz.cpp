// The metafile replayer: any bytes replayed as a Windows metafile and as an
// enhanced metafile, under the default settings and under a turn with
// colour mapping; every record that reaches the target must be whole: as
// long as its source record (or the polygon played for a turned
// rectangle), with its own size field telling that length.

#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "printengine/picture/Archive.h"
#include "printengine/picture/ArchiveException.h"
#include "printengine/picture/MetaFileInfo.h"
#include "printengine/picture/MetaFileReplayer.h"
#include "printengine/picture/MetaRecordTarget.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/printengine/picture/PictureFixtures.h"

namespace {

// Replays each input as a Windows metafile and then, wrapped in an archive, as an enhanced one,
// both under two settings. For each replay a CheckingTarget steps its own reader through the
// source bits, one record for each record played, and compares the two. A record too many, of the
// wrong kind or of the wrong length aborts the run; records missing at the end are not noticed.
constexpr size_t kWindowsPolygon = 24, kEnhancedPolygon = 60;
constexpr uint16_t kWindowsPolygonFunction = 0x0324;
constexpr uint32_t kEnhancedPolygonType = 3;

// Checks each played record against the source record in the same place.
class CheckingTarget : public CMetaRecordTarget {
 public:
  CheckingTarget(CMetaRecordReader::Kind kind, const std::vector<uint8_t>& bits)
      : source_(kind, bits.data(), bits.size()), kind_(kind) {}

  void PlayRecord(CMetaRecordReader::Kind kind, const uint8_t* record, size_t size) override {
    MetaRecord from;
    // Next moves the source on by one record, so the replayer must play in source order; a played
    // record with no source record left aborts.
    if (kind != kind_ || !source_.Next(from)) std::abort();
    const bool windows = kind == CMetaRecordReader::Kind::kWindows;
    // Comes before the header fields are copied out, so a record shorter than its head is never
    // read.
    if (size < from.head) std::abort();
    uint32_t first;
    std::memcpy(&first, record, sizeof first);
    // A stored size of 12 words gives 24 bytes.
    uint32_t type = first, length = first * 2;  // a Windows record: its size in words, then its function
    if (windows) {
      uint16_t function;
      std::memcpy(&function, record + 4, sizeof function);
      type = function;
    } else {
      // An enhanced record has its type first, already in type, and then its length in bytes.
      std::memcpy(&length, record + 4, sizeof length);
    }
    if (length != size) std::abort();
    // Both sizes are those of a four-point polygon: 6 bytes of head, 2 of count and 4 points of 4
    // bytes make 24; 8 of head, 16 of bounds, 4 of count and 4 points of 8 bytes make 60.
    const bool polygon = windows ? type == kWindowsPolygonFunction && size == kWindowsPolygon
                                 : type == kEnhancedPolygonType && size == kEnhancedPolygon;
    if (size != from.size && !polygon) std::abort();
  }
  void SetTextColour(uint32_t) override {}
  void SetBackgroundColour(uint32_t) override {}

 private:
  CMetaRecordReader source_;
  CMetaRecordReader::Kind kind_;
};

void ReplayAll(const CMetaFileInfo& picture) {
  ReplaySettings turned = ReplaySettings::Default({0, 0, 640, 480});
  turned.angle = 450;
  turned.flags = ReplaySettings::kTintedGrey | ReplaySettings::kSourceGiven;
  turned.source = {-10, -10, 100, 70};
  turned.brightness = 60;
  for (const ReplaySettings& settings : {ReplaySettings::Default({0, 0, 640, 480}), turned}) {
    const bool enhanced = picture.IsEnhanced();
    // Each setting needs a new target, since the last one's reader has already moved through the
    // records. Its kind and bits must be those of the picture replayed, or the first record would
    // abort.
    CheckingTarget target(enhanced ? CMetaRecordReader::Kind::kEnhanced : CMetaRecordReader::Kind::kWindows,
                          enhanced ? picture.GetEnhancedBits() : picture.GetBits());
    MetaFileReplayer(settings).Replay(picture, target);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<uint8_t> bits(data, data + size);
  CMetaFileInfo windows;
  windows.CopyFrom(bits, 100, 100);
  if (!windows.IsEmpty()) ReplayAll(windows);
  std::vector<uint8_t> archive{1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
  const uint32_t length = static_cast<uint32_t>(size);
  // The length goes in as the four bytes it has in memory, so 300 is 2C 01 00 00 on a
  // little-endian machine. It is taken from the input's size and so matches the data after it.
  archive.insert(archive.end(), reinterpret_cast<const uint8_t*>(&length), reinterpret_cast<const uint8_t*>(&length) + 4);
  archive.insert(archive.end(), data, data + size);
  std::stringstream stream(std::string(archive.begin(), archive.end()));
  // A stringstream is an output stream too; the cast passes it as an input stream.
  CArchive in(static_cast<std::istream&>(stream));
  CMetaFileInfo enhanced;
  try {
    // Only an archive exception counts as a refusal; any other exception leaves the target and
    // ends the run as a failure.
    enhanced.Serialize(in);
  } catch (const CArchiveException&) {
    return 0;
  }
  ReplayAll(enhanced);
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  namespace fx = PictureFixtures;
  std::vector<std::string> seeds;
  for (const bool flipped : {false, true}) {
    const std::vector<uint8_t> wmf = fx::Wmf(flipped).Bits(), emf = fx::EmfBytes(flipped);
    seeds.emplace_back(wmf.begin(), wmf.end());
    seeds.emplace_back(emf.begin(), emf.end());
  }
  // One save is followed by two restores, so the second has no saved state left to return to. One
  // window extent is negative, which mirrors that axis.
  const std::vector<uint8_t> shapes = WmfBuilder()
                                          .Add(WmfRecord::kSaveDc, {})
                                          .Add(WmfRecord::kSetWindowExt, {-100, 100})
                                          .Add(WmfRecord::kRoundRect, {5, 5, 90, 90, 10, 10})
                                          .Add(WmfRecord::kPolyPolygon, {2, 3, 3, 0, 0, 9, 0, 0, 9, 5, 5, 8, 5, 5, 8})
                                          .Add(WmfRecord::kArc, {0, 10, 10, 0, 40, 40, 0, 0})
                                          .Add(WmfRecord::kRestoreDc, {-1})
                                          .Add(WmfRecord::kRestoreDc, {-1})
                                          .Bits();
  seeds.emplace_back(shapes.begin(), shapes.end());
  return seeds;
}
