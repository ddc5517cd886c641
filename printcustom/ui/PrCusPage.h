#pragma once

#include <wx/panel.h>

#include "printcustom/CustomSheetContext.h"

class CSidePicture;
class wxBoxSizer;
class wxTextCtrl;
struct DefFont;

// The base of every customise page. A page edits part of the sheet's
// definition object:
// - the first time it gets wxEVT_INIT_DIALOG (the sheet sends it when the
//   page is first shown) it loads its values from the definition, unless the
//   sheet has none (position -1: the controls keep their defaults), and marks
//   itself initialised;
// - Store writes its values into the definition only when it was
//   initialised, so a page never shown leaves the definition as loaded;
// - Help (the page's own command, which the sheet's Help button sends to
//   the active page) opens the help of the page's template;
// - a page with a side picture shows it in the frame at its left while the
//   page is shown.
// The page's controls go into Body(), right of the side picture.
class CPrCusPage : public wxPanel {
 public:
  // pictureId: the side picture's resource (0: the page has none);
  // stretchPicture: the whole picture stretched into the frame instead of
  // its top-left part.
  CPrCusPage(wxWindow* parent, CustomSheetContext& context, int templateId, int pictureId,
             bool stretchPicture = false);

  int GetTemplateId() const { return GetId(); }
  bool IsInitialised() const { return initialised_; }
  // Loads the page once (what wxEVT_INIT_DIALOG does).
  void InitialiseOnce();
  // Writes the page's values into the definition when it was initialised.
  void Store();
  // Opens the help of the page's template.
  void ShowHelp();
  // The sheet tells the page when it is shown and hidden: the side picture
  // is loaded while it is shown and freed when it is hidden.
  void SetShown(bool shown);
  CSidePicture* SidePicture() const { return picture_; }

  // The text of a font's label.
  static wxString FontLabel(const DefFont& font);

 protected:
  // Copies the definition's values into the page's members and controls.
  virtual void LoadFromDefinition() = 0;
  // Takes the control values and writes them into the definition.
  virtual void StoreToDefinition() = 0;

  CustomSheetContext& Context() const { return context_; }
  CABBaseReportDef& Definition() const { return *context_.definition; }
  wxBoxSizer* Body() const { return body_; }

  // Runs the font chooser on a font, starting from it; true when the user
  // confirmed and the font changed. Without a default printer nothing
  // happens.
  bool ChooseFont(DefFont& font);
  // Shows the font in the label control of that id.
  void ShowFontLabel(int labelId, const DefFont& font);

  // Reads a number (or a whole number) from an edit into value; when the
  // text holds none the framework's message is shown and value keeps what it
  // had.
  bool TakeNumber(wxTextCtrl* edit, double& value);
  bool TakeInteger(wxTextCtrl* edit, int& value);

 private:
  void OnInitDialog(wxInitDialogEvent& event);

  CustomSheetContext& context_;
  int pictureId_;
  CSidePicture* picture_ = nullptr;
  wxBoxSizer* body_ = nullptr;
  bool initialised_ = false;
};
