#pragma once

#include <functional>
#include <string>

class CABDatabase;
class wxKeyEvent;
class wxListBox;
class wxWindow;

// Adds, renames and deletes a book's named groups on a list box of their
// names, at once in the file: New Group asks for a name, a name equal to a
// listed one (letter case ignored) is refused with message 21 and that one
// selected, a full table gives message 14, a delete asks first. Group Setup
// and the Options Wizard's group step both edit their list through it.
class CGroupListEditor {
 public:
  struct Setup {
    int deleteId;          // the Delete and Rename buttons, enabled while
    int renameId;          // groups are listed
    int emptyDefaultId;    // the button that becomes the default when the
                           // last group goes
    int deleteQuestionHelp;
    // Told the slot of each group deleted.
    std::function<void(int slot)> deleted;
  };

  // owner holds the list and the buttons; a missing database refuses every
  // change with "Unable to complete operation.".
  CGroupListEditor(wxWindow& owner, wxListBox& list, CABDatabase* db, Setup setup);

  // Lists the book's groups (no selection made).
  void Fill();
  void OnNew();
  void OnRename();
  void OnDelete();
  // Insert adds, Delete deletes; other keys go on.
  void OnListKey(wxKeyEvent& event);

 private:
  // The listed item whose name equals name without regard to case; -1 none.
  int FindListed(const std::string& name) const;
  bool RefuseDuplicate(const std::string& name);
  // The selected group's name; empty, after "Unable to complete operation.",
  // when nothing is selected.
  std::string SelectedName() const;
  int SlotOf(const std::string& name) const;
  void EnableButtons();

  wxWindow& owner_;
  wxListBox& list_;
  CABDatabase* db_;
  Setup setup_;
};
