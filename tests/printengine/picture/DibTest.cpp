#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "printengine/picture/Archive.h"
#include "printengine/picture/Dib.h"
#include "printengine/picture/DibDecoder.h"
#include "tests/printengine/picture/MetafileBuilder.h"
#include "tests/printengine/picture/PictureBytes.h"
#include "tests/printengine/picture/PictureFixtures.h"
#include "tests/support/RecordedPrompts.h"
#include "tests/support/TempHome.h"

namespace {

constexpr const char* kNoMessage = "";

// A bitmap file with one 32-bit field changed.
std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t offset, uint32_t value) {
  std::memcpy(bytes.data() + offset, &value, sizeof value);
  return bytes;
}

// The colours of the run-length encoded pictures: white, red, green, blue
// (0x00BBGGRR).
const std::vector<uint32_t> kRunColours = {0xFFFFFF, 0x0000FF, 0x00FF00, 0xFF0000};

// Five by three pixels at 8 bits a pixel, rows from the bottom: two red, an
// absolute block of green, blue, green (padded); a move two right, one
// blue; seven red (two past the row's end, dropped); the end.
const std::vector<uint8_t> kRle8Runs = {2, 1, 0, 3, 2, 3, 2, 0, 0, 0,   //
                                        0, 2, 2, 0, 1, 3, 0, 0,         //
                                        7, 1, 0, 1};
// The same size at 4 bits a pixel: five of red and green in turn; an
// absolute block of blue, red, green, blue, red (three bytes, padded); a
// move four right, one blue; the end.
const std::vector<uint8_t> kRle4Runs = {5, 0x12, 0, 0,                      //
                                        0, 5, 0x31, 0x23, 0x10, 0, 0, 0,    //
                                        0, 2, 4, 0, 1, 0x30, 0, 1};

std::vector<uint8_t> Rle8File(const std::vector<uint8_t>& runs = kRle8Runs) {
  return RunLengthBitmapFile(5, 3, kBitmapRle8, kRunColours, runs);
}
std::vector<uint8_t> Rle4File(const std::vector<uint8_t>& runs = kRle4Runs) {
  return RunLengthBitmapFile(5, 3, kBitmapRle4, kRunColours, runs);
}

// Notes the size of every write that reaches it; fails once `capacity`
// bytes are written.
class RecordingBuffer : public std::streambuf {
 public:
  explicit RecordingBuffer(size_t capacity = SIZE_MAX) : capacity_(capacity) {}
  std::vector<size_t> writes;

 protected:
  std::streamsize xsputn(const char*, std::streamsize count) override {
    if (total_ + static_cast<size_t>(count) > capacity_) return 0;
    total_ += static_cast<size_t>(count);
    writes.push_back(static_cast<size_t>(count));
    return count;
  }
  int overflow(int c) override { return xsputn(nullptr, 1) == 1 ? c : traits_type::eof(); }

 private:
  size_t capacity_;
  size_t total_ = 0;
};

// Gives its bytes and notes the size of every read asked of it.
class RecordingReads : public std::stringbuf {
 public:
  explicit RecordingReads(const std::string& bytes) : std::stringbuf(bytes, std::ios::in) {}
  std::vector<size_t> reads;

 protected:
  std::streamsize xsgetn(char* data, std::streamsize count) override {
    reads.push_back(static_cast<size_t>(count));
    return std::stringbuf::xsgetn(data, count);
  }
};

// A stream that gives its bytes and then fails.
class FailingBuffer : public std::streambuf {
 public:
  explicit FailingBuffer(std::string bytes) : bytes_(std::move(bytes)) {
    setg(bytes_.data(), bytes_.data(), bytes_.data() + bytes_.size());
  }

 protected:
  int underflow() override { throw std::ios::failure("unreadable"); }

 private:
  std::string bytes_;
};

TEST(Dib, LoadsBitmapFilesByTheirBitCount) {
  TempHome home;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    bool loads;
    const char* message;
  };
  std::vector<uint8_t> noSignature = BitmapFile(4, 2, 24, 0xFF);
  noSignature[0] = 'X';
  std::vector<uint8_t> bitsBeyondEnd = BitmapFile(4, 2, 24, 0xFF);
  bitsBeyondEnd[10] = 0xFF;  // the pixel bits would start past the image
  const Case cases[] = {
      {"1 bit", BitmapFile(9, 3, 1, 0xFF), true, kNoMessage},
      {"4 bits", BitmapFile(5, 3, 4, 0xFF), true, kNoMessage},
      {"8 bits", BitmapFile(5, 3, 8, 0xFF), true, kNoMessage},
      {"24 bits", BitmapFile(5, 3, 24, 0xFF), true, kNoMessage},
      {"8 bits run-length encoded", Rle8File(), true, kNoMessage},
      {"4 bits run-length encoded", Rle4File(), true, kNoMessage},
      {"16 bits", BitmapFile(5, 3, 16, 0xFF), false, kNoMessage},
      {"32 bits", BitmapFile(5, 3, 32, 0xFF), false, kNoMessage},
      {"no BM", noSignature, false, "Invalid bitmap file"},
      {"empty file", {}, false, "Invalid bitmap file"},
      {"too short for a bit count", {'B', 'M', 0, 0}, false, kNoMessage},
      {"bits beyond the end", bitsBeyondEnd, false, kNoMessage},
  };
  // Files whose own sizes lie: refused as a wrong bit count is, silently,
  // before anything reads past them.
  const std::vector<uint8_t> eight = BitmapFile(5, 3, 8, 0xFF);
  constexpr size_t kInfo = sizeof(BitmapFileHeader);
  const Case lying[] = {
      {"29 bytes", Cut(eight, 29), false, kNoMessage},
      {"cut inside the rows", Cut(eight, eight.size() - 1), false, kNoMessage},
      {"info header past the file", Patched(eight, kInfo, 0xFFFFFF00), false, kNoMessage},
      {"info header shorter than 40", Patched(eight, kInfo, 12), false, kNoMessage},
      {"rows past the end", Patched(eight, kInfo + offsetof(BitmapInfoHeader, height), 1000), false, kNoMessage},
      {"huge dimensions", Patched(Patched(eight, kInfo + offsetof(BitmapInfoHeader, width), 0x7FFFFFFF),
                                  kInfo + offsetof(BitmapInfoHeader, height), 0x7FFFFFFF), false, kNoMessage},
      {"no width", Patched(eight, kInfo + offsetof(BitmapInfoHeader, width), 0), false, kNoMessage},
      {"colour table past the bits", Patched(eight, kInfo + offsetof(BitmapInfoHeader, colorsUsed), 200), false,
       kNoMessage},
      {"bits inside the headers", Patched(eight, offsetof(BitmapFileHeader, bitsOffset), 14), false, kNoMessage},
      {"bit fields", Patched(eight, kInfo + offsetof(BitmapInfoHeader, compression), 3), false, kNoMessage},
      {"8-bit runs at 4 bits", Patched(Rle4File(), kInfo + offsetof(BitmapInfoHeader, compression), kBitmapRle8),
       false, kNoMessage},
      {"4-bit runs at 8 bits", Patched(Rle8File(), kInfo + offsetof(BitmapInfoHeader, compression), kBitmapRle4),
       false, kNoMessage},
      {"runs top-down", Patched(Rle8File(), kInfo + offsetof(BitmapInfoHeader, height), static_cast<uint32_t>(-3)),
       false, kNoMessage},
      {"absolute block past the end", Rle8File({2, 1, 0, 5, 1}), false, kNoMessage},
      {"4-bit absolute block past the end", Rle4File({0, 5, 0x31, 0x23}), false, kNoMessage},
      {"move cut", Rle8File({2, 1, 0, 2, 1}), false, kNoMessage},
      {"a byte after the last run", Rle8File({2, 1, 0, 0, 5}), false, kNoMessage},
  };
  std::vector<Case> all(std::begin(cases), std::end(cases));
  all.insert(all.end(), std::begin(lying), std::end(lying));
  for (const Case& c : all) {
    const std::string path = home.Path("picture.bmp");
    PictureFixtures::Write(path, c.bytes);
    RecordedPrompts prompts;
    CDib dib;
    EXPECT_EQ(dib.Load(path), c.loads) << c.what;
    EXPECT_EQ(dib.GetFileName(), path);
    EXPECT_EQ(dib.HasImage(), c.loads) << c.what;
    if (*c.message) {
      EXPECT_EQ(prompts.shown, std::vector<std::string>{c.message}) << c.what;
    } else {
      EXPECT_TRUE(prompts.shown.empty()) << c.what;
    }
    if (c.loads) {
      EXPECT_EQ(dib.GetImage(), c.bytes) << c.what;  // held unchanged
      EXPECT_EQ(dib.GetBitCount(), c.bytes[28]) << c.what;
      EXPECT_EQ(dib.GetSize().width, c.bytes[18]) << c.what;
      EXPECT_EQ(dib.GetSize().height, 3) << c.what;
    }
  }
}

// The runs give their pixels: repeated colours, absolute blocks, moves
// over pixels that keep the first colour, rows from the bottom, and
// nothing past a row's end; the runs may end with the bytes.
TEST(Dib, RunLengthEncodedBitmapsDecodeToTheirPixels) {
  TempHome home;
  constexpr uint32_t W = 0xFFFFFF, R = 0xFF0000, G = 0x00FF00, B = 0x0000FF;  // 0xRRGGBB
  std::vector<uint8_t> withoutEnd = kRle4Runs;
  withoutEnd.resize(withoutEnd.size() - 2);
  const struct {
    const char* what;
    std::vector<uint8_t> file;
    std::vector<uint32_t> pixels;  // top-down, left to right
  } cases[] = {
      {"8 bits", Rle8File(), {R, R, R, R, R, W, W, B, W, W, R, R, G, B, G}},
      {"4 bits", Rle4File(), {W, W, W, W, B, B, R, G, B, R, R, G, R, G, R}},
      {"4 bits without the end mark", Rle4File(withoutEnd), {W, W, W, W, B, B, R, G, B, R, R, G, R, G, R}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = home.Path("runs.bmp");
    PictureFixtures::Write(path, c.file);
    CDib dib;
    ASSERT_TRUE(dib.Load(path));
    MetaImage image;
    ASSERT_TRUE(DibDecoder::Decode(dib.GetPackedDib(), dib.GetPackedDibSize(), dib.GetBitsOffsetInPackedDib(), image));
    ASSERT_EQ(image.width, 5);
    ASSERT_EQ(image.height, 3);
    std::vector<uint32_t> pixels;
    for (size_t at = 0; at + 2 < image.rgb.size(); at += 3)
      pixels.push_back(uint32_t{image.rgb[at]} << 16 | uint32_t{image.rgb[at + 1]} << 8 | image.rgb[at + 2]);
    EXPECT_EQ(pixels, c.pixels);
  }
}

TEST(Dib, AMissingFileIsNoPictureAndNoMessage) {
  RecordedPrompts prompts;
  CDib dib;
  EXPECT_FALSE(dib.Load("/nonexistent/picture.bmp"));
  EXPECT_TRUE(prompts.shown.empty());
  EXPECT_EQ(dib.GetSize().width, 0);
}

// The archive holds the image's size and then the image, byte for byte.
TEST(Dib, ArchiveRoundTripsByteForByte) {
  TempHome home;
  const std::vector<uint8_t> file = BitmapFile(7, 5, 8, 0x00FF00);
  PictureFixtures::Write(home.Path("green.bmp"), file);
  CDib dib;
  ASSERT_TRUE(dib.Load(home.Path("green.bmp")));
  std::stringstream stored;
  CArchive out(static_cast<std::ostream&>(stored));
  dib.Serialize(out);
  std::vector<uint8_t> expected;
  Append(expected, static_cast<uint32_t>(file.size()));
  expected.insert(expected.end(), file.begin(), file.end());
  EXPECT_EQ(stored.str(), Text(expected));

  CDib loaded;
  CArchive in(static_cast<std::istream&>(stored));
  loaded.Serialize(in);
  EXPECT_EQ(loaded.GetImage(), file);
  EXPECT_EQ(loaded.GetBitCount(), 8);
  std::stringstream again;
  CArchive out2(static_cast<std::ostream&>(again));
  loaded.Serialize(out2);
  EXPECT_EQ(again.str(), stored.str());
}

TEST(Dib, ImagesMoveInPiecesOfAtMost32768Bytes) {
  // 24 bits, 100 by 333 pixels, 300 bytes a row: 54 + 99,900 = 99,954 bytes;
  // 46 bytes of padding make 100,000.
  std::vector<uint8_t> file = BitmapFile(100, 333, 24, 0x123456);
  file.resize(100000, 0);
  std::vector<uint8_t> archive;
  Append(archive, static_cast<uint32_t>(file.size()));
  archive.insert(archive.end(), file.begin(), file.end());
  RecordingReads source(Text(archive));
  std::istream sourceStream(&source);
  CDib dib;
  CArchive in(sourceStream);
  dib.Serialize(in);
  ASSERT_EQ(dib.GetImageSize(), 100000u);
  EXPECT_EQ(dib.GetImage(), file);
  EXPECT_EQ(source.reads, (std::vector<size_t>{4, 32768, 32768, 32768, 1696}));  // byte counts, not ids

  RecordingBuffer buffer;
  std::ostream stream(&buffer);
  CArchive out(stream);
  dib.Serialize(out);
  EXPECT_EQ(buffer.writes, (std::vector<size_t>{4, 32768, 32768, 32768, 1696}));  // byte counts, not ids
}

TEST(Dib, ArchiveFailuresShowTheirMessages) {
  const std::vector<uint8_t> file = BitmapFile(3, 3, 24, 0xFF);
  struct Case {
    const char* what;
    std::vector<uint8_t> archive;
    const char* message;
  };
  std::vector<uint8_t> whole, longer, notBitmap;
  Append(whole, static_cast<uint32_t>(file.size()));
  whole.insert(whole.end(), file.begin(), file.end());
  longer = whole;
  longer[0] += 10;  // claims ten bytes more than follow
  notBitmap = whole;
  notBitmap[4] = 'Z';
  const Case cases[] = {
      {"bytes missing", longer, "Read error"},
      {"size beyond any picture", {0xFF, 0xFF, 0xFF, 0xFF, 'B', 'M'}, "Read error"},
      {"no BM", notBitmap, "Invalid bitmap file"},
  };
  for (const Case& c : cases) {
    RecordedPrompts prompts;
    std::stringstream stream(Text(c.archive));
    CArchive in(static_cast<std::istream&>(stream));
    CDib dib;
    dib.Serialize(in);
    EXPECT_FALSE(dib.HasImage()) << c.what;
    EXPECT_EQ(prompts.shown, std::vector<std::string>{c.message}) << c.what;
  }

  RecordedPrompts prompts;
  FailingBuffer failing(Text({100, 0, 0, 0, 'B', 'M'}));  // fails after the size and two bytes
  std::istream unreadable(&failing);
  CArchive in(unreadable);
  CDib dib;
  dib.Serialize(in);
  EXPECT_FALSE(dib.HasImage());
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"Read error--possible corrupt file condition"});
}

TEST(Dib, AWriteThatFailsShowsTheDiskFullMessage) {
  TempHome home;
  PictureFixtures::Write(home.Path("a.bmp"), BitmapFile(40, 40, 24, 0xFF));
  CDib dib;
  ASSERT_TRUE(dib.Load(home.Path("a.bmp")));
  RecordedPrompts prompts;
  RecordingBuffer full(1000);
  std::ostream stream(&full);
  CArchive out(stream);
  EXPECT_FALSE(dib.WriteBytes(out));
  EXPECT_EQ(prompts.shown, std::vector<std::string>{"Write error--possible disk full condition"});
}

}  // namespace
