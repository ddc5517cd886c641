#pragma once

// What a backup or restore step ended with. The backup and restore commands
// map each value to the message they show; kOk is the only success.
enum class BackupError {
  kOk,
  // The user answered Cancel when asked for the next disk.
  kCancelled,

  // Backing up.
  kSourceMissing,         // the book file does not exist
  kSourceUnreadable,      // the book file cannot be opened or read
  kNameTooLong,           // the book's file name does not fit a name field
  kStreamTooLong,         // the compressed book does not fit the length field
  kTargetTooSmall,        // the target volume has 1024 bytes free or less
  kDiskFull,              // the volume lacks room for the rest of the set
  kFreeSpaceUnreadable,   // the volume's free space cannot be read
  kCannotCreate,          // a piece or the restored book cannot be created
  kWriteFailed,           // writing, syncing or renaming a file failed

  // Restoring: the backup set as outside input.
  kBackupUnopenable,      // the chosen backup file cannot be opened
  kNotABackup,            // a piece does not start with the signature
  kPieceMissing,          // a later piece cannot be opened
  kWrongPiece,            // a later piece carries another piece number
  kPieceTruncated,        // a piece is shorter than its fixed fields
  kBadField,              // a number or name field holds no valid value
  kBadTrailer,            // a piece's closing number or signature is wrong
  kLengthMismatch,        // the pieces hold more or less than the length field
  kStreamTruncated,       // the compressed stream ends inside a block
  kBadPairTable,          // a block's pair table does not fit or loops
  kBadBlockSize,          // a block's packed size is larger than a block
  kBlockTooLong,          // a block expands to more than a block's bytes
  kNotABookName,          // the set holds a file not named as an address book
  kBookTooLarge,          // the set expands to more than an address book holds
  kNoRoomToRestore,       // the target volume lacks room for the expanded book
  kNotAnAddressBook,      // the expanded file does not open as an address book
};
