/*
 * Takes in a bitmap file whole, from disk or from an archive, and keeps it only if its headers,
 * colour table and pixel rows fit inside the bytes read. Both ways in set size_, have AllocImage
 * make the buffer, fill it and end in Validate, which records the bit count and pixel offset. An
 * image that Validate refuses is cleared, so the object is then empty; after a successful load
 * size_ equals the buffer's length.
 */
#include "printengine/picture/Dib.h"

#include <wx/defs.h>

#include <algorithm>
#include <memory>

#include "core/services/ABUtility.h"
#include "printengine/picture/Archive.h"
#include "printengine/picture/ByteReader.h"
#include "printengine/picture/DibDecoder.h"

namespace {

constexpr const char* kAllocFailedText = "Unable to allocate DIB memory";
constexpr const char* kReadErrorText = "Read error";
constexpr const char* kInvalidText = "Invalid bitmap file";
constexpr const char* kArchiveReadText = "Read error--possible corrupt file condition";
constexpr const char* kArchiveWriteText = "Write error--possible disk full condition";
constexpr int kNoHelp = 0;

// The image must reach to the info header's bit count.
constexpr size_t kSmallestImage = sizeof(BitmapFileHeader) + offsetof(BitmapInfoHeader, bitCount) + 2;

void Show(const char* text) { theUtility.MessageBoxText(text, wxOK, kNoHelp); }

// Narrower than the decoder's own check, which also lets 16 and 32 bits a pixel through.
bool IsDrawnBitCount(uint16_t bits) { return bits == 1 || bits == 4 || bits == 8 || bits == 24; }

// unique_ptr calls this only for a non-null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

}  // namespace

bool CDib::Load(const std::string& path) {
  fileName_ = path;
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  return file && ReadFromFile(file.get());
}

// A length over kLargestImage becomes UINT32_MAX because a plain cast could wrap: 4 GiB plus 100
// bytes would turn into 100 and pass the limit in AllocImage.
bool CDib::ReadFromFile(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return false;
  const long length = std::ftell(file);
  if (length < 0 || std::fseek(file, 0, SEEK_SET) != 0) return false;
  // A file larger than any picture asks for more memory than the image may have.
  size_ = static_cast<unsigned long>(length) > kLargestImage ? UINT32_MAX : static_cast<uint32_t>(length);
  if (!AllocImage()) return false;
  return Validate(std::fread(image_.data(), 1, size_, file));
}

bool CDib::AllocImage() {
  if (size_ > kLargestImage) {
    Show(kAllocFailedText);
    Clear();
    return false;
  }
  image_.assign(size_, 0);
  return true;
}

bool CDib::Validate(size_t bytesRead) {
  if (bytesRead != size_) {
    Show(kReadErrorText);
    Clear();
    return false;
  }
  const BitmapFileHeader file = LayoutAt<BitmapFileHeader>(image_);
  if (image_.size() < sizeof file.type || file.type != kBitmapSignature) {
    Show(kInvalidText);
    Clear();
    return false;
  }
  // Another bit count is refused silently, as is an image whose headers,
  // colour table or rows would reach past its end (or past the pixel limit
  // of a picture): drawing reads all of them.
  const BitmapInfoHeader info = InfoHeader();
  // The size test must come first: GetPackedDibSize subtracts the file header's size and would
  // wrap on a shorter image. The offset test likewise guards its subtraction, and keeps 0 from
  // reaching Fits, which takes 0 as "right after the colour table".
  if (image_.size() < kSmallestImage || !IsDrawnBitCount(info.bitCount) || file.bitsOffset <= sizeof file ||
      !DibDecoder::Fits(GetPackedDib(), GetPackedDibSize(), file.bitsOffset - sizeof file)) {
    Clear();
    return false;
  }
  bitsOffset_ = file.bitsOffset;
  bitCount_ = info.bitCount;
  return true;
}

void CDib::Serialize(CArchive& archive) {
  if (archive.IsStoring()) {
    archive.WriteValue<uint32_t>(size_);
    WriteBytes(archive);
  } else {
    size_ = archive.ReadValue<uint32_t>();
    ReadBytes(archive);
  }
}

bool CDib::ReadBytes(CArchive& archive) {
  // A damaged size allocates only the bytes that are there; the short
  // count then fails the validation.
  const uint32_t claimed = size_;
  size_ = static_cast<uint32_t>(std::min<uint64_t>(claimed, archive.Remaining()));
  if (!AllocImage()) return false;
  size_t total = 0;
  try {
    while (total < image_.size()) {
      const size_t piece = std::min<size_t>(kPieceSize, image_.size() - total);
      const size_t read = archive.Read(image_.data() + total, piece);
      total += read;
      // A short read means the bytes have ended; without leaving here, further reads of 0 bytes
      // would loop forever.
      if (read < piece) break;
    }
  } catch (const CArchiveException&) {
    Show(kArchiveReadText);
    Clear();
    return false;
  }
  // Validate must compare with the archived size, not the clipped one: with 1000 claimed and 600
  // present, 600 bytes are read and refused against 1000.
  size_ = claimed;
  return Validate(total);
}

bool CDib::WriteBytes(CArchive& archive) {
  try {
    // An image of 70000 bytes goes out as 32768, 32768 and 4464.
    for (size_t written = 0; written < image_.size(); written += kPieceSize)
      archive.Write(image_.data() + written, std::min<size_t>(kPieceSize, image_.size() - written));
  } catch (const CArchiveException&) {
    Show(kArchiveWriteText);
    return false;
  }
  return true;
}

BitmapInfoHeader CDib::InfoHeader() const { return LayoutAt<BitmapInfoHeader>(image_, sizeof(BitmapFileHeader)); }

CDib::Size CDib::GetSize() const {
  if (!HasImage()) return Size();
  const BitmapInfoHeader info = InfoHeader();
  return Size{info.width, info.height};
}

const uint8_t* CDib::GetPackedDib() const { return HasImage() ? image_.data() + sizeof(BitmapFileHeader) : nullptr; }
size_t CDib::GetPackedDibSize() const { return HasImage() ? image_.size() - sizeof(BitmapFileHeader) : 0; }
// The stored offset counts from the start of the file, this one from the info header: with the
// format's 14-byte file header, 54 becomes 40.
size_t CDib::GetBitsOffsetInPackedDib() const {
  return bitsOffset_ > sizeof(BitmapFileHeader) ? bitsOffset_ - sizeof(BitmapFileHeader) : 0;
}

// The file name stays, so a refused file can still be named.
void CDib::Clear() {
  image_.clear();
  size_ = 0;
  bitCount_ = 0;
  bitsOffset_ = 0;
}
