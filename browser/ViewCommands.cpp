/*
 * Decides whether a command may run, and runs it. A table shared by all views maps command numbers
 * to rules, while each CViewCommands object holds its own handlers. The caller passes in a
 * ViewCommandState, which Passes checks against the rule; Run repeats that check itself, so a
 * command cannot slip through on an outdated menu state.
 */
#include "browser/ViewCommands.h"

#include <initializer_list>
#include <utility>

#include "core/record/CommandIds.h"
#include "core/record/FieldTable.h"

namespace {

using Rule = EnableRule;

// The list only refers to its numbers, which live as long as the array in BuildTable; a row must
// not be kept beyond it.
struct RuleRow {
  std::initializer_list<int> commands;
  Rule rule;
};

std::map<int, Rule> BuildTable() {
  const RuleRow rows[] = {
      {{kCmdAddAddress, kCmdContextAddAddress, kCmdPaste, kCmdContextPaste, kCmdGroupSetup, kCmdShowGroups,
        kCmdImport, kCmdMergeBooks, kCmdCardTracker, kCmdShowCardList, kCmdVerifyAddresses},
       Rule::kWritable},
      {{kCmdEditAddress, kCmdContextEditAddress, kCmdDeleteAddress, kCmdContextDeleteAddress, kCmdCut,
        kCmdAssignGroups},
       Rule::kWritableAndSelection},
      {{kCmdDial}, Rule::kWritableAndTelephone},
      {{kCmdShowAll}, Rule::kWritableAndNotAllShown},
      {{kCmdUndo}, Rule::kWritableAndUndo},
      {{kCmdClear}, Rule::kWritableAndEditSelection},
      {{kCmdCopy, kCmdContextCopy, kCmdPrint, kCmdPrintPreview}, Rule::kSelection},
      {{kCmdSelectAll, kCmdFind, kCmdSelect, kCmdExport}, Rule::kRows},
      {{kCmdFindNext}, Rule::kRowsAndFindText},
      {{kCmdAddIntoList, kCmdSort1FirstColumn, kCmdSort1Event1, kCmdSort3None, kCmdSort2None}, Rule::kBrowserActive},
      {{kCmdRenameCardList, kCmdClearCardList}, Rule::kCardTracker},
      {{kCmdMarkSelected, kCmdUnmarkSelected}, Rule::kCardTrackerAndRows},
      {{kCmdOptionsWizard}, Rule::kNotCardTracker},
      {{kCmdRemoveColumn}, Rule::kSeveralColumns},
      {{kCmdLeaveCardTracker, kCmdSetupColumns}, Rule::kAlways},
      {{kCmdSearchReplace, kCmdFilePrint, kCmdAddressBrowser, kCmdPreviewStandard, kCmdPreviewPhones,
        kCmdPreviewSecondary, kCmdPreviewEvents, kCmdPreviewOrganization, kCmdPreviewCustom, kCmdAddressPreview,
        kCmdPhoneLog, kCmdEnterCall, kCmdEventReminder},
       Rule::kAlways},
  };
  // emplace keeps the first entry for a number, so the rows above win over the sort ranges and
  // column fields added below. The ranges include both ends and rely on the command numbers
  // between them belonging to sort items. Fields with a negative command have none and are passed
  // over.
  std::map<int, Rule> table;
  for (const RuleRow& row : rows)
    for (int command : row.commands) table.emplace(command, row.rule);
  // The sort-key items.
  for (auto [first, last] :
       {std::pair{kCmdSort1NameOrOrganization, kCmdSort1Zip}, std::pair{kCmdSort2SecondColumn, kCmdSort3Event1}})
    for (int command = first; command <= last; ++command) table.emplace(command, Rule::kBrowserActive);
  // The column-field commands.
  for (const FieldInfo& field : theFieldTable)
    if (field.command >= 0) table.emplace(field.command, Rule::kAlways);
  return table;
}

}  // namespace

const std::map<int, EnableRule>& CViewCommands::Table() {
  // Built on the first call and shared from then on, so the returned reference stays valid.
  static const std::map<int, EnableRule> table = BuildTable();
  return table;
}

std::optional<EnableRule> CViewCommands::RuleOf(int command) {
  auto found = Table().find(command);
  if (found == Table().end()) return std::nullopt;
  return found->second;
}

bool CViewCommands::Passes(EnableRule rule, const ViewCommandState& s) {
  switch (rule) {
    case Rule::kAlways: return true;
    case Rule::kWritable: return !s.readOnly;
    case Rule::kWritableAndTelephone: return !s.readOnly && s.telephone;
    case Rule::kWritableAndSelection: return !s.readOnly && s.selection;
    case Rule::kWritableAndNotAllShown: return !s.readOnly && !s.allGroupsShown;
    // The order matters: a read-only book never causes the file lookup, and an empty function is
    // caught before the call, which would throw.
    case Rule::kWritableAndUndo: return !s.readOnly && s.undoFile && s.undoFile();
    case Rule::kWritableAndEditSelection: return !s.readOnly && s.editSelection;
    case Rule::kSelection: return s.selection;
    case Rule::kRows: return s.rows;
    case Rule::kRowsAndFindText: return s.rows && s.findText;
    case Rule::kBrowserActive: return s.browserActive;
    case Rule::kCardTracker: return s.cardTracker;
    case Rule::kCardTrackerAndRows: return s.cardTracker && s.rows;
    case Rule::kNotCardTracker: return !s.cardTracker;
    case Rule::kSeveralColumns: return s.severalColumns;
  }
  // Reached only by a value outside the enumeration, which counts as disabled.
  return false;
}

// An empty handler removes the entry instead of storing it, so HasHandler turns false and the
// command is disabled.
void CViewCommands::SetHandler(int command, Handler handler) {
  if (handler)
    handlers_[command] = std::move(handler);
  else
    handlers_.erase(command);
}

bool CViewCommands::IsEnabled(int command, const ViewCommandState& state) const {
  std::optional<EnableRule> rule = RuleOf(command);
  return rule && HasHandler(command) && Passes(*rule, state);
}

bool CViewCommands::Run(int command, const ViewCommandState& state) const {
  if (!IsEnabled(command, state)) return false;
  // at() finds its entry because IsEnabled has tested for the handler. The true that follows means
  // the handler ran, not that it succeeded: a dialog cancelled inside it still gives true.
  handlers_.at(command)();
  return true;
}
