#pragma once

// The address report: each chosen address as a block laid out by the
// address-record template that the saved report definition names, in the
// definition's columns and rows, fonts, margins, title and footer.

#include <memory>
#include <string>

#include "printengine/PrintEngine.h"

class CABBaseReportDef;

class CReportPrinter : public CPrintEngine {
 public:
  // Loads the saved report definition at the job's definition index (by
  // default the job the wizard or the direct print filled).
  explicit CReportPrinter(const PrintJobSettings& job = thePrintJob);
  ~CReportPrinter() override;

  // False, after "Unable to complete operation.", when the job's definition
  // index names no stored definition: nothing would print as it was saved.
  bool PreparePrinting(PrintPageInfo& info) override;
  // Creates the fonts, then builds the entries.
  bool BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;

  const CABBaseReportDef& GetDefinition() const { return *definition_; }

 protected:
  // Takes the definition's own store object (report-style printers of other
  // kinds pass theirs).
  CReportPrinter(const PrintJobSettings& job, std::unique_ptr<CABBaseReportDef> definition);

  void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) override;
  void PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  void PrintFooter(CPrintCanvas& canvas, const PrintRect& band, int page) override;
  bool IsBooklet() const override;
  bool IsPortrait() const override;
  int GetPaperCode() const override;
  PageFormatKind GetPageFormat() const override;
  int GetColumnCount() const override;
  int GetRowCount(CPrintCanvas& canvas) const override;
  bool SkipEmptyFields() const override;
  const PrintFont* GetTextFont() const override { return &textFont_; }
  const PrintFont* GetBoldFont() const override { return &contrastFont_; }
  std::string GetTemplateName() const override;
  // The flow's style, except that the templates of names and events keep
  // their empty lines.
  RecordBlockStyle DrawStyle() const override;
  void DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) override;
  // In free flow, measures the block while its record is loaded for the
  // job, as the flow would in its column; else leaves it to the flow.
  void MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) override;

  // The title font when it was made (title and footer are drawn in it).
  bool HasTitleFont() const { return titleFontReady_; }
  bool FontsReady() const { return fontsReady_; }
  // The title or footer font: the title font when it was made.
  const PrintFont& HeadingFont() const { return titleFontReady_ ? titleFont_ : textFont_; }
  // Draws one heading line split into its left, centre and right parts: a
  // title from the band's top, a footer up from its bottom.
  void DrawHeadingLine(CPrintCanvas& canvas, const PrintRect& band, int page, const std::string& text, bool title);

 private:
  void PrintHeading(CPrintCanvas& canvas, const PrintRect& band, int page, bool title);

  std::unique_ptr<CABBaseReportDef> definition_;
  bool definitionLoaded_ = false;
  PrintFont textFont_;
  PrintFont contrastFont_;
  PrintFont titleFont_;
  bool titleFontReady_ = false;
  bool fontsReady_ = false;
  // The page is laid out: blocks can be measured in their column.
  bool layoutReady_ = false;
};
