#pragma once

// The printing-choices page's tree of the stored definitions of one
// printout, without windows. A definition without folder text is a
// top-level item; definitions with the same folder text gather under one
// top-level folder item of that text. An item whose text equals the key of
// a later definition (its folder text, or its name when it has none) takes
// that definition as a child, so a second definition named like a top-level
// one nests under it.

#include <optional>
#include <string>
#include <vector>

// A stored definition as the tree needs it, in store order.
struct DefinitionEntry {
  std::string name;
  std::string folder;  // empty: top level
};

class DefinitionTree {
 public:
  static constexpr int kFolder = -1;

  struct Item {
    std::string text;
    int position = kFolder;  // the definition's position in the store; kFolder for a folder
    std::vector<Item> children;
  };

  explicit DefinitionTree(const std::vector<DefinitionEntry>& definitions);

  const std::vector<Item>& TopLevel() const { return items_; }

  // The definition chosen last, found by its name and its position (as the
  // 16-bit value the last-used record keeps) among the children of the
  // top-level items and the top-level items without children; none when it
  // is gone.
  std::optional<int> FindLastChoice(const std::string& name, int position) const;

  // Takes out the definition at position: the ones after it move down one
  // position, a nested definition takes its place and a folder left empty
  // goes too.
  void Remove(int position);

 private:
  std::vector<Item> items_;
};
