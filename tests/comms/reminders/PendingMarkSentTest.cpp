/*
 * Tests the small file that notes a book's path, a record key and a sent flag. It covers the
 * naming of the file per book, a round trip through saving, loading and removing, and the refusal
 * of malformed bytes. A note is exactly three lines, each closed by a line feed, and a missing
 * file is a different finding from a damaged one.
 */
#include "comms/reminders/PendingMarkSent.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "platform/durable/DurableFile.h"
#include "tests/support/TempHome.h"

namespace {

// Each book has a note of its own, under the same name in every run.
TEST(PendingMarkSentTest, EachBookHasItsOwnNote) {
  // The notes lie in the program's data folder, which naming one makes.
  const TempHome home;
  const std::string first = CPendingMarkSent::PathFor("/home/ann/Addresses.AB2");
  EXPECT_EQ(first, CPendingMarkSent::PathFor("/home/ann/Addresses.AB2"));
  EXPECT_NE(first, CPendingMarkSent::PathFor("/home/ann/Family.AB2"));
  EXPECT_NE(first.find("marksent-"), std::string::npos);
}

TEST(PendingMarkSentTest, ANoteReadsBackAsWritten) {
  TempHome home;
  const std::string path = home.Path("marksent.pending");
  CPendingMarkSent read;
  EXPECT_EQ(CPendingMarkSent::Load(read, path).found, StoreFinding::kMissing);
  // Both flags go through the same file and the same object, so the second round also shows that
  // saving and loading replace the earlier values.
  for (const bool sent : {true, false}) {
    const CPendingMarkSent note{"/home/ann/My Book.AB2", 42, sent};
    ASSERT_TRUE(note.Save(path));
    ASSERT_TRUE(CPendingMarkSent::Load(read, path).open);
    EXPECT_EQ(read.book, note.book);
    EXPECT_EQ(read.key, 42);
    EXPECT_EQ(read.sent, sent);
  }
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  // Only the owner may read or write the note.
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_TRUE(CPendingMarkSent::Remove(path));
  EXPECT_EQ(CPendingMarkSent::Load(read, path).found, StoreFinding::kMissing);
}

// Every line of a note is checked; a file that is not a note is damaged, and
// kept aside.
TEST(PendingMarkSentTest, BytesThatAreNoNoteAreDamaged) {
  TempHome home;
  const std::string path = home.Path("marksent.pending");
  // One character past the longest path a note may hold.
  const std::string longPath(CPendingMarkSent::kLongestPath + 1, 'a');
  const struct {
    const char* what;
    // The case with a zero byte gives its length, 9, because the string would otherwise end after
    // "/b". The largest key is 2147483647, so 2147483648 is the first one refused for its size.
    std::string bytes;
  } damaged[] = {
      {"empty", ""},
      {"no last line feed", "/b\n1\n1"},
      {"a fourth line", "/b\n1\n1\n\n"},
      {"no path", "\n1\n1\n"},
      {"a path too long", longPath + "\n1\n1\n"},
      {"a zero byte in the path", std::string("/b\0c\n1\n1\n", 9)},
      {"key 0", "/b\n0\n1\n"},
      {"a negative key", "/b\n-3\n1\n"},
      {"a leading zero", "/b\n07\n1\n"},
      {"a key past the largest", "/b\n2147483648\n1\n"},
      {"letters after the key", "/b\n4x\n1\n"},
      {"no key", "/b\n\n1\n"},
      {"flag 2", "/b\n4\n2\n"},
      {"a long flag", "/b\n4\n11\n"},
      {"no flag", "/b\n4\n\n"},
  };
  for (const auto& c : damaged) {
    CPendingMarkSent note;
    EXPECT_FALSE(CPendingMarkSent::Parse(c.bytes, note)) << c.what;
    // The same bytes now go through a file: loading must report damage and name where they were
    // kept, which parsing alone cannot show.
    ASSERT_TRUE(CDurableFile::WriteWhole(path, c.bytes));
    const CStoreOpener::Outcome found = CPendingMarkSent::Load(note, path);
    EXPECT_FALSE(found.open) << c.what;
    EXPECT_TRUE(StoreFindings::NeedsSettingAside(found.found)) << c.what;
    EXPECT_FALSE(found.keptAs.empty()) << c.what;
  }
}

}  // namespace
