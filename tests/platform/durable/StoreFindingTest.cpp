/*
 * Runs each damage of the shared table through the examination of a store file. A case starts from
 * a file found sound, applies the damage, examines the path and restores it, then checks that the
 * finding leads to the outcome and cause the table states. The filling of message texts is tested
 * separately.
 */
#include "platform/durable/StoreOpener.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/PermissionsBind.h"
#include "tests/support/StoreDamage.h"
#include "tests/support/TempHome.h"

namespace {

// What the file system says of a sound file met with each kind of damage:
// those it can tell before the file is read, for a user whose permissions
// bind (root included); random bytes are the store's reader's to find.
TEST(StoreFindingTest, TellsEachDamageTheFileSystemShows) {
  // Pairs each damage with the finding expected before the content is read, which is why random
  // bytes still count as kSound.
  const struct {
    StoreDamageKind kind;
    StoreFinding found;
  } cases[] = {
      {StoreDamageKind::kRandomBytes, StoreFinding::kSound},
      {StoreDamageKind::kZeroLength, StoreFinding::kEmpty},
      {StoreDamageKind::kFolder, StoreFinding::kFolder},
      {StoreDamageKind::kUnreadable, StoreFinding::kUnreadable},
      {StoreDamageKind::kReadOnlyFile, StoreFinding::kReadOnlyFile},
      {StoreDamageKind::kReadOnlyFolder, StoreFinding::kReadOnlyFolder},
      {StoreDamageKind::kRandomBytesInReadOnlyFolder, StoreFinding::kReadOnlyFolder},
  };
  for (const auto& c : cases) {
    // This lookup relies on the table having the same order as StoreDamageKind; an entry out of
    // place would pair a finding with the wrong damage.
    const StoreDamage& damage = StoreDamages()[static_cast<size_t>(c.kind)];
    SCOPED_TRACE(damage.name);
    TempHome home;
    std::filesystem::create_directory(home.Path("data"));
    const std::string path = home.Path("data/store");
    std::ofstream(path) << "sound";
    EXPECT_EQ(StoreFindings::Examine(path), StoreFinding::kSound);
    damage.ApplyTo(path);
    {
      // Only the examination runs with permissions bound, since the read-only and unreadable cases
      // depend on them.
      PermissionsBind bound;
      EXPECT_EQ(StoreFindings::Examine(path), c.found);
    }
    damage.Undo(path);
    const bool setAside = damage.outcome == StoreDamageOutcome::kSetAside;
    // kSound can only come from the random bytes here, and those are set aside once a reader
    // refuses them.
    EXPECT_EQ(StoreFindings::NeedsSettingAside(c.found) || c.found == StoreFinding::kSound, setAside);
    if (damage.outcome != StoreDamageOutcome::kLeftInPlace) {
      EXPECT_EQ(StoreFindings::IsReadOnly(c.found), !setAside);
    }
    if (c.found != StoreFinding::kSound && damage.outcome != StoreDamageOutcome::kLeftInPlace) {
      EXPECT_STREQ(StoreFindings::Cause(c.found), damage.cause);
    }
  }
  EXPECT_STREQ(StoreFindings::Cause(StoreFinding::kDamaged), StoreDamages().front().cause);
  // A path with nothing there has a finding of its own, distinct from kSound, so a caller can tell
  // that a store has yet to be made.
  EXPECT_EQ(StoreFindings::Examine("/no/such/file"), StoreFinding::kMissing);
}

TEST(StoreFindingTest, FillsTheMarksInTurnAndLeavesMarksInTheValues) {
  EXPECT_EQ(StoreFindings::Filled("The file %s %s.  Kept as %s.", {"/a/%s", "is bad", "/a/%s.old"}),
            "The file /a/%s is bad.  Kept as /a/%s.old.");
  // Values beyond the last mark are ignored, and below, a mark beyond the last value is kept.
  EXPECT_EQ(StoreFindings::Filled("Only %s", {"one", "two"}), "Only one");
  EXPECT_EQ(StoreFindings::Filled("%s and %s", {"one"}), "one and %s");
}

}  // namespace
