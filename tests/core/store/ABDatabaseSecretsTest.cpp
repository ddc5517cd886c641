#include <gtest/gtest.h>

#include "core/store/ABDatabase.h"
#include "core/store/ABKeyedFile.h"
#include "kordex/Kordex32.h"
#include "tests/support/ScriptedPasswordPrompt.h"
#include "tests/support/TempHome.h"

namespace {

// The password is kept only while its book is open.
TEST(ABDatabaseSecrets, ThePasswordIsDroppedWhenTheBookCloses) {
  TempHome home;
  const std::string path = home.Path("Home.AB2");
  ScriptedPasswordPrompt prompt;
  CABDatabase db;
  ASSERT_TRUE(db.StartSession(false));
  ASSERT_TRUE(db.CreateFile(path));
  prompt.answers = {"heron"};
  ASSERT_TRUE(db.ChangePassword());
  EXPECT_EQ(db.GetPassword(), "heron");
  ASSERT_TRUE(db.CloseFile());
  EXPECT_EQ(db.GetPassword(), "");

  ASSERT_TRUE(db.OpenFile(path, "heron"));
  EXPECT_EQ(db.GetPassword(), "heron");
  ASSERT_TRUE(db.CloseFile());
  EXPECT_EQ(db.GetPassword(), "");
}

// A database object that is not the last instance (the configuration file
// lives on) ends its own engine session when it ends, such as one made only
// to ask whether a book has a password.
TEST(ABDatabaseSecrets, AnEndedObjectsEngineSessionIsFreed) {
  TempHome home;
  CABKeyedFile livesOn;
  int32_t before = 0;
  AddrRec* rec = nullptr;
  ASSERT_EQ(KordexEntry(&before, &rec, kordex::kOpStartSession, 0, nullptr), kordex::kDone);
  {
    CABDatabase probe;
    ASSERT_TRUE(probe.StartSession(false));
    probe.OpenFile(home.Path("Missing.AB2"), "");
  }
  // Sessions are numbered in the order they start: the probe's came next.
  int32_t probes = before + 1;
  AddrRec* probeRec = nullptr;
  EXPECT_EQ(KordexEntry(&probes, &probeRec, kordex::kOpRecordCount, 0, nullptr), kordex::kNoSession);
  EXPECT_EQ(KordexEntry(&before, &rec, kordex::kOpRecordCount, 0, nullptr), kordex::kNoFile);
  kordex::EndSession(before);
  delete rec->ext;
  delete rec;
}

}  // namespace
