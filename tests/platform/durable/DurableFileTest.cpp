#include "platform/durable/DurableFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/support/FileModes.h"
#include "tests/support/TempHome.h"

namespace {

namespace fs = std::filesystem;
using Published = CDurableFile::Published;

class DurableFileTest : public testing::Test {
 protected:
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static void Put(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }
  std::set<std::string> Names() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(home_.Root())) names.insert(entry.path().filename().string());
    return names;
  }
  // The temporaries in the folder.
  std::set<std::string> Temporaries() const {
    std::set<std::string> found;
    for (const std::string& name : Names())
      if (CDurableFile::IsTemporaryName(name)) found.insert(name);
    return found;
  }

  TempHome home_;
  std::string target_ = home_.Path("book.AB2");
};

TEST_F(DurableFileTest, TheFileAppearsWholeOnlyAtCommit) {
  Put(target_, "old contents, longer than the new ones");
  CDurableFile file(target_);
  ASSERT_TRUE(file.Create());
  ASSERT_TRUE(file.Write(std::string(100000, 'n')));
  ASSERT_TRUE(file.Flush());
  EXPECT_EQ(Read(target_), "old contents, longer than the new ones");
  EXPECT_EQ(Read(file.TempPath()).size(), 100000u);
  ASSERT_TRUE(file.Commit());
  EXPECT_EQ(Read(target_), std::string(100000, 'n'));
  EXPECT_EQ(Names(), std::set<std::string>{"book.AB2"});
}

TEST_F(DurableFileTest, AFileNotCommittedLeavesTheTargetAsItWas) {
  Put(target_, "keep me");
  {
    CDurableFile dropped(target_);
    ASSERT_TRUE(dropped.Create());
    ASSERT_TRUE(dropped.Write(std::string("never seen")));
  }
  CDurableFile abandoned(target_);
  ASSERT_TRUE(abandoned.Create());
  abandoned.Abandon();
  EXPECT_EQ(Read(target_), "keep me");
  EXPECT_EQ(Names(), std::set<std::string>{"book.AB2"});
  EXPECT_FALSE(CDurableFile(home_.Path("no/such/folder/x")).Create());
}

// A file made by an older program, readable (or writable) by others, is the
// owner's alone once it is written again.
TEST_F(DurableFileTest, AReplacedFileBecomesTheOwnersAlone) {
  const ScopedUmask usual(022);
  for (const mode_t older : {mode_t{0644}, mode_t{0666}, mode_t{0640}, mode_t{0604}, mode_t{0600}, mode_t{0400}}) {
    SCOPED_TRACE(older);
    Put(target_, "old");
    ASSERT_EQ(::chmod(target_.c_str(), older), 0);
    ASSERT_TRUE(CDurableFile::WriteWhole(target_, "new"));
    EXPECT_EQ(Read(target_), "new");
    EXPECT_EQ(ModeOf(target_), 0600);
    fs::remove(target_);
  }
}

// A database the program writes in place, and the files SQLite keeps beside
// it, lose what an older file allowed others; what its owner may do stays.
TEST_F(DurableFileTest, MakePrivateTakesOthersPermissionsOffADatabaseAndItsJournals) {
  const std::string journals[] = {target_ + "-wal", target_ + "-shm", target_ + "-journal"};
  struct Case {
    mode_t older, expected;
  };
  for (const Case c : {Case{0644, 0600}, Case{0666, 0600}, Case{0660, 0600}, Case{0600, 0600}, Case{0400, 0400},
                       Case{0755, 0700}}) {
    SCOPED_TRACE(c.older);
    for (const std::string& path : {target_, journals[0], journals[1], journals[2]}) {
      Put(path, "bytes");
      ASSERT_EQ(::chmod(path.c_str(), c.older), 0);
    }
    EXPECT_TRUE(CDurableFile::MakePrivate(target_));
    for (const std::string& path : {target_, journals[0], journals[1], journals[2]}) EXPECT_EQ(ModeOf(path), c.expected) << path;
    for (const std::string& path : journals) fs::remove(path);
  }
  EXPECT_TRUE(CDurableFile::MakePrivate(home_.Path("none")));  // nothing there: nothing to do
}

// Every file the program writes holds the user's addresses or settings: a
// new one is the owner's alone under any umask, whichever way it is
// committed.
TEST_F(DurableFileTest, ANewFileIsTheOwnersAloneWhateverTheUmask) {
  for (const mode_t mask : {mode_t{0}, mode_t{022}, mode_t{077}, mode_t{0277}}) {
    SCOPED_TRACE(mask);
    const ScopedUmask umask(mask);
    fs::remove(target_);
    ASSERT_TRUE(CDurableFile::WriteWhole(target_, "new"));
    EXPECT_EQ(ModeOf(target_), 0600);
    const std::string fresh = home_.Path("fresh.AB2");
    fs::remove(fresh);
    CDurableFile file(fresh);
    ASSERT_TRUE(file.Create());
    EXPECT_EQ(ModeOf(file.TempPath()), 0600);
    ASSERT_EQ(file.CommitNew(), Published::kDone);
    EXPECT_EQ(ModeOf(fresh), 0600);
  }
}

// A damaged file goes out of the way under a dated name, with what SQLite
// kept beside it; a second one in the same second takes a name of its own.
TEST_F(DurableFileTest, SetAsideKeepsADamagedFileAndItsCompanionsUnderAFreeName) {
  Put(target_, "damaged");
  Put(target_ + "-wal", "unfinished writes");
  Put(target_ + "-shm", "index");
  const std::string aside = CDurableFile::SetAside(target_);
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(aside.rfind(target_ + ".", 0), 0u) << aside;
  EXPECT_EQ(fs::path(aside).extension(), ".damaged");
  EXPECT_FALSE(fs::exists(target_));
  EXPECT_EQ(Read(aside), "damaged");
  EXPECT_EQ(Read(aside + "-wal"), "unfinished writes");
  EXPECT_EQ(Read(aside + "-shm"), "index");
  EXPECT_FALSE(fs::exists(target_ + "-wal"));
  EXPECT_FALSE(fs::exists(target_ + "-shm"));
  Put(target_, "damaged again");
  Put(aside.substr(0, aside.size() - 8) + "-2.damaged", "taken");
  const std::string second = CDurableFile::SetAside(target_);
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, aside);
  EXPECT_EQ(Read(second), "damaged again");
  EXPECT_EQ(Read(aside), "damaged");
  EXPECT_EQ(CDurableFile::SetAside(home_.Path("no-such-file")), "");
}

TEST_F(DurableFileTest, CommitNewNeverReplacesAnything) {
  Put(target_, "precious");
  fs::create_symlink(home_.Path("nowhere"), home_.Path("link.AB2"));  // a dangling link takes its name too
  for (const std::string& taken : {target_, home_.Path("link.AB2")}) {
    CDurableFile file(taken);
    ASSERT_TRUE(file.Create());
    ASSERT_TRUE(file.Write(std::string("new")));
    EXPECT_EQ(file.CommitNew(), Published::kExists) << taken;
  }
  EXPECT_EQ(Read(target_), "precious");
  CDurableFile fresh(home_.Path("fresh.AB2"));
  ASSERT_TRUE(fresh.Create());
  ASSERT_TRUE(fresh.Write(std::string("new")));
  EXPECT_EQ(fresh.CommitNew(), Published::kDone);
  EXPECT_EQ(Read(home_.Path("fresh.AB2")), "new");
  EXPECT_EQ(Names(), (std::set<std::string>{"book.AB2", "fresh.AB2", "link.AB2"}));
}

// A temporary names its target but never ends like it, so that a program
// watching the folder for service or autostart files never reads one.
TEST_F(DurableFileTest, TemporariesAreKnownByTheirNames) {
  CDurableFile file(home_.Path("org.tovrane.Tesselt.service"));
  ASSERT_TRUE(file.Create());
  const std::string name = fs::path(file.TempPath()).filename().string();
  EXPECT_TRUE(CDurableFile::IsTemporaryName(name));
  EXPECT_NE(name.find("org.tovrane.Tesselt.service"), std::string::npos);
  EXPECT_NE(name.substr(name.size() - 8), "service");
  for (const char* other : {"book.AB2", "kelvor-tmp-x", "KLV4.TMP"}) EXPECT_FALSE(CDurableFile::IsTemporaryName(other));
  CDurableFile longName(home_.Path(std::string(250, 'x')));
  EXPECT_TRUE(longName.Create());
}

// A program killed while it writes leaves its temporary; the next file
// written into that folder clears it. A temporary another writer still holds
// is left alone.
TEST_F(DurableFileTest, TemporariesLeftByAKilledWriterAreRemovedWhenTheFolderIsNextWritten) {
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CDurableFile file(target_);
    if (file.Create() && file.Write(std::string(5000, 'x')) && file.Flush()) ::raise(SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(Temporaries().size(), 1u);

  CDurableFile live(home_.Path("other.AB2"));
  ASSERT_TRUE(live.Create());
  ASSERT_TRUE(live.Write(std::string("still being written")));
  const std::string liveName = fs::path(live.TempPath()).filename().string();

  ASSERT_TRUE(CDurableFile::WriteWhole(home_.Path("notes.txt"), "written later"));
  EXPECT_EQ(Temporaries(), std::set<std::string>{liveName});
  ASSERT_TRUE(live.Commit());
  EXPECT_EQ(Read(home_.Path("other.AB2")), "still being written");
  EXPECT_EQ(Names(), (std::set<std::string>{"notes.txt", "other.AB2"}));
}

TEST_F(DurableFileTest, RenameMovesAFileOverAnother) {
  Put(home_.Path("PRINT50.DAT"), "old settings");
  Put(home_.Path("PRINT50.OLD"), "older settings");
  ASSERT_TRUE(CDurableFile::Rename(home_.Path("PRINT50.DAT"), home_.Path("PRINT50.OLD")));
  EXPECT_EQ(Names(), std::set<std::string>{"PRINT50.OLD"});
  EXPECT_EQ(Read(home_.Path("PRINT50.OLD")), "old settings");
  EXPECT_FALSE(CDurableFile::Rename(home_.Path("PRINT50.DAT"), home_.Path("PRINT50.OLD")));
}

}  // namespace
