#pragma once

// The saved address-record templates as a whole: finding one by name,
// choosing a name no template has, and deleting a saved definition together
// with its template when no other definition names that template (stock
// definitions share their templates, so deleting by name alone would take a
// template from under them).

#include <string>

class CABBaseReportDef;

class CABTemplateCatalog {
 public:
  // Names a new template gets: this text, then it followed by a blank and
  // 1 to kNumberedNames - 1.
  static constexpr char kDefaultName[] = "Address Record Template";
  static constexpr int kNumberedNames = 40;

  // Position of the first saved template with exactly that name (letter
  // case counts); -1 when none.
  static int FindTemplate(const std::string& name);
  // The first of the default names no saved template has; empty when all
  // are taken.
  static std::string FreeDefaultName();
  // Whether a saved definition of any kind, other than the one under
  // `exceptKey`, names the template.
  static bool IsNamedByDefinition(const std::string& templateName, const std::string& exceptKey);
  // Deletes the definition at the position and, when no other definition
  // names it, the template it names, in one batch of the print store. False,
  // with both kept, when the position names no definition or a delete failed.
  static bool DeleteSavedDefinition(CABBaseReportDef& definition, int position);
};
