#pragma once

// The byte layout of a backup set. A set is one book file, compressed, in
// pieces base.001 to base.999. Every number in a piece is ASCII text:
//
//   piece 1:      head (539 bytes) | data | tail
//   later pieces: signature, piece number (9 bytes) | data | tail
//   tail:         the next piece's number (3 bytes) in every piece but the
//                 last; signature and set count (9 bytes) in the last piece
//
// The data of all pieces, in piece order, is the compressed stream whose
// length the head of piece 1 gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Head of piece 1.
struct BackupFirstPieceHead {
  char signature[6];     // "*KLV4*", no terminator
  char nameA[260];       // book file name as the document's path spells it, zero-filled
  char pieceNumber[3];   // piece number 1 as a piece-number field
  char nameB[260];       // book file name as the file system reports it, zero-filled
  char streamLength[10]; // length of the whole compressed stream, length field
};
static_assert(sizeof(BackupFirstPieceHead) == 539);
static_assert(offsetof(BackupFirstPieceHead, signature) == 0);
static_assert(offsetof(BackupFirstPieceHead, nameA) == 6);
static_assert(offsetof(BackupFirstPieceHead, pieceNumber) == 266);
static_assert(offsetof(BackupFirstPieceHead, nameB) == 269);
static_assert(offsetof(BackupFirstPieceHead, streamLength) == 529);

// Head of piece 1 in the earlier layout, which restores still read: taken
// when the current layout's length field holds no positive number.
struct BackupEarlierFirstPieceHead {
  char signature[6];     // "*KLV4*"
  char unread[123];      // not used by a restore
  char name[15];         // book file name, zero-filled
  char streamLength[10]; // length of the compressed stream, length field
};
static_assert(sizeof(BackupEarlierFirstPieceHead) == 154);
static_assert(offsetof(BackupEarlierFirstPieceHead, signature) == 0);
static_assert(offsetof(BackupEarlierFirstPieceHead, unread) == 6);
static_assert(offsetof(BackupEarlierFirstPieceHead, name) == 129);
static_assert(offsetof(BackupEarlierFirstPieceHead, streamLength) == 144);

// Head of pieces 2 and later.
struct BackupLaterPieceHead {
  char signature[6];   // "*KLV4*"
  char pieceNumber[3]; // this piece's number, piece-number field
};
static_assert(sizeof(BackupLaterPieceHead) == 9);
static_assert(offsetof(BackupLaterPieceHead, signature) == 0);
static_assert(offsetof(BackupLaterPieceHead, pieceNumber) == 6);

// Tail of the last piece.
struct BackupLastPieceTail {
  char signature[6]; // "*KLV4*"
  char setCount[3];  // number of pieces, piece-number field
};
static_assert(sizeof(BackupLastPieceTail) == 9);
static_assert(offsetof(BackupLastPieceTail, signature) == 0);
static_assert(offsetof(BackupLastPieceTail, setCount) == 6);

class CBackupLayout {
 public:
  static constexpr std::string_view kSignature = "*KLV4*";
  static constexpr size_t kSignatureSize = 6;
  static constexpr size_t kPieceNumberSize = 3;
  static constexpr size_t kLengthFieldSize = 10;
  // A middle piece's tail: the next piece's number.
  static constexpr size_t kNextPieceSize = kPieceNumberSize;
  static constexpr int kMaxPieces = 999;
  // The length field holds at most nine digits and its terminator.
  static constexpr uint64_t kMaxStreamLength = 999'999'999;
  static_assert(kSignature.size() == kSignatureSize);

  // A piece-number field: the digits, then a zero byte and spaces up to 3
  // bytes ("1", 0x00, 0x20). number is 1 to 999.
  static std::string PieceNumberField(int number);
  // A length field: the digits, a zero byte, spaces, and a zero tenth byte.
  // length is at most kMaxStreamLength.
  static std::string LengthField(uint64_t length);
  // A name field of `size` bytes: the name, then zero bytes. The name must
  // be shorter than size.
  static std::string NameField(std::string_view name, size_t size);

  // The number in a field: its digits up to the first zero byte or space (or
  // the field's end). Empty when there is no digit or another byte comes
  // before the end of the digits.
  static std::optional<uint64_t> ParseNumber(std::string_view field);
  // What address-book files are named with (any case).
  static constexpr std::string_view kBookExtension = ".AB2";
  // Whether a restore may write a file of this name: an address book's name
  // (".AB2" with a name before it). The program's own files ("ab6.cfg",
  // "print60.dat", "ABREMIND.FIL", "PHONELOG.FIL", ...) and its temporaries
  // never are.
  static bool IsBookFileName(const std::string& name);
  // The file name a name field holds, reduced to its last path component so
  // that a restore never writes outside its folder. Empty when the field
  // names no usable file ("", "." or "..").
  static std::string ParseFileName(std::string_view field);

  // The file-name part of a path (after the last '/').
  static std::string FileNamePart(const std::string& path);
  // The folder part of a path (before the last '/'): "." for a bare name,
  // "/" for a name in the root.
  static std::string FolderPart(const std::string& path);
  // Piece k of the set with the given base path: "base.001" for k = 1.
  static std::string PieceName(const std::string& basePath, int number);
  // Piece k of the set that `piecePath` belongs to: the piece's path with
  // its last four characters (".001") replaced by "." and k in three digits.
  static std::string SiblingPieceName(const std::string& piecePath, int number);
};
