/*
 * Arranges definitions into top-level items and their children, finds the last-used one again and
 * takes deleted ones out. Items carry store positions, so Remove must also renumber what remains
 * to keep the tree in step with the store.
 */
#include "printwizard/DefinitionTree.h"

#include <algorithm>
#include <cstdint>

namespace {

using Item = DefinitionTree::Item;

bool Matches(const Item& item, const std::string& name, int position) {
  // The cast matches the 16-bit form of the saved position: 40000 is kept as -25536. The name must
  // agree as well.
  return item.position != DefinitionTree::kFolder && item.text == name &&
         static_cast<int16_t>(item.position) == position;
}

// Removes the item of position from items (at any depth); true when found.
bool RemoveFrom(std::vector<Item>& items, int position) {
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->position == position) {
      // The children are moved out first, because erasing the item would destroy them. They then
      // take its place in the same order.
      std::vector<Item> nested = std::move(it->children);
      it = items.erase(it);
      items.insert(it, std::make_move_iterator(nested.begin()), std::make_move_iterator(nested.end()));
      return true;
    }
    if (RemoveFrom(it->children, position)) {
      // Only a folder disappears when its last child goes; a definition stays as an item without
      // children.
      if (it->position == DefinitionTree::kFolder && it->children.empty()) items.erase(it);
      return true;
    }
  }
  return false;
}

void MoveDownAfter(std::vector<Item>& items, int position) {
  for (Item& item : items) {
    // After position 2 is removed, 3 becomes 2 and 4 becomes 3. Folders hold -1 and so are never
    // changed.
    if (item.position > position) --item.position;
    MoveDownAfter(item.children, position);
  }
}

}  // namespace

DefinitionTree::DefinitionTree(const std::vector<DefinitionEntry>& definitions) {
  for (size_t position = 0; position < definitions.size(); ++position) {
    const DefinitionEntry& d = definitions[position];
    Item item{d.name, static_cast<int>(position), {}};
    const std::string& key = d.folder.empty() ? d.name : d.folder;
    // Only top-level items are searched, and the first match wins, be it a folder or a definition.
    auto parent = std::find_if(items_.begin(), items_.end(), [&](const Item& top) { return top.text == key; });
    if (parent != items_.end())
      parent->children.push_back(std::move(item));
    else if (d.folder.empty())
      items_.push_back(std::move(item));
    else
      items_.push_back(Item{d.folder, kFolder, {std::move(item)}});
  }
}

std::optional<int> DefinitionTree::FindLastChoice(const std::string& name, int position) const {
  for (const Item& top : items_) {
    if (top.children.empty()) {
      if (Matches(top, name, position)) return top.position;
      continue;
    }
    for (const Item& child : top.children)
      if (Matches(child, name, position)) return child.position;
  }
  return std::nullopt;
}

void DefinitionTree::Remove(int position) {
  // Without the first test, kFolder would match the first folder and remove it. A position not in
  // the tree leaves the numbering alone.
  if (position == kFolder || !RemoveFrom(items_, position)) return;
  MoveDownAfter(items_, position);
}
