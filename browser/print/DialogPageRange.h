#pragma once

class wxPrintData;

// The pages chosen in the print system's dialog for one print of a document
// whose sheets are counted.
//
// The framework gives the print system the number of pages chosen as the
// document's length: a range that does not start on the first page (3-4 of
// ten, 1000-1003 of 2,000) then lies past that length and the print system
// prints nothing, without a word. Take gives the print system the
// document's own length back once the framework has set it, so that it
// prints exactly the chosen pages, and counts the chosen pages that are
// there and those past the last sheet, of which the user is told.
class CDialogPageRange {
 public:
  // Called as the document begins (after the framework counted the pages
  // chosen), with print data that share the print's own (a copy of the
  // data the printer was made with); sheets is the document's length.
  void Take(const wxPrintData& data, int sheets);

  int Sheets() const { return sheets_; }
  // The chosen pages that the document has.
  int Within() const { return within_; }
  // The chosen pages past the document's last sheet.
  int PastTheEnd() const { return pastTheEnd_; }

 private:
  int sheets_ = 0;
  int within_ = 0;
  int pastTheEnd_ = 0;
};
