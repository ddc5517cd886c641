#pragma once

// Labels (print kind 2): address labels, one record per label drawn through
// the definition's address-record template and centred in its cell,
// optionally with a POSTNET bar code; or return labels, the job's return
// text (and picture) in every cell, when the job has a return text. Labels
// lie in the grid of the saved label definition (labels across and down,
// label size, pitches, sheet margins); a job may start in the middle of a
// partly used sheet. Continuous (pin-feed) stock prints on a paper one label
// row long. Every record is checked against the label size before printing:
// with a line limit the job's font shrinks until the text fits, and a
// return label still prints every line of its text; a label
// whose text does not fit is drawn in a smaller type (CAddressFit), and one
// warning before the job names the addresses that do not fit even so. A bar
// code is the longest POSTNET code that fits the label.

#include <string>

#include "printengine/AddressFit.h"
#include "printengine/FitWarning.h"
#include "printengine/LabelGrid.h"
#include "printengine/JobDefinition.h"
#include "printengine/PrintEngine.h"

class CLabelPrinter : public CPrintEngine {
 public:
  // Loads the saved label definition at the job's definition index.
  explicit CLabelPrinter(const PrintJobSettings& job = thePrintJob);
  ~CLabelPrinter() override;

  // False, after "Unable to complete operation.", when the job's definition
  // index names no stored definition.
  bool PreparePrinting(PrintPageInfo& info) override;
  // Makes the fonts, works out the return-label pages, lowers the job's
  // start row and column to the grid and fits the return text; then builds
  // the entries, each checked against the label.
  bool BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  int CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;

  int GetPaperCode() const override;
  // The paper of continuous stock, in tenths of a millimetre, truncated:
  // one row of labels across, one vertical pitch long.
  int GetPaperWidth() const override;
  int GetPaperLength() const override;
  // The same paper exactly, in inches.
  double GetPaperWidthInches() const override;
  double GetPaperLengthInches() const override;

  bool IsReturnLabels() const;
  int GetReturnPages() const { return returnPages_; }
  // The label font's height now (negative: character height; positive:
  // the cell height of a line limit).
  int GetFontHeight() const { return fontHeight_; }
  // Where the return picture goes in the last return label drawn.
  const PrintRect& GetPictureBox() const { return pictureBox_; }

  // One return label in the cell, every line of the text, with the job's
  // picture left of the text when the job's picture file is there (and
  // the text fits beside it); drawn in a smaller type when it does not fit
  // the cell.
  void DrawReturnLabel(CPrintCanvas& canvas, const std::string& text, const PrintRect& cell);

 protected:
  void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) override;
  void PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  // The fit check of a record; the entry's sizes stay untouched.
  void MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) override;
  void DrawRecord(CPrintCanvas&, CKelvorDocData&, const PrintRect&) override {}

 private:
  bool IsContinuous() const;
  int LabelHeight() const;
  int LabelWidth() const;
  // The label and contrast fonts at the current height.
  void MakeFonts();
  RecordBlockStyle CellStyle() const;
  // The rectangle of a cell of the page's grid inside the area.
  PrintRect CellRect(const PrintRect& area, LabelCell cell) const;
  // The checked text's size: the current record's block, or the return text.
  PrintSize MeasureFit(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text, bool wrap);
  // The current record's block fitted into the label: the style takes the
  // size at which its every line and its bar code fit; where only its lines
  // fit, the style drops its code (every line comes before the code). The
  // fit, and whether the code was dropped.
  struct LabelFit {
    CAddressFit::Result fit;
    bool codeDropped = false;
  };
  LabelFit FitLabelBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& cell,
                         RecordBlockStyle& style);
  // Whether the return labels draw their picture: a picture that is there,
  // unless the return text does not fit beside it even in the smallest
  // type; then the picture gives way, leaving the text the whole label.
  bool ReturnPictureShown(CPrintCanvas& canvas, const std::vector<std::string>& lines, const PrintRect& cell);
  // The fit check of the current record (document) or of a return text.
  void FitCheck(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text);
  // The line limit's auto-fit: the job's fonts shrink until the text fits.
  void ShrinkJobFonts(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text);
  bool Overflows(PrintSize size) const;
  // Where a return label's texts go: the picture's box (empty without a
  // picture) and the first line's top-left corner.
  struct ReturnPlace {
    PrintRect picture;
    int left = 0;
    int top = 0;
  };
  ReturnPlace PlaceReturnText(CPrintCanvas& canvas, const std::vector<std::string>& lines, const PrintRect& cell,
                              bool withPicture) const;
  // The label font at the size that makes the return lines fit the cell:
  // each line whole in a smaller type down to the floor; where a line is
  // wider than the label even then, the lines broken at the room's width,
  // in the largest type at which they fit. lines become the lines to draw.
  CAddressFit::Result FitReturnText(CPrintCanvas& canvas, std::vector<std::string>& lines, const PrintRect& cell,
                                    bool withPicture);
  // Whether the return lines lie inside the cell in the canvas's font.
  bool ReturnTextFits(CPrintCanvas& canvas, const std::vector<std::string>& lines, const PrintRect& cell,
                      bool withPicture) const;
  // The lines broken at blanks to the room the text has beside the picture.
  static std::vector<std::string> WrapReturnLines(CPrintCanvas& canvas, const std::vector<std::string>& lines,
                                                  const PrintRect& cell, bool withPicture);
  // The text of the lines that a return label fitted at `size` leaves off
  // below its cell, broken lines joined by blanks; empty when none is.
  std::string ReturnTextLeftOff(CPrintCanvas& canvas, const std::vector<std::string>& lines, const PrintRect& cell,
                                bool withPicture, int size) const;

  CJobDefinition definition_;
  CLabelGrid grid_{0, 0, 1, 1};
  PrintFont labelFont_;
  PrintFont contrastFont_;
  int fontHeight_ = 0;
  bool fontsReady_ = false;
  int returnPages_ = 1;
  CFitWarning warning_;
  PrintRect pictureBox_;
  // The return text fits only without its picture, which is left out.
  bool pictureGivesWay_ = false;
};
