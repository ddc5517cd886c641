#include "browser/ViewCommands.h"

#include <initializer_list>
#include <utility>

namespace {

using Rule = EnableRule;

struct RuleRow {
  std::initializer_list<int> commands;
  Rule rule;
};

std::map<int, Rule> BuildTable() {
  const RuleRow rows[] = {
      {{32775, 32892, 57637, 32896, 32778, 32781, 32792, 32771, 32943, 32936, 32865}, Rule::kWritable},
      {{32776, 32893, 32777, 32894, 57635, 32828}, Rule::kWritableAndSelection},
      {{32840}, Rule::kWritableAndNotAllShown},
      {{57643}, Rule::kWritableAndUndo},
      {{57632}, Rule::kWritableAndEditSelection},
      {{57634, 32895, 32910, 57609}, Rule::kSelection},
      {{57642, 57636, 32797, 32772}, Rule::kRows},
      {{32773}, Rule::kRowsAndFindText},
      {{32991, 32829, 32830, 33073, 33074}, Rule::kBrowserActive},
      {{32889, 32890}, Rule::kCardTracker},
      {{32887, 32888}, Rule::kCardTrackerAndRows},
      {{32901}, Rule::kNotCardTracker},
      {{33101}, Rule::kSeveralColumns},
      {{33093, 57607, 32886, 32861, 32862, 32863, 32864, 32926, 32927, 32891, 32899, 32850, 32930}, Rule::kAlways},
  };
  std::map<int, Rule> table;
  for (const RuleRow& row : rows)
    for (int command : row.commands) table.emplace(command, row.rule);
  // The sort-key items.
  for (auto [first, last] : {std::pair{32782, 32787}, std::pair{32972, 32988}})
    for (int command = first; command <= last; ++command) table.emplace(command, Rule::kBrowserActive);
  return table;
}

}  // namespace

const std::map<int, EnableRule>& CViewCommands::Table() {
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
    case Rule::kWritableAndSelection: return !s.readOnly && s.selection;
    case Rule::kWritableAndNotAllShown: return !s.readOnly && !s.allGroupsShown;
    case Rule::kWritableAndUndo: return !s.readOnly && s.undoFile;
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
  return false;
}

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
  handlers_.at(command)();
  return true;
}
