// The archive layouts of the picture objects: any bytes loaded as a bitmap
// and as a metafile; what loads is stored again and loads the same, and a
// bitmap that loads (uncompressed or run-length encoded) decodes to its
// size in pixels.

#include <cstddef>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "core/services/UserPrompts.h"
#include "printengine/picture/Archive.h"
#include "printengine/picture/Dib.h"
#include "printengine/picture/DibDecoder.h"
#include "printengine/picture/MetaFileInfo.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/printengine/picture/MetafileBuilder.h"

namespace {

// The bitmap's message boxes, answered unseen.
class QuietPrompts : public UserPrompts {
 public:
  int ShowMessage(const std::string&, long style) override { return DefaultAnswer(style); }
  void BeginBusy() override {}
  void EndBusy() override {}
};

std::string Text(const std::vector<uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

template <class Picture>
std::string Stored(Picture& picture) {
  std::stringstream stored;
  CArchive out(static_cast<std::ostream&>(stored));
  picture.Serialize(out);
  return stored.str();
}

// Stores the object: as many bytes as it was loaded from (a flag byte may
// read other than it was written), and loaded again it stores the same.
template <class Picture>
void ExpectStoredAs(Picture& picture, std::streamoff consumed) {
  const std::string stored = Stored(picture);
  if (stored.size() != static_cast<size_t>(consumed)) std::abort();
  std::stringstream stream(stored);
  CArchive in(static_cast<std::istream&>(stream));
  Picture again;
  again.Serialize(in);
  if (Stored(again) != stored) std::abort();
}

// A bitmap that loaded decodes, to as many pixels as its header says.
void ExpectDecoded(const CDib& dib) {
  MetaImage image;
  if (!DibDecoder::Decode(dib.GetPackedDib(), dib.GetPackedDibSize(), dib.GetBitsOffsetInPackedDib(), image))
    std::abort();
  const CDib::Size size = dib.GetSize();
  if (image.width != size.width || image.height != std::abs(size.height) ||
      image.rgb.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height) * 3)
    std::abort();
}

// A bitmap file as the archive holds it: its size, then its bytes.
std::string Archived(const std::vector<uint8_t>& bitmap) {
  std::vector<uint8_t> archive;
  Append(archive, static_cast<uint32_t>(bitmap.size()));
  archive.insert(archive.end(), bitmap.begin(), bitmap.end());
  return Text(archive);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static QuietPrompts quiet;
  UserPrompts::Install(&quiet);
  const std::string input(reinterpret_cast<const char*>(data), size);
  try {
    std::stringstream stream(input);
    CArchive in(static_cast<std::istream&>(stream));
    CDib dib;
    dib.Serialize(in);
    if (dib.HasImage()) {
      ExpectStoredAs(dib, stream.tellg());
      ExpectDecoded(dib);
    }
  } catch (const CArchiveException&) {
  }
  try {
    std::stringstream stream(input);
    CArchive in(static_cast<std::istream&>(stream));
    CMetaFileInfo metafile;
    metafile.Serialize(in);
    if (!metafile.IsEmpty()) ExpectStoredAs(metafile, stream.tellg());
  } catch (const CArchiveException&) {
  }
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  const std::vector<uint32_t> colours = {0xFFFFFF, 0xFF, 0xFF00, 0xFF0000};
  std::vector<std::string> seeds{
      Archived(BitmapFile(5, 3, 24, 0xFF)),
      Archived(RunLengthBitmapFile(5, 3, kBitmapRle8, colours, {2, 1, 0, 3, 2, 3, 2, 0, 0, 0, 0, 2, 2, 0, 1, 3, 0, 1})),
      Archived(RunLengthBitmapFile(5, 3, kBitmapRle4, colours, {5, 0x12, 0, 0, 0, 5, 0x31, 0x23, 0x10, 0, 0, 1})),
      std::string(1, '\0')};
  for (const auto& [enhanced, bits] : {std::pair{false, WmfBuilder().Pen(0xFF).Bits()},
                                       std::pair{true, EmfBuilder().Palette({1, 2}).Bytes(0, 0, 10, 10)}}) {
    std::vector<uint8_t> archive{1};
    Append(archive, int32_t{100});
    Append(archive, int32_t{50});
    archive.push_back(enhanced ? 1 : 0);
    Append(archive, static_cast<uint32_t>(bits.size()));
    archive.insert(archive.end(), bits.begin(), bits.end());
    seeds.push_back(Text(archive));
  }
  return seeds;
}
