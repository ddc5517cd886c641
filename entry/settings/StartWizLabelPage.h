#pragma once

#include <string>
#include <vector>

#include "entry/settings/StartWizPage.h"

// Steps 1 and 2 of the Options Wizard: labelled edits of custom labels (at
// most 19 characters each), read back trimmed when the page is left.
class CStartWizLabelPage : public CStartWizPage {
 public:
  struct Edit {
    int id;
    const char* caption;
  };

  void SetLabels(const std::vector<std::string>& labels);
  const std::vector<std::string>& GetLabels() const { return labels_; }

  bool TransferDataFromWindow() override;

 protected:
  CStartWizLabelPage(wxWizard* parent, int templateId, int step, const wxString& question, int helpContext,
                     const std::vector<Edit>& edits);

 private:
  std::vector<Edit> edits_;
  std::vector<std::string> labels_;
};

// Step 1: the three custom fields.
class CStartWizPg1 : public CStartWizLabelPage {
 public:
  static constexpr int kId = 1597;
  explicit CStartWizPg1(wxWizard* parent);
};

// Step 2: the two custom telephone numbers.
class CStartWizPg2 : public CStartWizLabelPage {
 public:
  static constexpr int kId = 1598;
  explicit CStartWizPg2(wxWizard* parent);
};
