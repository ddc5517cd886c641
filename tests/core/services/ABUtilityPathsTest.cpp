/*
 * Exercises path checking, path splitting and file copying against real files in a temporary home.
 * The path checks work on strings that are both input and output, so the tests look at the text
 * left behind as well as at the result. The copy tests share a fixture that names a source and a
 * target, and after a copy they look at the bytes, the kind of entry and the number of entries in
 * the folder, which exposes a leftover temporary.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "core/services/ABUtility.h"
#include "tests/support/TempHome.h"

namespace fs = std::filesystem;

namespace {

// A good path gains a closing slash unless it has one, and a refused path keeps its text. The last
// two rows mark the limit: 259 characters are accepted and become 260 with the slash, while 260
// are refused.
TEST(IsValidPath, RefusesBadPathsAndEndsGoodOnesWithASlash) {
  struct Case {
    std::string path;
    bool valid;
    std::string after;
  } const cases[] = {
      {"/home/ann/Books", true, "/home/ann/Books/"},
      {"/home/ann/Books/", true, "/home/ann/Books/"},
      {"Books", true, "Books/"},
      {"", false, ""},
      {"/home//ann", false, ""},
      {"/home/a|b", false, ""},
      {"/home/a?b", false, ""},
      {"/home/a<b", false, ""},
      {"/home/a>b", false, ""},
      {"/home/a\"b", false, ""},
      {"/" + std::string(258, 'a'), true, "/" + std::string(258, 'a') + "/"},
      {"/" + std::string(259, 'a'), false, ""},
  };
  for (const auto& c : cases) {
    std::string path = c.path;
    EXPECT_EQ(CABUtility::IsValidPath(path), c.valid) << c.path;
    EXPECT_EQ(path, c.valid ? c.after : c.path);
  }
}

TEST(IsValidFileName, ForbiddenCharactersAndLength) {
  EXPECT_TRUE(CABUtility::IsValidFileName("Book 1998.ab2"));
  // Each forbidden character is put between two harmless ones, so a refusal can only come from
  // that character.
  for (const char c : std::string("?\"<>*:\\/|"))
    EXPECT_FALSE(CABUtility::IsValidFileName(std::string("a") + c + "b")) << c;
  EXPECT_TRUE(CABUtility::IsValidFileName(std::string(512, 'a')));
  EXPECT_FALSE(CABUtility::IsValidFileName(std::string(513, 'a')));
}

TEST(IsExistingFolder, OnlyFolders) {
  TempHome home;
  // Root() ends with a slash. It is cut off here to show that a successful check puts it back.
  std::string folder = home.Root().substr(0, home.Root().size() - 1);
  EXPECT_TRUE(CABUtility::IsExistingFolder(folder));
  EXPECT_EQ(folder, home.Root());
  std::ofstream(home.Path("file")) << "x";
  std::string file = home.Path("file");
  EXPECT_FALSE(CABUtility::IsExistingFolder(file));
  std::string missing = home.Path("missing");
  EXPECT_FALSE(CABUtility::IsExistingFolder(missing));
  std::string bad = home.Path("a|b");
  EXPECT_FALSE(CABUtility::IsExistingFolder(bad));
}

// The extension starts at the last dot of the name, so a dot in a folder name does not count and
// "a.b.c" splits into "a.b" and ".c". Behind a folder part of 252 characters the extension is no
// longer split off and stays in the name.
TEST(SplitPath, FolderNameAndExtension) {
  struct Case {
    std::string path, folder, name, extension;
  } const cases[] = {
      {"/data.old/Book", "/data.old/", "Book", ""},
      {"/data/Book.ab2", "/data/", "Book", ".ab2"},
      {"/data/a.b.c", "/data/", "a.b", ".c"},
      {"/data/", "/data/", "", ""},
      {"/" + std::string(250, 'a') + "/b.ab2", "/" + std::string(250, 'a') + "/", "b.ab2", ""},
      {"Book.ab2", "f", "n", "e"},  // no slash: nothing written
  };
  for (const auto& c : cases) {
    // The outputs start with marker values, so the row without a slash can show that they were not
    // written.
    std::string folder = "f", name = "n", extension = "e";
    CABUtility::SplitPath(c.path, folder, name, extension);
    EXPECT_EQ(folder, c.folder) << c.path;
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(extension, c.extension) << c.path;
  }
}

TEST(GetProgramDir, TheWritableDataFolder) {
  TempHome home;
  char buffer[512];
  ASSERT_TRUE(theUtility.GetProgramDir(buffer, sizeof buffer));
  EXPECT_EQ(std::string(buffer), home.Path("data/"));
  EXPECT_TRUE(fs::is_directory(buffer));
  // Four bytes cannot hold even the closing "data/", so the call has to fail wherever the home
  // lies.
  char small[4];
  EXPECT_FALSE(theUtility.GetProgramDir(small, sizeof small));
}

class CopyFileRawTest : public testing::Test {
 protected:
  static void Write(const std::string& path, const std::string& bytes) {
    // The stream is a temporary that is flushed and closed at the end of the statement, so the
    // bytes are in the file before a copy reads it.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Nothing but the named files is left in the folder.
  void ExpectOnlyFiles(size_t count) {
    // Counts the direct entries of the home, folders and links included, without going into
    // subfolders.
    EXPECT_EQ(static_cast<size_t>(std::distance(fs::directory_iterator(home_.Root()), fs::directory_iterator())), count);
  }

  // Must stay declared before the two paths, whose initializers use it; members are initialized in
  // the order of declaration.
  TempHome home_;
  std::string source_ = home_.Path("source.ab2");
  std::string target_ = home_.Path("target.ab2");
};

TEST_F(CopyFileRawTest, ReplacesALongerFileWithExactlyTheSourceBytes) {
  // The explicit length of 11 keeps the zero byte and what follows it; without it the string would
  // end after "short".
  Write(source_, std::string("short\0bytes", 11));
  Write(target_, std::string(100000, 'x'));
  EXPECT_EQ(CABUtility::CopyFileRaw(source_, target_), 0);
  EXPECT_EQ(Read(target_), std::string("short\0bytes", 11));
  ExpectOnlyFiles(2);
}

TEST_F(CopyFileRawTest, CopiesFilesLargerThanOneChunkAndEmptyFiles) {
  // The pattern repeats every 251 bytes, so chunks that are lost or swapped change the content,
  // and the odd length leaves a partial chunk at the end for any even chunk size.
  std::string big(200003, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 % 251);
  Write(source_, big);
  EXPECT_EQ(CABUtility::CopyFileRaw(source_, target_), 0);
  EXPECT_EQ(Read(target_), big);

  // The target still holds the 200003 bytes of the first copy, so an empty result proves that it
  // was replaced.
  Write(source_, "");
  EXPECT_EQ(CABUtility::CopyFileRaw(source_, target_), 0);
  EXPECT_EQ(Read(target_), "");
}

// The copy is the user's alone, also over an older target others could read.
TEST_F(CopyFileRawTest, MakesTheTargetTheOwnersAlone) {
  Write(source_, "new");
  Write(target_, "old");
  fs::permissions(target_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_EQ(CABUtility::CopyFileRaw(source_, target_), 0);
  // The target goes from mode 0640 to exactly 0600, so the old group bit is not carried over.
  EXPECT_EQ(fs::status(target_).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// All these names lead to the same file, though comparing the path texts would reveal only the
// first. Opening such a target for writing could empty the source, so its bytes are read again
// after each attempt.
TEST_F(CopyFileRawTest, RefusesACopyOntoTheSourceItself) {
  const std::string bytes = "the only copy";
  Write(source_, bytes);
  // The folder has to exist because the file system resolves "sub/.." by going through it.
  fs::create_directory(home_.Path("sub"));
  fs::create_hard_link(source_, home_.Path("hardlink"));
  fs::create_symlink(source_, home_.Path("symlink"));
  for (const std::string& same :
       {source_, home_.Path("sub/../source.ab2"), home_.Path("./source.ab2"), home_.Path("hardlink"), home_.Path("symlink")}) {
    EXPECT_NE(CABUtility::CopyFileRaw(source_, same), 0) << same;
    EXPECT_EQ(Read(source_), bytes) << same;
  }
  EXPECT_TRUE(fs::is_symlink(home_.Path("symlink")));
  // The four entries are the source, the folder, the hard link and the symlink.
  ExpectOnlyFiles(4);
}

TEST_F(CopyFileRawTest, CopiesThroughASymlinkedTarget) {
  Write(source_, "new");
  Write(target_, "old");
  fs::create_symlink(target_, home_.Path("link"));
  ASSERT_EQ(CABUtility::CopyFileRaw(source_, home_.Path("link")), 0);
  // The link itself must survive: a new file renamed onto the link's name would replace the link
  // and leave the old bytes in the file behind it.
  EXPECT_TRUE(fs::is_symlink(home_.Path("link")));
  EXPECT_EQ(Read(target_), "new");
}

TEST_F(CopyFileRawTest, AFailedCopyLeavesTheTargetUntouched) {
  Write(target_, "keep me");
  // The result is an errno value, with 0 for success, so callers can tell the reason for a
  // failure.
  EXPECT_EQ(CABUtility::CopyFileRaw(home_.Path("missing"), target_), ENOENT);
  EXPECT_EQ(Read(target_), "keep me");

  fs::create_directory(home_.Path("folder"));
  EXPECT_NE(CABUtility::CopyFileRaw(home_.Path("folder"), target_), 0);  // unreadable as a file
  EXPECT_EQ(Read(target_), "keep me");
  // Only the target and the folder are there; the source is not written until the next step.
  ExpectOnlyFiles(2);

  Write(source_, "new");
  EXPECT_EQ(CABUtility::CopyFileRaw(source_, home_.Path("no/such/folder/file")), ENOENT);
}

// A copy that may only take a free name leaves whatever already has the
// target's name as it is (a file, a folder, a link to a file) and tells so;
// onto a free name it copies whole. No temporary is left.
TEST_F(CopyFileRawTest, AFreeNameOnlyCopyNeverReplacesWhatIsThere) {
  Write(source_, "stock");
  const struct {
    const char* what;
    std::function<void(const std::string&)> place;
    int result;
  } cases[] = {
      {"nothing there", [](const std::string&) {}, 0},
      {"a file", [](const std::string& path) { Write(path, "the user's own"); }, EEXIST},
      {"a folder", [](const std::string& path) { fs::create_directory(path); }, EEXIST},
      {"a link to a file",
       [this](const std::string& path) {
         Write(home_.Path("linked"), "linked bytes");
         fs::create_symlink(home_.Path("linked"), path);
       },
       EEXIST},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each row gets a target name of its own, so what an earlier row placed cannot be in the way.
    const std::string target = home_.Path(std::string("target ") + c.what);
    c.place(target);
    // Looks at the name itself without following a link, so the link counts as something that is
    // there.
    const bool wasThere = fs::exists(fs::symlink_status(target));
    // This check does follow links: for the link row the remembered text is that of the linked
    // file, which the copy must not change either. A folder has no text and is remembered as
    // empty.
    const std::string before = wasThere && fs::is_regular_file(target) ? Read(target) : std::string();
    EXPECT_EQ(CABUtility::CopyFileRaw(source_, target, CABUtility::CopyOnto::kFreeNameOnly), c.result);
    if (wasThere) {
      EXPECT_EQ(fs::is_regular_file(target) ? Read(target) : std::string(), before);
      EXPECT_EQ(fs::is_symlink(target), std::string(c.what) == "a link to a file");
    } else {
      EXPECT_EQ(Read(target), "stock");
    }
  }
  // The source, a target for each case and the linked file.
  ExpectOnlyFiles(2 + std::size(cases));
}

}  // namespace

