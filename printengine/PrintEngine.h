#pragma once

// The base of the page-producing printers. One printer object exists per
// print job: the view creates it for the job's print kind, drives it
// through the prepare, begin, page and end steps, and deletes it. The base
// owns what every printout shares: the records to print with their sort
// texts and measured block sizes, the current page's bands and margins, the
// flow of record blocks into columns, rows and pages, page counting, letter
// breaks, progress on the status bar, the address-record template and the
// return-address picture; the printers supply the record drawing and, where
// they differ, the page layout, title and footer.
//
// The view's steps, in order:
//   CollectRecords(list), PreparePrinting(info)      (prepare; false: no job)
//   SetupPrinter(canvas, info), BeginPrinting(...)   (begin)
//   PrintPage(canvas, info, document)                (every page, any order)
//   EndPrinting(canvas, info)                        (end)
// Every page is drawn as a function of its number alone: the flow re-runs
// from the first record over the block sizes measured once per job.
//
// All drawing is in the low-English mapping (PrintCanvas.h).

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/services/MeterPace.h"
#include "printengine/PrintCanvas.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrintPassFlags.h"
#include "printengine/PrintPageInfo.h"
#include "printengine/PrinterPaper.h"
#include "printengine/PrintPicture.h"

class CABAddrRecTemp;
enum class PageFormatKind;
enum class PrintPass;
class CFitWarning;
class CKelvorDocData;
class DocViewLink;
struct AddrRec;

constexpr size_t kSortTextSize = 24;

// One record to print.
struct PrintRecordEntry {
  int32_t recordId = 0;             // the list row's record
  char sortText[kSortTextSize] = {}; // cut to 23 characters, terminated
  int32_t blockHeight = 0;          // the measured block's height, negative (grows downwards)
  int32_t blockWidth = 0;           // the widest line of the block
  bool measured = false;            // the sizes above hold
};

// The bands and margins of the current page, in logical units.
struct PageLayout {
  int titleTop = 0;      // top of the title band
  int footerBottom = 0;  // bottom of the footer band
  int left = 0;          // the body, into which records flow
  int right = 0;
  int bodyTop = 0;
  int bodyBottom = 0;
  int columnGap = 0;     // between columns
  int lineHeight = 0;    // one text line: the gap between fixed rows and, with blank lines, between records
  int leftMargin = 0;    // the margins and unprintable bands as logical images
  int printOffsetX = 0;
  int topMargin = 0;
  int printOffsetY = 0;
  int bottomMargin = 0;
  int rightMargin = 0;
  int titleMargin = 0;
  int footerMargin = 0;

  PrintRect TitleBand() const { return {left, titleTop, right, bodyTop}; }
  PrintRect FooterBand() const { return {left, bodyBottom, right, footerBottom}; }
  PrintRect Body() const { return {left, bodyTop, right, bodyBottom}; }
};

// Where the template drawer takes a block's texts when they are not the
// current address record's fields (a call of the call log): the text of a
// cell's field, already in capitals when the job asks for them, and which
// field holds the long text that wraps down the block (as the note does).
class BlockTextSource {
 public:
  virtual ~BlockTextSource() = default;
  virtual std::string FieldText(int fieldId) const = 0;
  virtual int WrappedField() const = 0;
};

// How a record block is laid out by DrawRecordBlock and MeasureRecordBlock.
struct RecordBlockStyle {
  PrintFont font;                // the text font
  PrintFont altFont;             // the font of cells marked bold
  std::string templateName;      // the address-record template
  bool useAddressChoice = false; // swap primary and secondary fields when the secondary applies today
  bool skipEmptyRows = false;    // close up lines whose texts are all empty
  bool centreBlock = false;      // centre the block in its rectangle
  bool barCode = false;          // a POSTNET bar code a quarter inch below the block
  bool centreEachLine = false;   // every text centred in its cell
  bool markCuts = false;         // a text cut at the next text or the block's edge ends with an ellipsis
  bool lastColumnByText = false; // measuring: the last column as wide as its texts
  bool widthAsDrawn = false;     // measuring: the width the texts reach as drawn (a centred block from
                                 // the rectangle's left edge), not the template's
  const BlockTextSource* texts = nullptr;  // null: the current address record's fields
};

class CPrintEngine {
 public:
  // A printer of the job (its own copy of it).
  explicit CPrintEngine(const PrintJobSettings& job);
  virtual ~CPrintEngine();
  CPrintEngine(const CPrintEngine&) = delete;
  CPrintEngine& operator=(const CPrintEngine&) = delete;

  // The printer's own copy of its job: what the printer adjusts while it
  // prints (a label sheet's start cell, a call log's sort) stays with this
  // job, not with the block the print wizard or the direct print filled.
  const PrintJobSettings& Job() const { return job_; }
  // The pass flags of this job, which its print loop sets going and its
  // page formats hand over.
  PrintPassFlags& Passes() { return passes_; }
  const PrintPassFlags& Passes() const { return passes_; }

  // ---- The view's steps ---------------------------------------------------
  // Sizes the job from the list by the job's address range: every listed
  // row (ranges 0 and 2) or the selected rows (range 1). False, after a
  // message, when the rows ("Not enough memory to complete operation.") or
  // the entries ("Unable to complete operation.") cannot be had.
  virtual bool CollectRecords(DocViewLink& list);
  virtual bool PreparePrinting(PrintPageInfo& info);
  // Decides the printer's orientation and paper for the job from the
  // printout's (IsPortrait, GetPaperCode and, for a user-defined size,
  // GetPaperLength and GetPaperWidth) through SetPrinterPaper; a
  // user-defined size keeps its exact inches too.
  virtual void SetupPrinter(CPrintCanvas& canvas, PrintPageInfo& info);
  // Decides the orientation and paper (a device paper code; for 256 the
  // length and width in tenths of a millimetre) that the print loop puts on
  // the job's printer before its first document starts (GetPrinterPaper).
  // The paper is checked against what the job's queue offers: a size it
  // does not offer is kept after kMsgPaperNotOffered; an envelope size
  // without a manual or envelope source becomes letter, and every envelope
  // size sets theEnvelopePaperFlag; a size without a measure (CPrinterPaper)
  // cannot be put on the printer: kMsgPrinterNotReset, and the printer stays
  // as it is. A portrait letter job in Print Preview changes nothing. 0 when
  // nothing was to be done, else 1 (also after a message).
  int SetPrinterPaper(CPrintCanvas& canvas, PrintPageInfo& info, bool portrait, int paperCode, int lengthTenthsMm,
                      int widthTenthsMm);
  // What SetupPrinter decided for the printer (not set: leave it as it is).
  const PrinterPaper& GetPrinterPaper() const { return printerPaper_; }
  // The number of sheets the current pass prints: the page format's sheets
  // for the pages of CountPages (in Print Preview, of the first pass).
  virtual int CountSheets(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  // TRUE when the printout is a folded booklet.
  bool PrintsBooklet() const { return IsBooklet(); }
  // Builds the entries: visits the collected rows, loads each record, keeps
  // the accepted ones with their sort texts and sorts them.
  virtual bool BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  // Draws page info.page; clears info.continuePrinting after the last page.
  virtual void PrintPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  virtual void EndPrinting(CPrintCanvas& canvas, PrintPageInfo& info);
  // The number of pages of the job, at least 1.
  virtual int CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);

  // ---- What the job holds ---------------------------------------------------
  int GetRecordCount() const { return recordCount_; }
  const std::vector<PrintRecordEntry>& GetEntries() const { return entries_; }
  const PageLayout& GetLayout() const { return layout_; }
  // How many record blocks were measured in this job (each at most once).
  int GetMeasureCount() const { return measureCount_; }
  // TRUE when the record's primary address applies today.
  static bool UsePrimaryAddressToday(const AddrRec& record);
  // Splits a title or footer text into its left, centre and right parts
  // ('/' separates them; %d today, %t the time of day, %p the page number).
  static void SplitTitleText(const std::string& text, int page, std::string& left, std::string& centre,
                             std::string& right);
  // The sort text of a record for a sort code 1-7 (empty for other codes).
  static std::string GetSortText(int sortCode, const AddrRec& record);

  // ---- The template drawer -----------------------------------------------------
  // Draws the current record's block through the template, its top-left
  // corner at the rectangle's.
  virtual void DrawRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                               const RecordBlockStyle& style);
  // The block's width and (negative) height without drawing.
  virtual PrintSize MeasureRecordBlock(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                                       const RecordBlockStyle& style);
  // Where the current record's block, laid out in the column from its top,
  // goes on in the next column when it is taller than the column: each an
  // offset below the block's top, the top of the first line that does not
  // end within the column above it (so no line is cut); none when the
  // block's lines all end within the column.
  std::vector<int> BlockBreaks(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& column,
                               const RecordBlockStyle& style);
  // The bar code a block of the current record prints in a room that wide:
  // the longest POSTNET code of the address the style shows that fits
  // (CPostnet::Fitting); empty when none does, and for an address outside
  // the United States.
  std::string BlockBarCode(CKelvorDocData& document, const RecordBlockStyle& style, double room) const;
  // Whether the block's address is in the United States with a ZIP typed
  // that makes no code (CPostnet::IsMalformedZip).
  bool BlockZipMakesNoCode(CKelvorDocData& document, const RecordBlockStyle& style) const;
  // Tells the warning what the current record's block loses of its code in
  // a room that wide (0: the code was dropped for the lines): a shorter
  // code or none; or that its ZIP makes none.
  void TellCodeLoss(CFitWarning& warning, CKelvorDocData& document, const RecordBlockStyle& style,
                    double room) const;
  // The current record as a size warning names it: its name, else its
  // organisation, else its first street line.
  std::string AddressName(CKelvorDocData& document) const;

 protected:
  PrintJobSettings& JobToAdjust() { return job_; }
  // ---- The page ---------------------------------------------------------------
  virtual void PrintFullPage(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  virtual void PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  virtual void FlowRecords(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document);
  // Prints sheet info.page of the format in the pass the job's two-sided
  // setting and the pass flags choose (in Print Preview always the first
  // pass, whatever another job left in the flags): flows each panel's logical page in
  // the panel's layout, keeps continue set until the pass's last sheet and
  // there (not in Print Preview) hands a first pass over to the second.
  void PrintSheet(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document, PageFormatKind kind);
  // Lays out the first page's first panel of the format, the size in which
  // records are measured and pages counted.
  void PrepareFirstPanel(CPrintCanvas& canvas, const PrintRect& page);
  // Fills layout for the page; the base clears it.
  virtual void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber);
  virtual void PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page);
  virtual void PrintFooter(CPrintCanvas& canvas, const PrintRect& band, int page);

  // ---- What the printers say ----------------------------------------------------
  virtual bool IsBooklet() const { return false; }
  virtual bool IsPortrait() const { return true; }
  virtual int GetPaperCode() const { return 1; }
  // A user-defined paper's length and width (paper code 256), in tenths of
  // a millimetre.
  virtual int GetPaperLength() const { return 0; }
  virtual int GetPaperWidth() const { return 0; }
  // The same exactly, in inches (tenths of a millimetre drift over a long
  // run of continuous stock).
  virtual double GetPaperLengthInches() const { return GetPaperLength() / kTenthsMmPerInch; }
  virtual double GetPaperWidthInches() const { return GetPaperWidth() / kTenthsMmPerInch; }
  // The page format the printer's pages go through; plain pages here.
  virtual PageFormatKind GetPageFormat() const;
  // Told how many panels the next sheet has before they flow; nothing here.
  virtual void SetPanelCount(int) {}
  virtual int GetColumnCount() const { return 0; }
  virtual int GetRowCount(CPrintCanvas&) const { return 0; }
  virtual bool SkipEmptyFields() const { return false; }
  virtual const PrintFont* GetTextFont() const { return nullptr; }
  virtual const PrintFont* GetBoldFont() const { return nullptr; }
  virtual std::string GetTemplateName() const { return {}; }
  // Stores a pre-measured size; leaving both 0 and measured false makes the
  // flow measure the block itself.
  virtual void MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry);
  // Draws the current record into the rectangle the flow gives.
  virtual void DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) = 0;

  // ---- Records -------------------------------------------------------------------
  // Makes the record current; false when it cannot be loaded.
  virtual bool LoadRecord(CKelvorDocData& document, int32_t recordId);
  // Sizes the job for these rows (each handed to AddRecordEntry by
  // BeginPrinting); false, after "Unable to complete operation.", when the
  // entries cannot be had.
  bool TakeRows(std::vector<int32_t> rows);
  // Visits one collected row: loads its record and keeps it in the entry
  // with its sort text, or drops it (false).
  virtual bool AddRecordEntry(CPrintCanvas& canvas, int32_t recordId, CKelvorDocData& document,
                              PrintRecordEntry& entry);
  // The letter of a sort text that letter breaks compare: its first
  // character in capitals here.
  virtual unsigned char BreakLetter(const char* sortText) const;
  // Counts one visited row on the status bar's meter (1 to 99), paced.
  void StepProgress();
  void SortEntries();

  // How the flow measures a block: the printer's fonts, template and
  // empty-line rule, nothing else.
  virtual RecordBlockStyle FlowStyle() const;
  // How DrawRecord lays a block out; the flow breaks a block taller than a
  // column by it. The flow's style here.
  virtual RecordBlockStyle DrawStyle() const { return FlowStyle(); }
  // The width of one column of the current layout (0 without columns).
  int ColumnWidth() const;
  // Keeps a block's measured size in its entry, once per job.
  void KeepMeasure(PrintRecordEntry& entry, PrintSize size);

  // The template of the job, found by name on first use.
  CABAddrRecTemp& Template(const std::string& name);

  // ---- The return-address picture ------------------------------------------------
  // Loads the picture from the file (CPrintPicture::Load); false when no
  // file of that name exists.
  bool LoadPicture(const std::string& path);
  // Draws the loaded picture into the rectangle and lets it go
  // (CPrintPicture::Draw).
  void DrawPicture(CPrintCanvas& canvas, const PrintRect& rect);

  // The part of a record block that DrawRecord draws: the lines whose tops
  // lie from `from` down to above `to`, offsets below the block's top. A
  // block taller than a column is drawn piece by piece, each at the top of
  // a column, the piece's first line at the rectangle's top; otherwise the
  // piece is the whole block.
  struct BlockPiece {
    int from = 0;
    int to = INT_MAX;
    bool Whole() const { return from == 0 && to == INT_MAX; }
  };
  // Where the top of the block lies for the rectangle the flow gives (above
  // it for a later piece).
  int BlockTop(const PrintRect& rect) const { return rect.top + piece_.from; }
  // Whether a line of the block whose top lies there is one of the piece's.
  bool InPiece(const PrintRect& rect, int lineTop) const {
    return lineTop <= rect.top && (piece_.to == INT_MAX || lineTop > rect.top - (piece_.to - piece_.from));
  }

  PageLayout layout_;
  int shadeNext_ = 0;
  int warnFontTooLarge_ = 1;
  BlockPiece piece_;

 private:
  std::string ListSortText(CKelvorDocData& document);
  // Whether the block prints a bar code in a room that wide: only then does
  // it keep a line for one below its lines.
  bool BlockGetsCode(CKelvorDocData& document, const RecordBlockStyle& style, double room) const;
  // Where a centred block's top-left corner goes in the rectangle.
  PrintRect CentredArea(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect,
                        const RecordBlockStyle& style);
  // The flow up to page `last`, drawing that page when draw is set; the last
  // page that received a record (0 for none), and whether the records ran out.
  struct FlowResult {
    int lastPageWithRecord = 0;
    bool ranOut = false;
  };
  FlowResult Flow(CPrintCanvas& canvas, CKelvorDocData& document, int last, bool draw);
  // The breaks (BlockBreaks) of the entry's block in the column, found once
  // per job for a block taller than a column.
  const std::vector<int>& CarriedBreaks(CPrintCanvas& canvas, CKelvorDocData& document, size_t entry,
                                        const PrintRect& column);
  bool NoColumnFits();
  // The pass a sheet of the format belongs to (SheetCount, PrintSheet).
  PrintPass SheetPass(PageFormatKind kind, const PrintPageInfo& info) const;

  PrintJobSettings job_;
  PrintPassFlags passes_;
  int recordCount_ = -1;
  std::vector<int32_t> rows_;
  std::vector<PrintRecordEntry> entries_;
  int progressTotal_ = 0;
  int progressDone_ = 0;
  int progressShown_ = 0;  // the meter's percent; 0 before the first step
  MeterPace progressPace_;
  int measureCount_ = 0;
  std::unique_ptr<CABAddrRecTemp> recordTemplate_;
  std::map<size_t, std::vector<int>> carriedBreaks_;  // by entry
  PrinterPaper printerPaper_;
  CPrintPicture picture_;
};
