/*
 * Checks how a transfer book's path travels as a clipboard block, which paths paste accepts as
 * this program's own, and when the clean-up deletes the book. Data objects are asked for their
 * blocks directly and the blocks are read back to paths, so the copying and pasting sides meet in
 * memory. The paste tests work on a book that is created and closed before each of them. The
 * clean-up is given a function that tells what the clipboard names: a path, an empty string, or no
 * value when it cannot be read.
 */
#include <gtest/gtest.h>
#include <wx/dataobj.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/store/ABClipboardDatabase.h"
#include "core/ui/ABClipboardFormat.h"
#include "core/ui/ClipboardTransferCleanUp.h"
#include "tests/support/ScriptedPasswordPrompt.h"
#include "tests/support/TempHome.h"

// These tests check what goes to and comes from the clipboard without the
// display's real clipboard: test programs running side by side on one
// virtual display would take it from each other and wait on each other.

namespace {

// The block a data object hands to the clipboard in the given format.
std::vector<char> BlockOf(const wxDataObject& data, const wxDataFormat& format) {
  std::vector<char> block(data.GetDataSize(format));
  if (!block.empty()) {
    EXPECT_TRUE(data.GetDataHere(format, block.data()));
  }
  return block;
}

// A zero-filled block of size bytes (at least the text's) starting with text.
std::vector<char> Block(const std::string& text, size_t size = CABClipboardFormat::kBlockSize) {
  // A text as long as the block or longer leaves no zero after it, which is how the tests make
  // unterminated blocks: 261 letters at the default size fill it completely.
  std::vector<char> block(std::max(size, text.size()), '\0');
  text.copy(block.data(), text.size());
  return block;
}

// The path in a block, or "(refused)".
std::string PathIn(const std::vector<char>& block) {
  std::string path;
  // A refusal becomes a text of its own, so a table can expect it in the same column as a path.
  return CABClipboardFormat::PathFromBlock(block.data(), block.size(), path) ? path : "(refused)";
}

TEST(ClipboardFormatTest, ThePathTravelsInAZeroFilledBlockOf261Bytes) {
  EXPECT_EQ(CABClipboardFormat::Format().GetId(), "TV_ABCLIPBOARD");
  std::unique_ptr<wxDataObject> offer(CABClipboardFormat::NewOffer("/data/kelvor.CLP", nullptr));
  ASSERT_TRUE(offer);
  ASSERT_TRUE(offer->IsSupported(CABClipboardFormat::Format()));
  const std::vector<char> block = BlockOf(*offer, CABClipboardFormat::Format());
  // The path takes 16 bytes, so the comparison also requires the other 245 to be zero.
  EXPECT_EQ(block, Block("/data/kelvor.CLP"));
  EXPECT_EQ(PathIn(block), "/data/kelvor.CLP");

  // With the copied addresses as text beside it.
  offer.reset(CABClipboardFormat::NewOffer("/data/kelvor.CLP", new wxTextDataObject("Avery\r\n")));
  ASSERT_TRUE(offer);
  EXPECT_EQ(PathIn(BlockOf(*offer, CABClipboardFormat::Format())), "/data/kelvor.CLP");
  ASSERT_TRUE(offer->IsSupported(wxDF_UNICODETEXT));
  wxTextDataObject text;
  const std::vector<char> textBlock = BlockOf(*offer, wxDF_UNICODETEXT);
  // The text is decoded by a second data object, which spares the test from knowing how wxWidgets
  // encodes it in the block.
  ASSERT_TRUE(text.SetData(wxDF_UNICODETEXT, textBlock.size(), textBlock.data()));
  EXPECT_EQ(text.GetText(), "Avery\r\n");

  // A path that does not fit is not offered at all.
  EXPECT_EQ(CABClipboardFormat::NewOffer(std::string(261, 'a'), new wxTextDataObject("x")), nullptr);
  EXPECT_EQ(CABClipboardFormat::NewOffer("", nullptr), nullptr);
  // The longest path that fits: 260 bytes and the terminator fill the 261 exactly.
  offer.reset(CABClipboardFormat::NewOffer(std::string(260, 'a'), nullptr));
  EXPECT_TRUE(offer);
  // Without an open clipboard nothing is put.
  EXPECT_FALSE(CABClipboardFormat::Put("/data/kelvor.CLP"));
}

TEST(ClipboardFormatTest, OnlyATerminatedPathOfAtMost260BytesIsTaken) {
  const std::string own = "/data/kelvor.CLP";
  std::vector<char> cut = Block(own);
  cut.resize(own.size());  // no terminator
  std::vector<char> trailing = Block(own, 400);
  // Starts one past the terminator, at index 17 for this 16-byte path, so the zero at index 16
  // still ends it.
  std::fill(trailing.begin() + static_cast<std::ptrdiff_t>(own.size()) + 1, trailing.end(), 'x');
  struct Case {
    const char* what;
    std::vector<char> block;
    // Null means a path of 260 letters a, which the loop below builds.
    const char* path;
  };
  const Case cases[] = {
      {"a path", Block(own), "/data/kelvor.CLP"},
      {"text after the terminator", trailing, "/data/kelvor.CLP"},
      {"260 bytes", Block(std::string(260, 'a')), nullptr},
      {"unterminated", std::vector<char>(261, 'a'), "(refused)"},
      {"261 bytes in a larger block", Block(std::string(261, 'a'), 300), "(refused)"},
      {"cut before its terminator", cut, "(refused)"},
      {"empty", Block(""), "(refused)"},
      {"no data", {}, "(refused)"},
  };
  for (const Case& c : cases) EXPECT_EQ(PathIn(c.block), c.path ? c.path : std::string(260, 'a')) << c.what;
  std::string path;
  // A null block is refused even when the size given with it would be right.
  EXPECT_FALSE(CABClipboardFormat::PathFromBlock(nullptr, 261, path));
}

// A transfer book in a fresh data folder.
class ClipboardTransferTest : public ::testing::Test {
 protected:
  // The book is closed again at the end, so the tests find a finished file on disk that they can
  // copy, link to or replace.
  void SetUp() override {
    ASSERT_TRUE(transfer_.BeginSession());
    ASSERT_TRUE(transfer_.OpenOrCreate());
    ASSERT_TRUE(transfer_.CloseFile());
  }

  TempHome home_;
  CABClipboardDatabase transfer_;
};

TEST_F(ClipboardTransferTest, PasteTakesOnlyThisProgramsTransferBook) {
  const std::string own = transfer_.GetWorkPath();
  // What copy offers names the transfer book for paste.
  std::unique_ptr<wxDataObject> offer(CABClipboardFormat::NewOffer(own, nullptr));
  EXPECT_TRUE(transfer_.IsOwnTransferBook(PathIn(BlockOf(*offer, CABClipboardFormat::Format()))));

  std::filesystem::create_directories(home_.Path("elsewhere"));
  const std::string copy = home_.Path("elsewhere/kelvor.CLP");
  // Both copies hold the same bytes as the accepted book, so it is their path and not their
  // content that gets them refused.
  std::filesystem::copy_file(own, copy);
  const std::string book = home_.Path("Home.AB2");
  std::filesystem::copy_file(own, book);
  const std::string link = home_.Path("link.CLP");
  // The link leads to the very book that is accepted by its own path, yet is refused.
  std::filesystem::create_symlink(own, link);
  struct Case {
    const char* what;
    std::string path;
  };
  const Case cases[] = {
      {"a missing file", home_.Path("missing/kelvor.CLP")},
      {"a folder", home_.Path("elsewhere")},
      {"a link to the transfer book", link},
      {"another transfer book", copy},
      {"an address book", book},
      {"a relative path", "kelvor.CLP"},
  };
  for (const Case& c : cases) EXPECT_FALSE(transfer_.IsOwnTransferBook(c.path)) << c.what;

  // The path accepted above is refused by an object that has not begun a session.
  CABClipboardDatabase noSession;
  EXPECT_FALSE(noSession.IsOwnTransferBook(own));
}

TEST_F(ClipboardTransferTest, PasteRefusesATransferBookThatIsNoPlainBook) {
  const std::string own = transfer_.GetWorkPath();
  std::filesystem::remove(own);
  // The path stays the right one; only the content is wrong, so the path alone is not enough to be
  // accepted.
  std::ofstream(own) << "not a book";
  EXPECT_FALSE(transfer_.IsOwnTransferBook(own));

  // A book with a password: opening it would ask for the password.
  std::filesystem::remove(own);
  {
    CABClipboardDatabase writer;
    ASSERT_TRUE(writer.BeginSession());
    ASSERT_TRUE(writer.OpenOrCreate());
    // Has to be alive while the password is changed, as it supplies the answer to that request.
    ScriptedPasswordPrompt prompt;
    prompt.answers = {"secret"};
    ASSERT_TRUE(writer.ChangePassword());
    writer.CloseFile();
  }
  EXPECT_FALSE(transfer_.IsOwnTransferBook(own));
}

}  // namespace

namespace {

// Puts a short text file at the transfer path. The clean-up tests look only at whether that file
// still exists, so it need not be a real book.
class TransferCleanUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CABClipboardDatabase book;
    path_ = book.GetTransferPath();
    ASSERT_FALSE(path_.empty());
    std::ofstream(path_) << "book";
  }

  bool Exists() const { return std::filesystem::exists(path_); }

  TempHome home_;
  std::string path_;
};

TEST_F(TransferCleanUpTest, TheBookStaysWhileTheClipboardNamesIt) {
  // False means that nothing was deleted.
  EXPECT_FALSE(ClipboardTransferCleanUp::Run([this] { return std::optional<std::string>(path_); }));
  EXPECT_TRUE(Exists());
}

TEST_F(TransferCleanUpTest, TheBookIsDeletedOnceTheClipboardNamesSomethingElse) {
  // An empty string is a clipboard that was read but names no path. The second path begins with
  // the book's own, so a comparison of beginnings alone would wrongly keep the book.
  const std::optional<std::string> other[] = {std::string(), path_ + ".old", std::string("/tmp/kelvor.CLP")};
  for (const auto& named : other) {
    // Written anew for each case, since the run before has deleted it.
    std::ofstream(path_) << "book";
    EXPECT_TRUE(ClipboardTransferCleanUp::Run([&named] { return named; })) << *named;
    EXPECT_FALSE(Exists()) << *named;
  }
}

TEST_F(TransferCleanUpTest, AClipboardThatCannotBeReadKeepsTheBook) {
  // No value differs from the empty string above: what the clipboard names is unknown, so the book
  // must stay.
  EXPECT_FALSE(ClipboardTransferCleanUp::Run([] { return std::optional<std::string>(); }));
  EXPECT_TRUE(Exists());
}

}  // namespace
