#pragma once

#include <memory>

#include "entry/settings/StartWizPage.h"

class CABDatabase;
class CGroupListEditor;

// Step 3 of the Options Wizard: the book's groups, added, deleted and
// renamed at once in the file.
class CStartWizPg3 : public CStartWizPage {
 public:
  static constexpr int kId = 1596;
  static constexpr int kList = 1073, kNew = 691, kDelete = 905, kRename = 906;

  CStartWizPg3(wxWizard* parent, CABDatabase* database);
  ~CStartWizPg3() override;

  void OnSetActive() override;

  void OnNew();
  void OnDelete();
  void OnRename();

 private:
  std::unique_ptr<CGroupListEditor> editor_;
  bool firstShow_ = true;
};
