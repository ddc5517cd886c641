/*
 * Validates a backup set and rebuilds the address book in it. Open examines the first piece;
 * RestoreInto, allowed once after a successful Open, gathers the data of the pieces in memory and
 * asks the user about later pieces it cannot use. The gathered stream is then expanded twice,
 * first only to measure it and then into a temporary file that is committed after the book check
 * accepts it. piece_ and pieceSize_ describe the piece open at the moment, and streamLength_ from
 * the head limits how much is gathered.
 */
#include "exchange/backup/BackupSetReader.h"

#include <cassert>
#include <cstring>

#include "exchange/backup/BackupLayout.h"
#include "exchange/backup/BpeExpander.h"
#include "platform/durable/DurableFile.h"

namespace {

constexpr uint64_t kLaterHeadSize = sizeof(BackupLaterPieceHead);
constexpr uint64_t kLastTailSize = sizeof(BackupLastPieceTail);
constexpr uint64_t kNextSize = CBackupLayout::kNextPieceSize;

// The array's length becomes the view's length, so a field that is full and has no zero byte is
// still read within its bounds.
template <size_t N>
std::string_view FieldOf(const char (&field)[N]) {
  return std::string_view(field, N);
}

// The expanded book as it is written.
class CDurableSink : public IByteSink {
 public:
  explicit CDurableSink(CDurableFile& file) : file_(file) {}
  bool Write(const uint8_t* data, size_t size) override { return file_.Write(data, size); }

 private:
  CDurableFile& file_;
};

// Counts the expanded bytes and takes no more than `limit`.
class CCountingSink : public IByteSink {
 public:
  explicit CCountingSink(uint64_t limit) : limit_(limit) {}
  bool Write(const uint8_t*, size_t size) override {
    // Refused bytes are counted too, so OverLimit stays true after the first refusal.
    count_ += size;
    return count_ <= limit_;
  }
  uint64_t Count() const { return count_; }
  bool OverLimit() const { return count_ > limit_; }

 private:
  uint64_t limit_;
  uint64_t count_ = 0;
};

// Passing this test also makes the later cast to int lossless.
bool IsPieceNumber(const std::optional<uint64_t>& number) {
  return number && *number >= 1 && *number <= static_cast<uint64_t>(CBackupLayout::kMaxPieces);
}

}  // namespace

CBackupSetReader::CBackupSetReader(IRestoreDiskPrompt& prompt, IBackupProgress* progress, IVolumeSpace& space,
                                   const IBookFileCheck& check)
    : prompt_(prompt), progress_(progress), space_(space), check_(check) {}

void CBackupSetReader::MoveTo(State next) {
  assert((state_ == State::kClosed && next == State::kOpen) || (state_ == State::kOpen && next == State::kDone));
  state_ = next;
}

BackupError CBackupSetReader::Open(const std::string& piecePath) {
  assert(state_ == State::kClosed);
  piece_ = CPosixFile::OpenForReading(piecePath);
  const std::optional<uint64_t> size = piece_.IsOpen() ? piece_.Size() : std::nullopt;
  if (!size) return BackupError::kBackupUnopenable;
  pieceSize_ = *size;
  if (!CheckBackupSignature(0)) return BackupError::kNotABackup;
  BackupError error = ReadHead();
  if (error == BackupError::kOk) error = ReadFirstTail();
  if (error != BackupError::kOk) return error;
  if (!CBackupLayout::IsBookFileName(bookName_)) return BackupError::kNotABookName;
  firstPiecePath_ = piecePath;
  // A failed Open leaves the state at kClosed, so the same reader may try another file.
  MoveTo(State::kOpen);
  return BackupError::kOk;
}

BackupError CBackupSetReader::ReadHead() {
  BackupFirstPieceHead head;
  // A file too short for the current head of 539 bytes can still hold the earlier one of 154.
  if (!piece_.ReadAt(0, &head, sizeof head)) return ReadEarlierHead();
  const std::optional<uint64_t> length = CBackupLayout::ParseNumber(FieldOf(head.streamLength));
  if (!length || *length == 0) return ReadEarlierHead();
  // Ten digits without a terminator, such as 1234567890, parse as a number but exceed the limit.
  if (*length > CBackupLayout::kMaxStreamLength) return BackupError::kBadField;
  streamLength_ = *length;
  bookName_ = CBackupLayout::ParseFileName(FieldOf(head.nameB));
  dataOffset_ = sizeof head;
  return bookName_.empty() ? BackupError::kBadField : BackupError::kOk;
}

BackupError CBackupSetReader::ReadEarlierHead() {
  BackupEarlierFirstPieceHead head;
  if (!piece_.ReadAt(0, &head, sizeof head)) return BackupError::kPieceTruncated;
  const std::optional<uint64_t> length = CBackupLayout::ParseNumber(FieldOf(head.streamLength));
  if (!length || *length == 0 || *length > CBackupLayout::kMaxStreamLength) return BackupError::kBadField;
  streamLength_ = *length;
  bookName_ = CBackupLayout::ParseFileName(FieldOf(head.name));
  dataOffset_ = sizeof head;
  return bookName_.empty() ? BackupError::kBadField : BackupError::kOk;
}

BackupError CBackupSetReader::ReadFirstTail() {
  // Keeps the subtraction below from wrapping and the tail from overlapping the head.
  if (pieceSize_ < dataOffset_ + kNextSize) return BackupError::kPieceTruncated;
  // The last three bytes are a piece number in either kind of tail: the next piece's number, or
  // the set count that closes the last piece. In piece 1, a value of 1 therefore means a set of
  // one piece, and 2 means that more follow.
  const std::optional<uint64_t> tail = ReadNumber(pieceSize_ - kNextSize, kNextSize);
  if (!IsPieceNumber(tail)) return BackupError::kBadTrailer;
  firstTail_ = static_cast<int>(*tail);
  return BackupError::kOk;
}

BackupError CBackupSetReader::RestoreInto(const std::string& folder) {
  assert(state_ == State::kOpen);
  // The state changes before any reading, so a failed restore cannot be repeated with this reader.
  MoveTo(State::kDone);
  std::vector<uint8_t> stream;
  const BackupError error = ReadPieces(stream);
  piece_.Close();
  if (error != BackupError::kOk) return error;
  return ExpandInto(stream, folder + "/" + bookName_);
}

BackupError CBackupSetReader::ReadPieces(std::vector<uint8_t>& stream) {
  if (firstTail_ == 1) return ReadSinglePiece(stream);
  // Each tail must name the piece that follows it.
  if (firstTail_ != 2) return BackupError::kBadTrailer;
  const BackupError error = AppendData(dataOffset_, pieceSize_ - kNextSize, stream);
  if (error != BackupError::kOk) return error;
  return ReadLaterPieces(stream);
}

BackupError CBackupSetReader::ReadSinglePiece(std::vector<uint8_t>& stream) {
  // Open has only made sure of a three-byte tail; the closing record of a single piece takes nine.
  if (pieceSize_ < dataOffset_ + kLastTailSize) return BackupError::kPieceTruncated;
  if (!CheckBackupSignature(pieceSize_ - kLastTailSize)) return BackupError::kBadTrailer;
  if (pieceSize_ - kLastTailSize - dataOffset_ != streamLength_) return BackupError::kLengthMismatch;
  return AppendData(dataOffset_, pieceSize_ - kLastTailSize, stream);
}

BackupError CBackupSetReader::ReadLaterPieces(std::vector<uint8_t>& stream) {
  // The loop ends at piece 999 at the latest: its tail would have to name 1000 to go on, and
  // IsPieceNumber refuses that.
  for (int number = 2;; ++number) {
    BackupError error = OpenNextRestorePiece(number);
    bool last = false;
    if (error == BackupError::kOk) error = ReadLaterPiece(number, stream, last);
    if (error != BackupError::kOk) return error;
    if (last) break;
  }
  // AppendData has already refused any surplus, so this catches a set that holds too little.
  return stream.size() == streamLength_ ? BackupError::kOk : BackupError::kLengthMismatch;
}

BackupError CBackupSetReader::ReadLaterPiece(int number, std::vector<uint8_t>& stream, bool& last) {
  // TryPiece has made sure of at least 12 bytes, so the offset cannot wrap.
  const std::optional<uint64_t> tail = ReadNumber(pieceSize_ - kNextSize, kNextSize);
  if (!IsPieceNumber(tail)) return BackupError::kBadTrailer;
  // In piece 3, a tail of 3 is the set count and marks the end, 4 announces the next piece, and
  // other values are refused.
  last = *tail == static_cast<uint64_t>(number);
  if (!last) {
    if (*tail != static_cast<uint64_t>(number) + 1) return BackupError::kBadTrailer;
    return AppendData(kLaterHeadSize, pieceSize_ - kNextSize, stream);
  }
  if (pieceSize_ < kLaterHeadSize + kLastTailSize) return BackupError::kPieceTruncated;
  if (!CheckBackupSignature(pieceSize_ - kLastTailSize)) return BackupError::kBadTrailer;
  return AppendData(kLaterHeadSize, pieceSize_ - kLastTailSize, stream);
}

BackupError CBackupSetReader::OpenNextRestorePiece(int number) {
  const std::string path = CBackupLayout::SiblingPieceName(firstPiecePath_, number);
  piece_.Close();
  // The path stays the same on each try, so the user has to supply the piece under that very name.
  // Only a usable piece or Cancel ends the loop.
  for (;;) {
    const BackupError reason = TryPiece(path, number);
    if (reason == BackupError::kOk) return reason;
    piece_.Close();
    if (!prompt_.InsertRestoreDisk(number, reason)) return BackupError::kCancelled;
  }
}

BackupError CBackupSetReader::TryPiece(const std::string& path, int number) {
  piece_ = CPosixFile::OpenForReading(path);
  const std::optional<uint64_t> size = piece_.IsOpen() ? piece_.Size() : std::nullopt;
  if (!size) return BackupError::kPieceMissing;
  pieceSize_ = *size;
  if (pieceSize_ < kLaterHeadSize + kNextSize) return BackupError::kPieceTruncated;
  if (!CheckBackupSignature(0)) return BackupError::kNotABackup;
  const std::optional<uint64_t> own = ReadNumber(offsetof(BackupLaterPieceHead, pieceNumber), CBackupLayout::kPieceNumberSize);
  // An unreadable number is an empty optional, which equals no value and so counts as a wrong
  // piece.
  return own == static_cast<uint64_t>(number) ? BackupError::kOk : BackupError::kWrongPiece;
}

BackupError CBackupSetReader::AppendData(uint64_t from, uint64_t to, std::vector<uint8_t>& stream) {
  const uint64_t size = to - from;
  // The gathered size never exceeds streamLength_, so this cannot wrap. Testing before the resize
  // keeps an oversized piece from claiming memory. Callers must pass a `to` that is not below
  // `from`, which their size checks ensure.
  if (size > streamLength_ - stream.size()) return BackupError::kLengthMismatch;
  const size_t start = stream.size();
  stream.resize(start + size);
  return piece_.ReadAt(from, stream.data() + start, size) ? BackupError::kOk : BackupError::kPieceTruncated;
}

BackupError CBackupSetReader::ExpandInto(const std::vector<uint8_t>& stream, const std::string& path) {
  uint64_t size = 0;
  // Measuring first means that a damaged stream, an oversized book or a full volume is reported
  // before a file is created.
  BackupError error = MeasureBook(stream, size);
  if (error == BackupError::kOk) error = CheckRoom(path, size);
  if (error != BackupError::kOk) return error;
  CDurableFile book(path);
  if (!book.Create()) return BackupError::kCannotCreate;
  CBackupMeter meter(progress_, stream.size());
  meter.Start();
  CDurableSink sink(book);
  CBpeExpander expander;
  error = expander.BpeExpand(stream.data(), stream.size(), sink, &meter);
  if (error != BackupError::kOk) return error;  // the temporary goes with `book`
  meter.Finish();
  // The check opens the temporary by its path, so the bytes written must have reached the file by
  // then.
  if (!book.Flush()) return BackupError::kWriteFailed;
  if (!check_.IsAddressBook(book.TempPath())) return BackupError::kNotAnAddressBook;
  return book.Commit() ? BackupError::kOk : BackupError::kWriteFailed;
}

BackupError CBackupSetReader::MeasureBook(const std::vector<uint8_t>& stream, uint64_t& size) const {
  CCountingSink counter(kLargestBook);
  CBpeExpander expander;
  const BackupError error = expander.BpeExpand(stream.data(), stream.size(), counter, nullptr);
  // The limit is tested before the error, since a refusal by the sink would otherwise surface as
  // the expander's own error and hide the cause.
  if (counter.OverLimit()) return BackupError::kBookTooLarge;
  size = counter.Count();
  return error;
}

BackupError CBackupSetReader::CheckRoom(const std::string& path, uint64_t size) const {
  const std::optional<uint64_t> free = space_.FreeBytes(path);
  if (!free) return BackupError::kFreeSpaceUnreadable;
  // Free space exactly equal to the book's size is refused.
  return *free > size ? BackupError::kOk : BackupError::kNoRoomToRestore;
}

bool CBackupSetReader::CheckBackupSignature(uint64_t offset) const {
  char signature[CBackupLayout::kSignatureSize];
  // The read comes first so that the comparison never sees unfilled bytes; an offset too near the
  // end of the piece simply counts as no signature.
  return piece_.ReadAt(offset, signature, sizeof signature) &&
         std::memcmp(signature, CBackupLayout::kSignature.data(), sizeof signature) == 0;
}

std::optional<uint64_t> CBackupSetReader::ReadNumber(uint64_t offset, size_t size) const {
  char field[CBackupLayout::kLengthFieldSize];
  // The buffer fits the widest number field, ten bytes; a larger size would overrun it.
  assert(size <= sizeof field);
  if (!piece_.ReadAt(offset, field, size)) return std::nullopt;
  return CBackupLayout::ParseNumber(std::string_view(field, size));
}
