/*
 * Holds the diagnosis of a store file against the shared table of damages. Each case writes a
 * sound file, damages it, diagnoses it and undoes the damage, then compares the classification and
 * the cause text with what the table gives for that damage. A second test checks how message texts
 * are filled.
 */
#include "platform/durable/FileTrouble.h"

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
TEST(FileTroubleTest, TellsEachDamageTheFileSystemShows) {
  const struct {
    StoreDamageKind kind;
    FileTrouble trouble;
  } cases[] = {
      {StoreDamageKind::kRandomBytes, FileTrouble::kNone},
      {StoreDamageKind::kZeroLength, FileTrouble::kEmpty},
      {StoreDamageKind::kFolder, FileTrouble::kFolder},
      {StoreDamageKind::kUnreadable, FileTrouble::kUnreadable},
      {StoreDamageKind::kReadOnlyFile, FileTrouble::kReadOnlyFile},
      {StoreDamageKind::kReadOnlyFolder, FileTrouble::kReadOnlyFolder},
      {StoreDamageKind::kRandomBytesInReadOnlyFolder, FileTrouble::kReadOnlyFolder},
  };
  for (const auto& c : cases) {
    // The kind serves as an index, so the table must list its damages in the order of the
    // enumeration.
    const StoreDamage& damage = StoreDamages()[static_cast<size_t>(c.kind)];
    SCOPED_TRACE(damage.name);
    TempHome home;
    std::filesystem::create_directory(home.Path("data"));
    const std::string path = home.Path("data/store");
    std::ofstream(path) << "sound";
    EXPECT_EQ(FileTroubles::Diagnose(path), FileTrouble::kNone);
    damage.ApplyTo(path);
    {
      // The inner block limits the bound permissions to the diagnosis; they end before the damage
      // is undone.
      PermissionsBind bound;
      EXPECT_EQ(FileTroubles::Diagnose(path), c.trouble);
    }
    damage.Undo(path);
    const bool setAside = damage.outcome == StoreDamageOutcome::kSetAside;
    // Random bytes diagnose as kNone although their outcome is to be set aside, so kNone has to
    // count as set aside here.
    EXPECT_EQ(FileTroubles::NeedsSettingAside(c.trouble) || c.trouble == FileTrouble::kNone, setAside);
    if (damage.outcome != StoreDamageOutcome::kLeftInPlace) {
      EXPECT_EQ(FileTroubles::IsReadOnly(c.trouble), !setAside);
    }
    // A damage left in place combines two troubles while the diagnosis names only the read-only
    // folder, so its cause is not compared.
    if (c.trouble != FileTrouble::kNone && damage.outcome != StoreDamageOutcome::kLeftInPlace) {
      EXPECT_STREQ(FileTroubles::Cause(c.trouble), damage.cause);
    }
  }
  EXPECT_STREQ(FileTroubles::Cause(FileTrouble::kDamaged), StoreDamages().front().cause);
  EXPECT_EQ(FileTroubles::Diagnose("/no/such/file"), FileTrouble::kNone);
}

TEST(FileTroubleTest, FillsTheMarksInTurnAndLeavesMarksInTheValues) {
  // Inserted text is not searched again: otherwise "is bad" would land in the mark inside the
  // first value, /a/%s.
  EXPECT_EQ(FileTroubles::Filled("The file %s %s.  Kept as %s.", {"/a/%s", "is bad", "/a/%s.old"}),
            "The file /a/%s is bad.  Kept as /a/%s.old.");
  EXPECT_EQ(FileTroubles::Filled("Only %s", {"one", "two"}), "Only one");
  // A mark without a value stays as it is, just as a surplus value above is dropped.
  EXPECT_EQ(FileTroubles::Filled("%s and %s", {"one"}), "one and %s");
}

}  // namespace
