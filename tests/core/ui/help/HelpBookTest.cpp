/*
 * Checks the shipped help book against the program's help tables and against itself. The fixture
 * finds the book the way the program does, parses it with wxHtmlHelpData and keeps the page names
 * of its contents and index as sets. The book tests compare those sets with the help topics, the
 * .htm files in the book's folder and the links inside them. The HelpIds tests need no book and
 * only check how context numbers map to pages.
 */
#include <gtest/gtest.h>
#include <wx/html/helpdata.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "core/services/HelpIds.h"
#include "core/ui/startup/DlgTipOfDay.h"
#include "core/ui/startup/DlgWelcome.h"
#include "core/ui/help/HtmlHelpLayer.h"
#include "exchange/DlgNewBookFile.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> PagesOf(const wxHtmlHelpDataItems& items) {
  std::set<std::string> pages;
  for (size_t i = 0; i < items.size(); ++i) pages.insert(items[i].page.utf8_string());
  return pages;
}

// Gives the whole file as one string, or an empty one when it cannot be opened.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// The help book the program finds, read as the help window reads it.
class HelpBook : public testing::Test {
 protected:
  void SetUp() override {
    const std::string book = CHtmlHelpLayer::FindBook();
    // A fatal failure in SetUp keeps the test body from running, so no test works on a book that
    // was not loaded.
    ASSERT_FALSE(book.empty()) << "no help book found";
    folder_ = fs::path(book).parent_path();
    ASSERT_TRUE(data_.AddBook(wxString::FromUTF8(book)));
    contents_ = PagesOf(data_.GetContentsArray());
    index_ = PagesOf(data_.GetIndexArray());
  }

  fs::path folder_;
  wxHtmlHelpData data_;
  std::set<std::string> contents_;
  std::set<std::string> index_;
};

TEST_F(HelpBook, EveryHelpContextHasAPageInTheContentsAndTheIndex) {
  for (const HelpTopic& topic : kHelpTopics) {
    const std::string page(topic.page);
    SCOPED_TRACE(page + " for context " + std::to_string(topic.context));
    EXPECT_TRUE(fs::is_regular_file(folder_ / page));
    EXPECT_TRUE(contents_.count(page));
    EXPECT_TRUE(index_.count(page));
  }
  // The contents page is the fallback for contexts without a row, so it is checked apart from the
  // topics.
  EXPECT_TRUE(contents_.count(std::string(kHelpContentsPage)));
}

// No page of the book is out of reach, and no link or entry leads nowhere.
TEST_F(HelpBook, EveryPageIsListedAndEveryLinkFindsItsPage) {
  std::set<std::string> files;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_))
    if (entry.path().extension() == ".htm") files.insert(entry.path().filename().string());
  // Comparing whole sets works both ways: a file missing from the contents fails, and so does a
  // contents entry without a file. The index below is checked one way only, so a page may be left
  // out of it.
  EXPECT_EQ(contents_, files);
  for (const std::string& page : index_) EXPECT_TRUE(files.count(page)) << page;

  // The group stops at a quote or '#': "a.htm#top" gives "a.htm", while "#top" alone does not
  // match.
  const std::regex link("href=\"([^\"#]+)");
  for (const std::string& page : files) {
    const std::string text = ReadFile(folder_ / page);
    for (std::sregex_iterator at(text.begin(), text.end(), link), end; at != end; ++at)
      EXPECT_TRUE(files.count((*at)[1])) << page << " links to " << (*at)[1];
  }
}

TEST(HelpIds, ContextsWithoutAPageOpenTheContents) {
  // The contexts are no context at all, zero, a bare dialog base and a command that has no help
  // page.
  for (int context : {kHelpNoContext, 0, kHelpDialogBase, kHelpCommandBase + kCmdFileNew})
    EXPECT_EQ(HelpPageOf(context), kHelpContentsPage) << context;
}

// F1 finds a dialog's page by its window id, the Help menu by the command.
TEST(HelpIds, WindowsAndHelpCommandsFindTheirOwnRows) {
  const struct {
    int context;
    HelpContext row;
  } cases[] = {
      {kHelpDialogBase + CDlgWelcome::kId, kHelpWelcome},
      {kHelpDialogBase + CDlgTipOfDay::kId, kHelpTipOfDay},
      {kHelpDialogBase + CDlgNewBookFile::kIdDialog, kHelpNewBook},
      {kHelpCommandBase + kCmdHowDial, kHelpHowDial},
      {kHelpCommandBase + kCmdTechnicalSupport, kHelpTechnicalSupport},
  };
  for (const auto& c : cases) EXPECT_EQ(c.context, c.row);
  // The contents page is the answer for an unknown context, so any other page proves the command
  // has a row.
  for (int command : {kCmdTechnicalSupport, kCmdOfficeCompatible, kCmdHowAddAddress, kCmdHowEditAddress,
                      kCmdHowFindAddress, kCmdHowUseGroups, kCmdHowPrintAddresses, kCmdHowPrintLabels, kCmdHowDial,
                      kCmdHowCallLog, kCmdHowTrackCards, kCmdHowEventReminder, kCmdHowImportExport, kCmdHowBackUp,
                      kCmdHowSearchReplace, kCmdHowSetupColumns})
    EXPECT_NE(HelpPageOf(kHelpCommandBase + command), kHelpContentsPage) << command;
}
