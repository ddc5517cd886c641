// Number fields, name fields and piece names of a backup set.

#include <gtest/gtest.h>

#include "exchange/backup/BackupLayout.h"
#include "exchange/backup/VolumeSpace.h"

namespace {

using namespace std::string_literals;

// A number is written as its digits, a zero byte and blanks up to the field's width. A piece
// number has three bytes, so 999 leaves no room for the zero. A length has ten, the last one
// always zero: 123456 gives 6 digits, a zero, 2 blanks and the final zero. The s suffix keeps the
// zero bytes inside the literals.
TEST(BackupLayout, WritesNumberFields) {
  EXPECT_EQ(CBackupLayout::PieceNumberField(1), "1\0 "s);
  EXPECT_EQ(CBackupLayout::PieceNumberField(12), "12\0"s);
  EXPECT_EQ(CBackupLayout::PieceNumberField(999), "999"s);
  EXPECT_EQ(CBackupLayout::LengthField(123456), "123456\0  \0"s);
  EXPECT_EQ(CBackupLayout::LengthField(9), "9\0       \0"s);
  EXPECT_EQ(CBackupLayout::LengthField(12345678), "12345678\0\0"s);
  EXPECT_EQ(CBackupLayout::LengthField(999999999), "999999999\0"s);
}

// Reading stops at a zero byte, a blank or the end of the field, so "5 x" gives 5. Without a
// leading digit, or with another character straight after the digits, there is no value.
// 9999999999 needs more than 32 bits.
TEST(BackupLayout, ReadsNumberFieldsUpToTheirEnd) {
  EXPECT_EQ(CBackupLayout::ParseNumber("1\0 "s), 1u);
  EXPECT_EQ(CBackupLayout::ParseNumber("12\0"s), 12u);
  EXPECT_EQ(CBackupLayout::ParseNumber("123"s), 123u);
  EXPECT_EQ(CBackupLayout::ParseNumber("5 x"s), 5u);
  EXPECT_EQ(CBackupLayout::ParseNumber("123456\0  \0"s), 123456u);
  EXPECT_EQ(CBackupLayout::ParseNumber("9999999999"s), 9999999999u);
  for (const std::string& bad : {"\0\0\0"s, "   "s, "1x\0"s, "-1\0"s, "*KL"s}) {
    EXPECT_FALSE(CBackupLayout::ParseNumber(bad).has_value()) << bad;
  }
}

// Both kinds of slash separate folders, and only the last part is kept. A field whose last part is
// empty, "." or ".." gives an empty name.
TEST(BackupLayout, TakesOnlyTheFileNameFromANameField) {
  const size_t size = 260;
  EXPECT_EQ(CBackupLayout::ParseFileName(CBackupLayout::NameField("book.abk", size)), "book.abk");
  EXPECT_EQ(CBackupLayout::ParseFileName(CBackupLayout::NameField("../../etc/book.abk", size)), "book.abk");
  EXPECT_EQ(CBackupLayout::ParseFileName(CBackupLayout::NameField("/tmp/x", size)), "x");
  EXPECT_EQ(CBackupLayout::ParseFileName(CBackupLayout::NameField("C:\\BOOKS\\MY.ABK", size)), "MY.ABK");
  for (const char* unusable : {"", ".", "..", "dir/", "../.."}) {
    EXPECT_EQ(CBackupLayout::ParseFileName(CBackupLayout::NameField(unusable, size)), "") << unusable;
  }
  // A field without a terminator gives all its bytes.
  EXPECT_EQ(CBackupLayout::ParseFileName(std::string(15, 'A')), std::string(15, 'A'));
}

TEST(BackupLayout, NamesPiecesWithThreeDigits) {
  EXPECT_EQ(CBackupLayout::PieceName("/media/disk/ABBACK", 1), "/media/disk/ABBACK.001");
  EXPECT_EQ(CBackupLayout::PieceName("ABBACK", 10), "ABBACK.010");
  EXPECT_EQ(CBackupLayout::PieceName("ABBACK", 100), "ABBACK.100");
  EXPECT_EQ(CBackupLayout::PieceName("ABBACK", 999), "ABBACK.999");
  // A sibling's number replaces the extension, whatever it was: "SET.BAK" with 12 becomes
  // "SET.012".
  EXPECT_EQ(CBackupLayout::SiblingPieceName("/media/disk/ABBACK.001", 2), "/media/disk/ABBACK.002");
  EXPECT_EQ(CBackupLayout::SiblingPieceName("/media/disk/SET.BAK", 12), "/media/disk/SET.012");
  // A name too short to carry an extension keeps its whole name.
  EXPECT_EQ(CBackupLayout::SiblingPieceName("/media/a.b/X", 2), "/media/a.b/X.002");
}

TEST(VolumeSpace, AsksTheFolderThatHoldsThePath) {
  EXPECT_EQ(CVolumeSpace::GetPathRoot("/media/disk/ABBACK"), "/media/disk");
  EXPECT_EQ(CVolumeSpace::GetPathRoot("/ABBACK"), "/");
  EXPECT_EQ(CVolumeSpace::GetPathRoot("ABBACK"), ".");
  CVolumeSpace space;
  // The file need not exist, because its folder is asked; a missing folder gives no value.
  EXPECT_TRUE(space.FreeBytes("/tmp/no-such-file").has_value());
  EXPECT_FALSE(space.FreeBytes("/no-such-folder/x").has_value());
}

}  // namespace
