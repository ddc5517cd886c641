/*
 * Carries out the book's password, mail, card list and group merging commands. Mail goes through
 * LaunchMail, which prefers the application's hook and otherwise starts the program found on PATH.
 * Names of groups and card lists are compared without regard to letter case, within the width of
 * their fields. When books are merged, group names and a record's memberships are handled
 * separately, since the same name may have a different number in each book.
 */
#include <wx/filefn.h>
#include <wx/utils.h>

#include <cstring>
#include <utility>

#include "core/store/ABAddressDatabase.h"
#include "core/services/ABUtility.h"
#include "core/record/FieldTable.h"
#include "core/record/TextCompare.h"
#include "core/document/KelvorDoc.h"
#include "kordex/Kordex32.h"
#include "kordex/SecretWipe.h"
#include "resources/StringIds.h"

namespace {

constexpr char kMailMissingText[] =
    "Unable to send mail: the program \"xdg-email\" was not found. Install the xdg-utils package, then try "
    "again.";

wxString FindOnPath(const char* program) {
  wxPathList paths;
  paths.AddEnvList("PATH");
  return paths.FindAbsoluteValidPath(program);
}

// Starts the program found on PATH with the arguments as they are (the
// system's bytes); no shell sees them.
CKelvorDoc::MailLaunch StartMailProgram(const std::vector<std::string>& argv) {
  const wxString program = FindOnPath(argv.front().c_str());
  if (program.empty()) return CKelvorDoc::MailLaunch::kMissing;
  const std::string programPath = program.utf8_string();
  std::vector<const char*> args{programPath.c_str()};
  for (size_t n = 1; n < argv.size(); ++n) args.push_back(argv[n].c_str());
  // wxExecute finds the end of the arguments by this null pointer. The array holds bare pointers,
  // so programPath and argv must stay unchanged until the call returns.
  args.push_back(nullptr);
  // An asynchronous start returns the process id at once, so kStarted says only that the program
  // was launched, not that a message was sent.
  return wxExecute(args.data(), wxEXEC_ASYNC) > 0 ? CKelvorDoc::MailLaunch::kStarted : CKelvorDoc::MailLaunch::kFailed;
}

// The names at the head of a group table, up to the first empty one.
int CountLeadingNames(const GroupNameTable& table) {
  int count = 0;
  while (count < kGroupCount && table.names[count][0] != '\0') ++count;
  return count;
}

bool SameName(const char* a, const char* b, size_t width) { return CompareNoCase1252(a, b, width) == 0; }

bool SameGroupName(const char* a, const char* b) { return SameName(a, b, sizeof GroupNameTable::names[0]); }

bool HasGroupNamed(const GroupNameTable& table, const char* name) {
  for (const auto& own : table.names)
    if (own[0] != '\0' && SameGroupName(own, name)) return true;
  return false;
}

}  // namespace

// ---- Password and mail --------------------------------------------------------

void CKelvorDoc::OnPassword() {
  if (!IsAttached()) return;
  // Cancelling the change also returns false, but it is the user's own choice and shows no error.
  if (!db_->ChangePassword() && db_->GetLastResult() != kordex::kCancelled) db_->ShowLastError();
}

bool CKelvorDoc::CanSendMail() { return !FindOnPath(kMailProgram).empty(); }

CKelvorDoc::MailLaunch CKelvorDoc::LaunchMail(const std::vector<std::string>& argv) {
  return Hooks().launchMail ? Hooks().launchMail(argv) : StartMailProgram(argv);
}

// The book's file is closed while the mail program is started, so that it
// finds the file complete, and reopened with the password it was opened with.
void CKelvorDoc::OnSendMail() {
  DocViewLink* view = data_->GetView();
  if (!view || !IsAttached()) {
    theUtility.MessageBoxFailed();
    return;
  }
  if (view->CommitInPlaceEdit() == 0) return;

  const std::string path = GetBookPath();
  // Path and password are taken before the file is closed, because OpenFile needs both afterwards.
  const ScopedSecret password(db_->GetPassword());
  db_->CloseFile();
  const MailLaunch launched = LaunchMail({kMailProgram, "--attach", path});
  // The book is reopened whatever the launch came to, and messages wait until that has been tried.
  const bool reopened = db_->OpenFile(path, password.Text());
  view->RepaintActiveList();

  if (launched == MailLaunch::kMissing)
    theUtility.MessageBoxText(kMailMissingText, wxOK, -1);
  else if (launched == MailLaunch::kFailed || !reopened)
    theUtility.MessageBoxFailed();
}

// ---- Card lists ------------------------------------------------------------------

int CKelvorDoc::FindCardList(const std::string& name, bool claim) {
  if (!IsAttached() || !db_->ReadCardLists()) return -1;
  CardListTable& table = *db_->GetCardListTable();
  constexpr size_t kWidth = sizeof CardListEntry::name;
  if (!claim) {
    for (int n = 0; n < kCardListCount; ++n)
      if (SameName(table.lists[n].name, name.c_str(), kWidth)) return n;
    return -1;
  }
  // A list counts as free while its name is empty or still the default for its own position, so a
  // fresh default table is filled to compare with.
  CardListTable defaults{};
  theUtility.DefaultCardListNames(&defaults);
  for (int n = 0; n < kCardListCount; ++n) {
    char* listName = table.lists[n].name;
    if (listName[0] != '\0' && !SameName(listName, defaults.lists[n].name, kWidth)) continue;
    StoreFieldText(listName, kWidth, name.c_str());
    db_->WriteCardLists();
    // The claimed list is reported by number, not index: taking the third list (n = 2) returns 3.
    return n + 1;
  }
  return -1;
}

// ---- Merging books -----------------------------------------------------------------

void CKelvorDoc::MergeGroupNames(const GroupNameTable& own, const GroupNameTable& other) {
  const int otherCount = CountLeadingNames(other);
  if (!IsAttached() || CountLeadingNames(own) == kGroupCount || otherCount == kGroupCount) return;
  for (int i = 0; i < otherCount; ++i) {
    const char* name = other.names[i];
    if (HasGroupNamed(own, name)) continue;
    // strnlen stops at the field's width, so a name that fills it without a closing zero is not
    // read past its end.
    if (!db_->AddGroup(std::string(name, strnlen(name, sizeof other.names[i])))) {
      theUtility.MessageBoxId(kMsgTooManyGroups, wxOK, kMsgTooManyGroups);
      return;
    }
  }
}

void CKelvorDoc::RemapGroupMembers(CABDatabase& own, CABDatabase& other) {
  const GroupNameTable* ownTable = own.GetGroupTable();
  const GroupNameTable* otherTable = other.GetGroupTable();
  if (!ownTable || !otherTable) return;
  const int ownCount = CountLeadingNames(*ownTable), otherCount = CountLeadingNames(*otherTable);
  if (ownCount == kGroupCount || otherCount == kGroupCount) return;

  // Pairs (other's group, own group) the record belongs to, all found before
  // any bit changes: a bit set for one pair may be another pair's old bit.
  std::vector<std::pair<int, int>> moves;
  // Each own group is paired with the first group of that name in the other table; the break ends
  // the search there, whether or not the record is a member.
  for (int r = 0; r < ownCount; ++r)
    for (int i = 0; i < otherCount; ++i) {
      if (!SameGroupName(ownTable->names[r], otherTable->names[i])) continue;
      if (own.IsGroupMember(i) == 1) moves.emplace_back(i, r);
      break;
    }
  // All old bits are cleared before any new one is set. With own groups Family, Work and the
  // other's Work, Family, a member of both gives the pairs (1,0) and (0,1); moving them one at a
  // time would set bit 0 and then clear it again, losing Family.
  for (const auto& [i, r] : moves) own.SetGroupMember(i, false);
  for (const auto& [i, r] : moves) own.SetGroupMember(r, true);
}
