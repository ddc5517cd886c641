// An address book the user opens, met damaged in each way a file is damaged
// outside the program, or replaced by a sound file of another of the
// programs' kinds, as a user without privileges meets it: a book that cannot
// be used is named with its cause in one message and left exactly as it is
// (it is the user's own file: never moved, never replaced), and the program
// goes on to open the next book.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/store/ABAddressDatabase.h"
#include "core/store/ABKeyedFile.h"
#include "tests/core/document/DocumentFixture.h"
#include "tests/support/PermissionsBind.h"
#include "tests/support/StoreDamage.h"

namespace {

namespace fs = std::filesystem;

std::string Bytes(const std::string& path) {
  if (!fs::is_regular_file(path)) return std::string();
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class BookDamageTest : public DocumentTest, public testing::WithParamInterface<StoreDamage> {
 protected:
  // A settings file's kind (keyed by record ids), empty.
  std::string SettingsKind() {
    const std::string path = home_.Path("settings-kind.cfg");
    CABKeyedFile file;
    EXPECT_TRUE(file.Init() && file.Create(path) && file.Close());
    return path;
  }
};

TEST_P(BookDamageTest, ABookThatCannotBeUsedIsNamedWithItsCauseAndLeftAsItIs) {
  const StoreDamage& damage = GetParam();
  const std::string path = BookPath("Friends.AB2");
  MakeBook(path, {"Ames", "Bell"});
  const std::string otherKind = damage.kind == StoreDamageKind::kOtherKind ? SettingsKind() : std::string();
  damage.ApplyTo(path, otherKind);
  const std::string before = Bytes(path);
  ShownMessage shown;
  CKelvorDoc* doc = nullptr;
  {
    PermissionsBind bound;
    if (damage.outcome == StoreDamageOutcome::kUsed || damage.kind == StoreDamageKind::kReadOnlyFolder) {
      doc = Open(path);
    } else {
      wxTEST_DIALOG(doc = Open(path), ExpectMessageBox(shown));
    }
  }
  damage.Undo(path);
  const std::string message = shown.message.utf8_string();

  if (damage.outcome == StoreDamageOutcome::kUsed || damage.kind == StoreDamageKind::kReadOnlyFolder) {
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetDatabase()->GetRecordCount(), 2);
  } else {
    EXPECT_EQ(doc, nullptr);
    if (damage.kind == StoreDamageKind::kMissing) {
      EXPECT_NE(message.find(path), std::string::npos) << message;
    } else if (damage.kind == StoreDamageKind::kReadOnlyFile) {
      EXPECT_EQ(message.rfind("This file is Read Only.", 0), 0u) << message;
    } else {
      EXPECT_NE(message.find(path + " " + damage.cause), std::string::npos) << "the message names no file or cause: "
                                                                            << message;
    }
  }
  ::chmod(path.c_str(), 0600);
  if (!doc) {
    EXPECT_TRUE(Bytes(path) == before) << "the user's book was changed";
  }
  EXPECT_TRUE(SetAsideBeside(path).empty()) << "the user's book was moved";
  if (damage.kind == StoreDamageKind::kFolder) {
    EXPECT_TRUE(fs::is_directory(path));
  }

  // The program goes on: the next book opens.
  const std::string next = BookPath("Next.AB2");
  MakeBook(next, {"Cole"});
  CKelvorDoc* opened = Open(next);
  ASSERT_NE(opened, nullptr);
  EXPECT_EQ(opened->GetDatabase()->GetRecordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(Damages, BookDamageTest, testing::ValuesIn(StoreDamages()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
