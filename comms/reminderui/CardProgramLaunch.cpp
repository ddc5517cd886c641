/*
 * Turns a card request into files the card program reads and then starts that program. Launch
 * names a single recipient directly, or writes the merge file and puts the merge placeholder in
 * the recipient's place. Both Launch and ShowCalendar end in HandOver, which writes the exchange
 * file before the start.
 */
#include "comms/reminderui/CardProgramLaunch.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "comms/reminders/CardProgramFinder.h"
#include "comms/reminders/CardProgramStart.h"
#include "comms/reminders/RecipientText.h"
#include "core/services/ABUtility.h"
#include "core/services/HelpIds.h"
#include "exchange/io/ExportRun.h"
#include "resources/StringIds.h"

namespace {

// The kinds of card events (the event's choice).
constexpr int kKindEverybody = 0;
constexpr int kKindSelected = 1;
constexpr int kKindGroup = 2;
// More lines than this name several people, who go to the card program
// through the merge file.
constexpr long kMergeAfterLines = 2;
// Files made while it lives are readable and writable by the user only.
class UserOnlyFiles {
 public:
  // The mask 077 takes all group and other permissions from new files: one created with 0666 ends
  // as 0600. It holds for the whole process until the destructor puts the old mask back.
  UserOnlyFiles() : previous_(::umask(077)) {}
  ~UserOnlyFiles() { ::umask(previous_); }
  // A copy would restore the mask a second time, at the end of its own life.
  UserOnlyFiles(const UserOnlyFiles&) = delete;
  UserOnlyFiles& operator=(const UserOnlyFiles&) = delete;

 private:
  mode_t previous_;
};

}  // namespace

std::string CCardProgramLaunch::MergePath() {
  char folder[4096] = {};
  theUtility.GetProgramDir(folder, sizeof folder);
  return std::string(folder) + kMergeFile;
}

bool CCardProgramLaunch::UsesMergeFile(const CardRequest& card) {
  switch (card.kind) {
    case kKindEverybody:
    case kKindGroup:
      return true;
    case kKindSelected:
      // A person takes a name line and a record id line, so two line ends still mean one person,
      // while two people with four go through the merge file.
      return std::count(card.recipients.begin(), card.recipients.end(), '\r') > kMergeAfterLines;
    default:
      return false;
  }
}

bool CCardProgramLaunch::WriteMergeFile(const CardRequest& card) {
  // Deleted before the check for a book, so a request that fails there leaves no earlier addresses
  // behind either.
  std::remove(MergePath().c_str());
  if (!book_.data) return false;
  // Lives until the function returns, so the mask covers the whole export in the return statement.
  UserOnlyFiles userOnly;
  return CExportRun(*book_.data).ExportMailMergeFile(card.recipients, kMergeFile, card.kind == kKindEverybody,
                                                     card.kind);
}

bool CCardProgramLaunch::Launch(const std::string& program, const CardRequest& card) {
  CCardExchangeFile::Card exchange{CRecipientText::FirstLine(card.recipients), std::string(), card.eventText};
  if (UsesMergeFile(card)) {
    // Stops before the exchange file is written, so the program is not started without its
    // addresses.
    if (!WriteMergeFile(card)) return false;
    exchange.recipient = kMergeRecipient;
    exchange.mergePath = MergePath();
  }
  return HandOver(program, CCardExchangeFile::kMakeCard, exchange);
}

bool CCardProgramLaunch::ShowCalendar(const std::string& program) {
  return HandOver(program, CCardExchangeFile::kShowCalendar, {});
}

bool CCardProgramLaunch::HandOver(const std::string& program, CCardExchangeFile::Command command,
                                  const CCardExchangeFile::Card& exchange) {
  const std::string exchangePath = CCardProgramFinder::FolderOf(program) + CCardExchangeFile::kFileName;
  if (!CCardExchangeFile::Write(exchangePath, command, exchange)) return false;
  if (CCardProgramStart::Start({program, kBatchSwitch})) return true;
  theUtility.MessageBoxId(kMsgCardProgramNotStarted, wxOK | wxICON_EXCLAMATION, kHelpCardProgram);
  return false;
}
