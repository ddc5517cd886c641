#pragma once

// The commands a book's main view routes, each with the rule that enables
// it. A command runs through a handler installed for it; a command without a
// handler is disabled, so that nothing is offered before it can be done.

#include <functional>
#include <map>
#include <optional>

// What the enable rules read of the view.
struct ViewCommandState {
  bool readOnly = false;
  bool selection = false;      // the active list has a selected row
  bool rows = false;           // the active list has rows
  bool browserActive = true;   // the Address Browser list is the active one
  bool cardTracker = false;    // the view shows the Card Tracker
  bool findText = false;       // a find text is remembered
  bool allGroupsShown = true;  // every group is shown
  // Whether the book has an undo to give back or to name; asked only by the
  // rule of Undo, as it looks at the undo books' files.
  std::function<bool()> undoFile = nullptr;
  bool editSelection = false;  // the focused edit control has a selection
  bool severalColumns = false; // more than one column is shown
  bool telephone = false;      // the telephone side of the program is there
};

enum class EnableRule {
  kAlways,
  kWritable,
  kWritableAndTelephone,
  kWritableAndSelection,
  kWritableAndNotAllShown,
  kWritableAndUndo,
  kWritableAndEditSelection,
  kSelection,
  kRows,
  kRowsAndFindText,
  kBrowserActive,
  kCardTracker,
  kCardTrackerAndRows,
  kNotCardTracker,
  kSeveralColumns,
};

class CViewCommands {
 public:
  using Handler = std::function<void()>;

  // The rule of a routed command number; none for a command the view does
  // not route.
  static std::optional<EnableRule> RuleOf(int command);
  static bool Passes(EnableRule rule, const ViewCommandState& state);
  // Every routed command number, in ascending order.
  static const std::map<int, EnableRule>& Table();

  void SetHandler(int command, Handler handler);
  bool HasHandler(int command) const { return handlers_.count(command) != 0; }
  // Routed, handled and passing its rule.
  bool IsEnabled(int command, const ViewCommandState& state) const;
  // Runs the command's handler when it is enabled; false otherwise.
  bool Run(int command, const ViewCommandState& state) const;

 private:
  std::map<int, Handler> handlers_;
};
