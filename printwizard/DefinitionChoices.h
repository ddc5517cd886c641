#pragma once

// The stored definitions of one printout as the printing-choices page offers
// them, free of windows: read from the print store in store order, arranged
// as a tree, and the page's two changes to the store: deleting a saved
// definition and returning a customised one to its defaults.

#include <memory>
#include <string>
#include <vector>

#include "printwizard/DefinitionTree.h"
#include "printwizard/PrintWizardKind.h"

class CABBaseReportDef;

// A stored definition as the page shows it.
struct StoredDefinition {
  std::string name;
  std::string folder;       // empty: top level
  std::string description;
  int previewId = 0;        // METAFILE picture; 0 none
  bool stock = false;       // shipped; may not be deleted
  bool savedCopy = false;   // as its default copy left it
};

class DefinitionChoices {
 public:
  // Reads every stored definition of the printout (none for letters).
  explicit DefinitionChoices(PrintWizardKind kind);

  // A definition object of the printout's class (null for letters); it holds
  // the print store while it lives.
  static std::unique_ptr<CABBaseReportDef> MakeDefinition(PrintWizardKind kind);

  const std::vector<StoredDefinition>& Definitions() const { return definitions_; }
  // The definition at a position; null when the position names none.
  const StoredDefinition* At(int position) const;
  DefinitionTree Tree() const;

  // Deletes the definition at the position together with the address-record
  // template it names, unless another definition names that template too
  // (a saved return label shares its stock template). The later
  // definitions move down one position; both go in one batch of the print
  // store. False when nothing was deleted:
  // the position names none or the store's write failed (the user has been
  // told), and the choices are as they were.
  bool Delete(int position);
  // Returns the definition at the position to its default copy, keeping its
  // name, folder and stock flag, and the first template of its template name
  // to that template's default copy, in one batch of the print store (both
  // or neither). False when the position names none or
  // a write failed (the user has been told); the choices are then as they
  // were.
  bool RestoreDefaults(int position);

 private:
  PrintWizardKind kind_;
  std::vector<StoredDefinition> definitions_;
};
