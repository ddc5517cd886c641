// The printing-choices tree over a list of stored definitions: top-level
// stock definitions, the folder of saved ones, the last choice found again
// and definitions taken out.

#include <gtest/gtest.h>

#include <cstdint>

#include "printwizard/DefinitionTree.h"
#include "tests/printwizard/SavedReportsFolder.h"

namespace {

using Item = DefinitionTree::Item;

// The tree as text: "name@position" per definition, "[folder]" with its
// children in braces.
std::string Shape(const std::vector<Item>& items) {
  std::string out;
  for (const Item& item : items) {
    if (!out.empty()) out += " ";
    out += item.position == DefinitionTree::kFolder ? "[" + item.text + "]" : item.text + "@" + std::to_string(item.position);
    if (!item.children.empty()) out += "{" + Shape(item.children) + "}";
  }
  return out;
}

const std::vector<DefinitionEntry> kThreeStockTwoSaved = {
    {"Phone List", ""}, {"Address List", ""}, {"Full Page", ""}, {"My List", kSaved}, {"Club", kSaved}};

TEST(DefinitionTree, StockDefinitionsAreTopLevelAndSavedOnesGatherInTheirFolder) {
  const DefinitionTree tree(kThreeStockTwoSaved);
  EXPECT_EQ(Shape(tree.TopLevel()),
            "Phone List@0 Address List@1 Full Page@2 [Open Your Saved Reports]{My List@3 Club@4}");
}

TEST(DefinitionTree, ADefinitionNamedLikeATopLevelOneNestsUnderIt) {
  const DefinitionTree tree({{"Phone List", ""}, {"Phone List", ""}, {"Cards", ""}});
  EXPECT_EQ(Shape(tree.TopLevel()), "Phone List@0{Phone List@1} Cards@2");
}

TEST(DefinitionTree, TheLastChoiceIsFoundByNameAndPosition) {
  const DefinitionTree tree(kThreeStockTwoSaved);
  const struct {
    const char* name;
    int position;
    std::optional<int> found;
  } cases[] = {
      {"Address List", 1, 1},
      {"Club", 4, 4},                 // inside the folder
      {"Club", 3, std::nullopt},      // the name at another position
      {"Gone", 2, std::nullopt},      // deleted since
      {kSaved, -1, std::nullopt},     // a folder is no choice
  };
  for (const auto& c : cases)
    EXPECT_EQ(tree.FindLastChoice(c.name, c.position), c.found) << c.name << " " << c.position;
}

TEST(DefinitionTree, TakingOutADefinitionMovesTheLaterOnesDownAndDropsAnEmptyFolder) {
  const struct {
    std::vector<DefinitionEntry> definitions;
    std::vector<int> removed;
    const char* shape;
  } cases[] = {
      {{{"A", ""}, {"B", kSaved}, {"C", kSaved}, {"D", kSaved}}, {1}, "A@0 [Open Your Saved Reports]{C@1 D@2}"},
      {{{"A", ""}, {"B", kSaved}, {"C", ""}}, {1}, "A@0 C@1"},
      {{{"A", ""}, {"B", kSaved}, {"C", kSaved}}, {2, 1}, "A@0"},
      // A nested definition takes the place of the one it was nested under.
      {{{"A", ""}, {"A", ""}, {"B", ""}}, {0}, "A@0 B@1"},
      // A folder is not a definition.
      {{{"A", ""}, {"B", kSaved}}, {DefinitionTree::kFolder}, "A@0 [Open Your Saved Reports]{B@1}"},
  };
  for (const auto& c : cases) {
    DefinitionTree tree(c.definitions);
    for (int position : c.removed) tree.Remove(position);
    EXPECT_EQ(Shape(tree.TopLevel()), c.shape);
  }
}

}  // namespace
