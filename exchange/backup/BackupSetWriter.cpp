/*
 * Turns a book into one compressed stream held in memory and lays it out over one or two numbered
 * pieces, each a CDurableFile committed once its tail is written. CreateFirstPiece has to succeed
 * before BackupFile, which compresses, writes the head, spreads the stream and ends the set. The
 * inner steps only return errors; the two public methods pass them to Fail, which drops the open
 * piece. HasFreeSpace leaves its reading in freeBytes_, from which later steps size a piece or
 * choose the error.
 */
#include "exchange/backup/BackupSetWriter.h"

#include <unistd.h>

#include <cassert>

#include "exchange/backup/BackupLayout.h"
#include "exchange/backup/BpeCompressor.h"
#include "platform/durable/PosixFile.h"

namespace {

// The book file as the compressor reads it, counted by the meter.
class CMeteredFileSource : public IByteSource {
 public:
  CMeteredFileSource(CPosixFile& file, CBackupMeter& meter) : file_(file), meter_(meter) {}
  ptrdiff_t Read(uint8_t* buffer, size_t size) override {
    const ptrdiff_t got = file_.Read(buffer, size);
    if (got > 0) meter_.Advance(static_cast<uint64_t>(got));
    return got;
  }

 private:
  CPosixFile& file_;
  CBackupMeter& meter_;
};

}  // namespace

CBackupSetWriter::CBackupSetWriter(IVolumeSpace& space, IBackupDiskPrompt& prompt, IBackupProgress* progress)
    : space_(space), prompt_(prompt), progress_(progress) {}

void CBackupSetWriter::MoveTo(State next) {
  // kFinished and kFailed have no way out, so one writer serves one set, and a failed
  // CreateFirstPiece needs a new object.
  assert((state_ == State::kIdle && (next == State::kPieceOpen || next == State::kFailed)) ||
         (state_ == State::kPieceOpen && (next == State::kFinished || next == State::kFailed)));
  state_ = next;
}

BackupError CBackupSetWriter::Fail(BackupError error) {
  piece_.reset();  // removes an unfinished piece
  MoveTo(State::kFailed);
  return error;
}

BackupError CBackupSetWriter::CreateFirstPiece(const std::string& basePath) {
  basePath_ = basePath;
  pieceNumber_ = 1;
  piece_ = std::make_unique<CDurableFile>(CBackupLayout::PieceName(basePath_, pieceNumber_));
  if (!piece_->Create()) return Fail(BackupError::kCannotCreate);
  // Create comes first, so a target that cannot be written gives kCannotCreate before its free
  // space is looked at.
  if (!HasFreeSpace(kMinFreeToStart)) {
    return Fail(freeBytes_ ? BackupError::kTargetTooSmall : BackupError::kFreeSpaceUnreadable);
  }
  MoveTo(State::kPieceOpen);
  return BackupError::kOk;
}

BackupError CBackupSetWriter::BackupFile(const std::string& bookPath) {
  const BackupError error = WriteSet(bookPath);
  if (error != BackupError::kOk) return Fail(error);
  MoveTo(State::kFinished);
  return BackupError::kOk;
}

BackupError CBackupSetWriter::WriteSet(const std::string& bookPath) {
  assert(state_ == State::kPieceOpen);
  const std::string bookName = CBackupLayout::FileNamePart(bookPath);
  // The name has to be shorter than its field, so at least one byte is left over.
  if (bookName.size() >= sizeof(BackupFirstPieceHead::nameB)) return BackupError::kNameTooLong;
  std::vector<uint8_t> stream;
  // The head records the stream length, so the whole book is compressed before the head is
  // written.
  BackupError error = CompressBook(bookPath, stream);
  if (error != BackupError::kOk) return error;
  if (stream.size() > CBackupLayout::kMaxStreamLength) return BackupError::kStreamTooLong;
  error = WriteFirstHead(bookName, stream.size());
  if (error != BackupError::kOk) return error;
  error = WriteStream(stream);
  if (error != BackupError::kOk) return error;
  return FinishSet();
}

BackupError CBackupSetWriter::CompressBook(const std::string& bookPath, std::vector<uint8_t>& stream) {
  CPosixFile book = CPosixFile::OpenForReading(bookPath);
  if (!book.IsOpen()) {
    // Opening can also fail on a file that is there, for instance for lack of read permission;
    // access tells the two cases apart.
    return ::access(bookPath.c_str(), F_OK) == 0 ? BackupError::kSourceUnreadable : BackupError::kSourceMissing;
  }
  // An unknown size gives the meter a total of 0 and does not stop the backup.
  CBackupMeter meter(progress_, book.Size().value_or(0));
  meter.Start();
  CMeteredFileSource source(book, meter);
  CBpeCompressor compressor;
  if (!compressor.BpeCompress(source, stream)) return BackupError::kSourceUnreadable;
  meter.Finish();
  return BackupError::kOk;
}

BackupError CBackupSetWriter::WriteFirstHead(const std::string& bookName, uint64_t streamLength) {
  const std::string nameField = CBackupLayout::NameField(bookName, sizeof(BackupFirstPieceHead::nameA));
  std::string head(CBackupLayout::kSignature);
  head += nameField;  // as the document's path spells it
  head += CBackupLayout::PieceNumberField(1);
  head += nameField;  // as the file system reports it: the same name here
  head += CBackupLayout::LengthField(streamLength);
  assert(head.size() == sizeof(BackupFirstPieceHead));
  return WriteToPiece(head);
}

BackupError CBackupSetWriter::WriteStream(const std::vector<uint8_t>& stream) {
  // The volume's free space must count what the piece holds so far.
  if (!piece_->Flush()) return BackupError::kWriteFailed;
  const uint64_t length = stream.size();
  if (HasFreeSpace(length + CBackupLayout::kNextPieceSize)) return WriteToPiece(stream.data(), stream.size());
  if (!freeBytes_) return BackupError::kFreeSpaceUnreadable;

  const uint64_t free = *freeBytes_;
  // This cannot exceed length, since the test above failed with free <= length + kNextPieceSize.
  // With length 5000 and free kNextPieceSize + 3000, 3000 bytes go here and 2000 to the next
  // piece; with free at or below kNextPieceSize, none go here.
  const uint64_t here = free > CBackupLayout::kNextPieceSize ? free - CBackupLayout::kNextPieceSize : 0;
  BackupError error = WriteToPiece(stream.data(), here);
  if (error != BackupError::kOk) return error;
  error = OpenNextBackupPiece(length - here);
  if (error != BackupError::kOk) return error;
  return WriteToPiece(stream.data() + here, length - here);
}

BackupError CBackupSetWriter::OpenNextBackupPiece(uint64_t needed) {
  if (pieceNumber_ == CBackupLayout::kMaxPieces) return BackupError::kStreamTooLong;
  ++pieceNumber_;
  // The bare next number marks a piece that another one follows, while FinishSet puts the
  // signature before the number. The commit precedes the prompt because the user may then take the
  // disk out.
  BackupError error = WriteToPiece(CBackupLayout::PieceNumberField(pieceNumber_));
  if (error != BackupError::kOk) return error;
  if (!piece_->Commit()) return BackupError::kWriteFailed;
  // The volume is measured again after each prompt, so a disk that is too full brings the prompt
  // back. For 2000 remaining bytes more than 3000 must be free.
  while (!HasFreeSpace(needed + kSpareOnNewDisk)) {
    if (!prompt_.InsertBackupDisk(pieceNumber_, SpaceShortage())) return BackupError::kCancelled;
  }
  return StartPiece();
}

bool CBackupSetWriter::HasFreeSpace(uint64_t needed) {
  freeBytes_ = space_.FreeBytes(basePath_);
  return freeBytes_ && *freeBytes_ > needed;
}

BackupError CBackupSetWriter::SpaceShortage() const {
  return freeBytes_ ? BackupError::kDiskFull : BackupError::kFreeSpaceUnreadable;
}

BackupError CBackupSetWriter::StartPiece() {
  piece_ = std::make_unique<CDurableFile>(CBackupLayout::PieceName(basePath_, pieceNumber_));
  if (!piece_->Create()) return BackupError::kCannotCreate;
  return WriteToPiece(std::string(CBackupLayout::kSignature) + CBackupLayout::PieceNumberField(pieceNumber_));
}

BackupError CBackupSetWriter::WriteToPiece(const uint8_t* data, size_t size) {
  return piece_->Write(data, size) ? BackupError::kOk : BackupError::kWriteFailed;
}

BackupError CBackupSetWriter::WriteToPiece(const std::string& bytes) {
  return piece_->Write(bytes) ? BackupError::kOk : BackupError::kWriteFailed;
}

BackupError CBackupSetWriter::FinishSet() {
  const BackupError error =
      WriteToPiece(std::string(CBackupLayout::kSignature) + CBackupLayout::PieceNumberField(pieceNumber_));
  if (error != BackupError::kOk) return error;
  return piece_->Commit() ? BackupError::kOk : BackupError::kWriteFailed;
}
