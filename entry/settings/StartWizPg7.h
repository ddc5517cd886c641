#pragma once

#include <array>
#include <string>

#include "entry/settings/StartWizPage.h"

struct CardListTable;

// Step 7 of the Options Wizard: the names of the ten card lists, each chosen
// from its default name and thirty occasions. A name the user gave a list
// elsewhere stays offered and chosen unless an item is that name. Next
// refuses two lists of the same name (letter case ignored, either
// apostrophe: CardListName).
class CStartWizPg7 : public CStartWizPage {
 public:
  static constexpr int kId = 547;
  static constexpr int kFirstList = 1000;
  static constexpr size_t kLists = 10;

  explicit CStartWizPg7(wxWizard* parent);

  // Chooses the names of the book's lists (Windows-1252).
  void SetNames(const CardListTable& table);
  // The chosen names, trimmed (Windows-1252).
  const std::array<std::string, kLists>& GetNames() const { return names_; }

  bool TransferDataFromWindow() override;
  int OnWizardNext() override;

 private:
  std::array<std::string, kLists> names_;
};
