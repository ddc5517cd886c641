#pragma once

#include <wx/panel.h>

class CPrWizSht;
class CSidePicture;

// A page of the print wizard. Its window id is its template id, which also
// names its help.
class CPrWizPage : public wxPanel {
 public:
  CPrWizPage(CPrWizSht* sheet, int templateId);

  CPrWizSht& Sheet() const { return *sheet_; }

  // Called each time the page is shown; sets the sheet's buttons.
  virtual void OnSetActive() = 0;
  // Keeps the page's choices in the sheet's state when the wizard prints.
  virtual void Store() {}
  // Takes the page's values as the user goes on with Next or presses the
  // page's PRINT button; a page that cannot take them tells the user why
  // and answers false, and the user stays on it.
  virtual bool TakeValues() { return true; }
  // Finish pressed on this page; false leaves it to the sheet, which keeps
  // the choices and prints.
  virtual bool OnWizardFinish() { return false; }
  // Readies the page, made for another printout, to be measured for the
  // sheet's printout: fills again whatever of it takes room by the
  // printout, so that the sheet measures one page for every chain it comes
  // in. False (the default) when the page must be made anew.
  virtual bool Refill() { return false; }
  // Called on every page of the chain as the print job is filled, once the
  // pages up to the one that printed were stored, so that a page may give
  // the job what it shows even when it lies beyond that one.
  virtual void OnFillJob() {}

  // Puts the PRINT button with its line of text below the page's controls
  // (once): pressing it prints at once with the choices of the pages up to
  // this one.
  void AttachPrintNow();
  // The PRINT button; null before it is attached.
  wxWindow* PrintNowButton() const;

  // The sheet tells the page when it is shown and hidden: a side picture is
  // held while the page is shown and freed when it is hidden.
  void ShowSidePicture(bool shown);
  // The side picture; null for a page without one.
  CSidePicture* SidePicture() const { return sidePicture_; }

 protected:
  // Makes the page's side picture frame (of the customise pages' size
  // unless given), showing the picture resource "BMP<bitmapId>" while the
  // page is shown: the whole picture stretched into it, or its top-left part
  // unscaled.
  CSidePicture* AddSidePicture(int bitmapId, bool stretch, const wxSize& size = wxDefaultSize);

 private:
  CPrWizSht* sheet_;
  CSidePicture* sidePicture_ = nullptr;
  int sidePictureId_ = 0;
};
