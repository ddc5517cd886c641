#pragma once

// Save and Save As of the customise sheet over the print store, free of
// windows. The sheet stores its pages into the definition object first;
// the saver then writes the object:
// - Save over the stored definition at the sheet's position, and marks the
//   wizard's chosen definition as customised (its saved-copy flag cleared),
//   so that the printing-choices page offers Defaults for it;
// - Save As as a new definition of the kind under the user's name and
//   description, in the saved folder, deletable (stock flag 0), with a
//   default copy of the state saved now; for the kinds whose printouts use an
//   address-record template, that template is first copied under the new
//   record's key and the new definition names the copy.
// Save and Save As are each one batch of the print store: a kill or a failed
// step leaves everything written or nothing, so that no half-made definition
// (a copy still flagged stock, one naming a template that does not exist)
// is left behind.

#include <functional>
#include <string>

#include "printcustom/CustomPrintKind.h"

class CABBaseReportDef;

// Copies the address-record template named currentName as a new template
// named newName; the copy's position, or -1 when it could not be stored
// (the template store is full).
using TemplateCopy = std::function<int(const std::string& currentName, const std::string& newName)>;

class CustomDefinitionSaver {
 public:
  CustomDefinitionSaver(CustomPrintKind kind, CABBaseReportDef& definition);

  // The name Save As offers: "My " in front of the chosen definition's name,
  // unless it begins with "My " already (letter case counts).
  static std::string SaveAsName(const std::string& chosenName);

  // Writes the definition at the position, then clears the saved-copy flag
  // of the stored definition at the wizard's position. False when the
  // position names no definition or a write failed (nothing is written
  // when the definition's own write fails).
  bool Save(int position, int wizardPosition);

  // Writes the definition as a new one; its position, or -1 when nothing
  // was written: the kind holds its maximum of saved definitions or the
  // template store is full (message "The maximum number (100) of Layouts
  // ..."), or a write failed. On -1 the definition object is as it was.
  int SaveAs(const std::string& name, const std::string& description, const TemplateCopy& copyTemplate);

 private:
  // The fields Save As changes, to give them back when it fails.
  struct Kept {
    std::string name, description, groupText, templateName, defaultKey;
    int previewId = 0;
    int stock = 0;
    int savedCopy = 0;
  };
  Kept Keep() const;
  void GiveBack(const Kept& kept);
  // The writes of Save and Save As inside their batch.
  bool WriteSaved(int position, int wizardPosition);
  int WriteNew(const std::string& name, const std::string& description, const TemplateCopy& copyTemplate);
  static void ShowLayoutsFull();

  CustomPrintKind kind_;
  CABBaseReportDef& definition_;
};
