/*
 * Prints labels on sheets or continuous stock, filling the cells either with records' address
 * blocks or with one repeated return text. BeginPrinting settles the type height, fonts and grid_
 * before the base engine builds the entries, during which MeasureRecord checks each record; those
 * checks may shrink the type for the whole job and gather the warnings shown afterwards.
 * PreparePage sets the label area, and PrintPageBody walks its cells and fits each one afresh,
 * starting from labelFont_. The check and the drawing of return text share FitReturnText and
 * PlaceReturnText, so they agree on type, line breaks and position.
 */
#include "printengine/LabelPrinter.h"

#include <wx/defs.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "core/record/FieldIds.h"
#include "core/services/ABUtility.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/AddressBlockStyle.h"
#include "printengine/EnvelopeStringIds.h"
#include "printengine/PaperNames.h"
#include "printengine/PrintFieldText.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/ReturnText.h"
#include "printengine/TextWrap.h"

namespace {

// Continuous stock without a count: this many pages of return labels when
// a label is an inch high or less, else as many as fill 11 inches, less one.
constexpr int kShortLabelPages = 9;
constexpr int kStockLength = 1100;
// The auto-fit shrinks the font by 0.10 inch at a time and stops before a
// height below 0.10 inch, the smallest that stays readable.
constexpr int kFitStep = 10;
constexpr int kMinFitHeight = 10;
// The picture beside a return label is at least three lines high.
constexpr int kPictureMinLines = 3;

// Cuts off the fraction: 2.625 inches gives 262.
int Hundredths(float inches) { return static_cast<int>(inches * 100); }

// Pixels per inch times inches, truncated towards zero.
int Scaled(int ppi, float inches) { return static_cast<int>(static_cast<float>(ppi) * inches); }

}  // namespace

CLabelPrinter::CLabelPrinter(const PrintJobSettings& job)
    : CPrintEngine(job), definition_(Job().definitionIndex, std::make_unique<CABLabelClass>()) {}

CLabelPrinter::~CLabelPrinter() = default;

bool CLabelPrinter::PreparePrinting(PrintPageInfo& info) {
  return definition_.CheckLoaded() && CPrintEngine::PreparePrinting(info);
}

// The definition's orientation serves as the stock flag here: any value but 0 means continuous
// labels.
bool CLabelPrinter::IsContinuous() const { return definition_->GetOrientation() != 0; }

// A job with any return text prints return labels only; its records are not drawn.
bool CLabelPrinter::IsReturnLabels() const { return Job().returnText[0] != '\0'; }

int CLabelPrinter::LabelHeight() const { return Hundredths(definition_->GetLabelHeight()); }

int CLabelPrinter::LabelWidth() const { return Hundredths(definition_->GetLabelWidth()); }

// ---- The paper ---------------------------------------------------------------------------------

int CLabelPrinter::GetPaperCode() const { return IsContinuous() && !Job().isPreview ? kPaperUserDefined : kPaperLetter; }

double CLabelPrinter::GetPaperWidthInches() const {
  const double pitch = definition_->GetHorizontalPitch(), width = definition_->GetLabelWidth();
  const int across = definition_->GetColumns();
  // Several columns take a pitch each and one more gap: 3 across at a pitch of 2.75 and a width of
  // 2.5 need 8.25 + 0.25 = 8.5 inches.
  return across > 1 ? across * pitch + pitch - width : width;
}

// One row of labels is one page of continuous stock, as in PreparePage.
double CLabelPrinter::GetPaperLengthInches() const { return definition_->GetVerticalPitch(); }

int CLabelPrinter::GetPaperWidth() const { return static_cast<int>(GetPaperWidthInches() * kTenthsMmPerInch); }

int CLabelPrinter::GetPaperLength() const { return static_cast<int>(GetPaperLengthInches() * kTenthsMmPerInch); }

// ---- The job -------------------------------------------------------------------------------------

bool CLabelPrinter::BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  const int height = LabelHeight();
  if (IsReturnLabels()) {
    // Used as a number of pages, not labels: 2 on a sheet of 30 prints 60 labels when no cell is
    // skipped.
    const int count = Job().returnLabelCount;
    if (IsContinuous() && count < 1)
      returnPages_ = height > 100 ? kStockLength / height - 1 : kShortLabelPages;
    else
      returnPages_ = std::max(1, count);
  }
  const DefFont& def = definition_->GetTextFont();
  fontsReady_ = def.size > 0 && !def.face.empty();
  const int lines = Job().linesPerLabel;
  // A line limit shares out the label: 100 high with 6 lines gives 16. Without one the point size
  // becomes a negative height: 10 points give -14, rounded from 13.9.
  fontHeight_ = lines != 0 ? height / lines : -MulDiv(def.size, 100, 72);
  MakeFonts();

  const int across = definition_->GetColumns(), down = definition_->GetRows();
  // Stored in the job before grid_ is built from it, so a start beyond the sheet falls back to the
  // last row or column.
  JobToAdjust().startRow = std::min(Job().startRow, down);
  JobToAdjust().startColumn = std::min(Job().startColumn, across);
  grid_ = CLabelGrid(across, down, Job().startRow, Job().startColumn);
  if (IsReturnLabels()) {
    const std::string text = CReturnText::FromJob(Job());
    // The return text is the same on each label, so one check here does for the job; MeasureRecord
    // skips return labels.
    FitCheck(canvas, nullptr, &text);
  }
  const bool begun = CPrintEngine::BeginPrinting(canvas, info, document);
  // Waits until the base call has had the records checked, so that one showing covers them all.
  warning_.Show(kMsgLabelOverflow);
  return begun;
}

int CLabelPrinter::CountPages(CPrintCanvas&, PrintPageInfo&, CKelvorDocData&) {
  if (IsReturnLabels()) return returnPages_;
  return grid_.PagesFor(static_cast<int>(GetEntries().size()));
}

// Runs again after each change of fontHeight_, so that both fonts keep the same height. The
// contrast font takes the opposite weight.
void CLabelPrinter::MakeFonts() {
  const DefFont& def = definition_->GetTextFont();
  labelFont_ = PrintFont{def.face, fontHeight_, def.bold ? 700 : 400, def.italic != 0};
  contrastFont_ = labelFont_;
  contrastFont_.weight = def.bold ? 400 : 700;
}

// Built from the current fonts, so a style fetched after the job's type has shrunk has the smaller
// type. Fetch it anew rather than keep one across FitCheck.
RecordBlockStyle CLabelPrinter::CellStyle() const {
  RecordBlockStyle style = AddressBlockStyle(labelFont_, contrastFont_, definition_->GetTemplateName(), Job());
  style.centreBlock = true;
  return style;
}

// ---- The fit check -------------------------------------------------------------------------------

void CLabelPrinter::MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry&) {
  // Return labels print no record: the records leave the font alone.
  if (!IsReturnLabels()) FitCheck(canvas, &document, nullptr);
}

PrintSize CLabelPrinter::MeasureFit(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text,
                                    bool wrap) {
  // Exactly one of document and text is in use: without a document, text must not be null. The
  // wrap flag matters to text only.
  if (document) {
    // What the label shows: the texts as far as they reach in the centred
    // block, not the template's width.
    RecordBlockStyle style = CellStyle();
    style.widthAsDrawn = true;
    return MeasureRecordBlock(canvas, *document, {0, 0, LabelWidth(), -LabelHeight()}, style);
  }
  const PrintFont previous = canvas.GetFont();
  if (fontsReady_) canvas.SetFont(labelFont_);
  const PrintSize size =
      CReturnText::Measure(canvas, wrap ? WrapText(canvas, *text, LabelWidth()) : CReturnText::Lines(*text));
  canvas.SetFont(previous);
  // Heights downwards are negative, as a record block measures them.
  return {size.width, -size.height};
}

bool CLabelPrinter::Overflows(PrintSize size) const {
  // Touching the limit counts as overflow: on a label 262 wide and 100 high, a width of 262 or a
  // height of -100 is already too much.
  return size.width >= LabelWidth() || size.height <= -LabelHeight();
}

// Shrinks the type for the whole job, not for one label: fontHeight_ is shared, so a single long
// address makes the type of every label smaller, and it does not grow back.
void CLabelPrinter::ShrinkJobFonts(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text) {
  // The text is measured as typed first; only after a shrink is it measured wrapped to the label's
  // width.
  PrintSize size = MeasureFit(canvas, document, text, false);
  while (Overflows(size)) {
    const int next = std::abs(fontHeight_) - kFitStep;
    // From 33 the height goes to 23 and 13, then stops, as 3 would be below 10. The text may still
    // overflow then, which the later fit deals with.
    if (next < kMinFitHeight) break;
    // Steps are taken on the size without its sign, and the sign is put back, because it tells the
    // two kinds of height set in BeginPrinting apart.
    fontHeight_ = fontHeight_ < 0 ? -next : next;
    MakeFonts();
    size = MeasureFit(canvas, document, text, true);
  }
}

void CLabelPrinter::FitCheck(CPrintCanvas& canvas, CKelvorDocData* document, const std::string* text) {
  // Only jobs with a line limit shrink the shared type. After that, labels are fitted one by one
  // from whatever type resulted.
  if (Job().linesPerLabel != 0 && fontsReady_) ShrinkJobFonts(canvas, document, text);
  if (!fontsReady_) return;
  const PrintRect cell{0, 0, LabelWidth(), -LabelHeight()};
  if (!document) {
    // Every line of the text, whatever the line limit: the limit sizes
    // the type, the fit shrinks it.
    std::vector<std::string> lines = CReturnText::Lines(*text);
    // Cleared first, as ReturnPictureShown leaves it alone when there is no picture to show.
    pictureGivesWay_ = false;
    const bool withPicture = ReturnPictureShown(canvas, lines, cell);
    // Named by its first line as typed, however the fit breaks it, with
    // the text that does not print.
    const std::string name = lines.front();
    // Fits the text for real, with the picture's room taken off only if the picture stays. From
    // here on lines may be broken differently from what was typed.
    const CAddressFit::Result fit = FitReturnText(canvas, lines, cell, withPicture);
    if (!fit.fits) warning_.AddMisfit(name, ReturnTextLeftOff(canvas, lines, cell, withPicture, fit.size));
    if (pictureGivesWay_) warning_.SetPictureLeftOut(fit.fits);
    return;
  }
  RecordBlockStyle style = CellStyle();
  // Only the outcome is used here; PrintPageBody fits the block again to draw it. When the code
  // was dropped, TellCodeLoss below gets a width of 0, as no room was left for a code.
  const LabelFit fitted = FitLabelBlock(canvas, *document, cell, style);
  if (!fitted.fit.fits)
    warning_.AddMisfit(AddressName(*document));
  else
    TellCodeLoss(warning_, *document, CellStyle(), fitted.codeDropped ? 0 : LabelWidth());
}

// Sacrifices the bar code before any address line. It first fits the block with its code and, if
// that fails, without it. On return style holds the type and bar-code choice to draw with, and the
// result tells whether the code was dropped.
CLabelPrinter::LabelFit CLabelPrinter::FitLabelBlock(CPrintCanvas& canvas, CKelvorDocData& document,
                                                     const PrintRect& cell, RecordBlockStyle& style) {
  RecordBlockStyle withCode = style;
  const CAddressFit::Result fit = CAddressFit::FitBlock(*this, canvas, document, cell, withCode);
  if (fit.fits || !style.barCode) {
    style = withCode;
    return {fit, false};
  }
  RecordBlockStyle plain = style;
  plain.barCode = false;
  const CAddressFit::Result lines = CAddressFit::FitBlock(*this, canvas, document, cell, plain);
  // Leaving out the code does not save the lines either, so the attempt with the code stands and
  // the label counts as a misfit.
  if (!lines.fits) {
    style = withCode;
    return {fit, false};
  }
  style = plain;
  return {lines, true};
}

bool CLabelPrinter::ReturnPictureShown(CPrintCanvas& canvas, const std::vector<std::string>& lines,
                                       const PrintRect& cell) {
  const std::string picture = CReturnText::PicturePath(Job());
  if (picture.empty() || !CPrintPicture::Exists(picture)) return false;
  // A copy, because FitReturnText rewrites the lines it is given and the caller still needs them
  // as typed.
  std::vector<std::string> beside = lines;
  // The text wins over the picture: if it cannot fit beside it even when wrapped in the smallest
  // type, the picture is left out of the whole job, as DrawReturnLabel reads this flag.
  pictureGivesWay_ = !FitReturnText(canvas, beside, cell, true).fits;
  return !pictureGivesWay_;
}

std::string CLabelPrinter::ReturnTextLeftOff(CPrintCanvas& canvas, const std::vector<std::string>& lines,
                                             const PrintRect& cell, bool withPicture, int size) const {
  const PrintFont previous = canvas.GetFont();
  // Needs the lines and the size that FitReturnText gave; with others the cut would fall elsewhere
  // than on the printed label.
  canvas.SetFont(CAddressFit::AtSize(labelFont_, size));
  const ReturnPlace place = PlaceReturnText(canvas, lines, cell, withPicture);
  std::string leftOff;
  // Starts at the first line that does not fit above the cell's bottom and joins the rest with
  // spaces for the warning.
  for (size_t i = CReturnText::LinesAbove(canvas, lines, place.top, cell.bottom); i < lines.size(); ++i)
    leftOff += (leftOff.empty() ? "" : " ") + lines[i];
  canvas.SetFont(previous);
  return leftOff;
}

bool CLabelPrinter::ReturnTextFits(CPrintCanvas& canvas, const std::vector<std::string>& lines, const PrintRect& cell,
                                   bool withPicture) const {
  // Measures in the canvas's current font, so the caller must set the size it wants to test.
  const ReturnPlace place = PlaceReturnText(canvas, lines, cell, withPicture);
  // Both side tests are strict. In a cell 262 wide, a text of 260 starts at 1 and ends at 261 and
  // fits; one of 261 starts at 0 and does not.
  const int width = CReturnText::Measure(canvas, lines).width;
  const int bottom = place.top - static_cast<int>(lines.size()) * canvas.GetFontMetrics().height;
  // Short of the cell's sides, as a glyph reaches a little past its advance.
  return place.left > cell.left && place.left + width < cell.right && place.top <= cell.top && bottom >= cell.bottom;
}

std::vector<std::string> CLabelPrinter::WrapReturnLines(CPrintCanvas& canvas, const std::vector<std::string>& lines,
                                                        const PrintRect& cell, bool withPicture) {
  // The 2 leaves a unit free on each side, as ReturnTextFits demands; a wider room would give
  // lines that fail its test.
  const int room = cell.Width() - 2 - (withPicture ? CReturnText::kPictureWidth + 1 : 0);
  std::vector<std::string> wrapped;
  for (const std::string& line : lines) {
    const std::vector<std::string> parts = WrapText(canvas, line, room);
    // A line for which WrapText gives no parts is kept as it is, so that its place in the block is
    // not lost.
    if (parts.empty()) wrapped.push_back(line);
    wrapped.insert(wrapped.end(), parts.begin(), parts.end());
  }
  return wrapped;
}

CAddressFit::Result CLabelPrinter::FitReturnText(CPrintCanvas& canvas, std::vector<std::string>& lines,
                                                 const PrintRect& cell, bool withPicture) {
  // Rewrites lines only when they do not fit as typed; smaller type is tried before any line is
  // broken. The canvas gets its font back at the end, so the caller has to set the returned size
  // itself.
  const PrintFont previous = canvas.GetFont();
  const int size = CAddressFit::SizeOf(labelFont_);
  const int floor = CAddressFit::FloorSize(canvas, labelFont_);
  CAddressFit::Result fit = CAddressFit::Fit(size, floor, [&](int tried) {
    canvas.SetFont(CAddressFit::AtSize(labelFont_, tried));
    return ReturnTextFits(canvas, lines, cell, withPicture);
  });
  if (!fit.fits) {
    // A line wider than the label even in the smallest type goes on over
    // further lines, as many as the label holds. Lines that the label
    // cannot hold even so stay broken, in the smallest type: they keep
    // inside its sides (never over the next label or off the sheet), and
    // the job names them.
    std::vector<std::string> wrapped;
    // Starts again from the full size, since broken lines may fit in larger type. After a success,
    // wrapped holds the breaks made for the last size tried.
    fit = CAddressFit::Fit(size, floor, [&](int tried) {
      canvas.SetFont(CAddressFit::AtSize(labelFont_, tried));
      wrapped = WrapReturnLines(canvas, lines, cell, withPicture);
      return ReturnTextFits(canvas, wrapped, cell, withPicture);
    });
    if (!fit.fits) {
      // After a failure the lines are broken anew at the size returned, so that breaks and type
      // match.
      canvas.SetFont(CAddressFit::AtSize(labelFont_, fit.size));
      wrapped = WrapReturnLines(canvas, lines, cell, withPicture);
    }
    lines = std::move(wrapped);
  }
  canvas.SetFont(previous);
  return fit;
}

// ---- The page ------------------------------------------------------------------------------------

void CLabelPrinter::PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) {
  CPrintEngine::PreparePage(canvas, layout, page, pageNumber);
  // On continuous stock the area is just one row from the corner: 3 columns at a pitch of 2.75
  // inches make it 825 wide, and a vertical pitch of 1 inch puts the bottom at -100.
  if (IsContinuous() && !Job().isPreview) {
    layout.left = layout.bodyTop = 0;
    layout.right = static_cast<int>(definition_->GetColumns() * definition_->GetHorizontalPitch() * 100);
    layout.bodyBottom = static_cast<int>(definition_->GetVerticalPitch() * -100);
    return;
  }
  float top = 0, bottom = 0, left = 0, right = 0;
  // Continuous stock gets this far only in preview, where its margins stay 0.
  if (!IsContinuous()) definition_->GetMargins(top, bottom, left, right);
  const PrintDeviceCaps& caps = canvas.GetCaps();
  const PrintPoint corner = canvas.LogicalToDevice({page.right, page.bottom});
  // Margins count from the paper's edge, so the unprintable band comes off: 0.5 inch at 600 pixels
  // per inch with a band of 100 leaves 200. A margin narrower than the band counts as 0.
  const PrintPoint topLeft = canvas.DeviceToLogical(
      {std::max(0, Scaled(caps.ppiX, left) - caps.offsetX), std::max(0, Scaled(caps.ppiY, top) - caps.offsetY)});
  // The same for the far edges, measured back from the page's bottom-right corner in device units.
  const PrintPoint bottomRight =
      canvas.DeviceToLogical({corner.x - std::max(0, Scaled(caps.ppiX, right) - caps.RightBand()),
                              corner.y - std::max(0, Scaled(caps.ppiY, bottom) - caps.BottomBand())});
  layout.left = topLeft.x;
  layout.bodyTop = topLeft.y;
  layout.right = bottomRight.x;
  layout.bodyBottom = bottomRight.y;
}

PrintRect CLabelPrinter::CellRect(const PrintRect& area, LabelCell cell) const {
  // Rounds the whole distance, not the pitch, so errors do not add up: row 3 at a pitch of 0.667
  // inch lies 200 down, where three rounded steps of 67 would give 201.
  const int y = area.top - static_cast<int>(std::lround(definition_->GetVerticalPitch() * 100.0 * cell.row));
  const int x = area.left + static_cast<int>(std::lround(definition_->GetHorizontalPitch() * 100.0 * cell.column));
  // A label that would run past the area's bottom is cut off there; max picks the higher edge, as
  // y falls downwards.
  return {x, y, x + LabelWidth(), std::max(area.bottom, y - LabelHeight())};
}

void CLabelPrinter::PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  const PrintRect area = layout_.Body();
  const int page = info.page;
  const int entries = static_cast<int>(GetEntries().size());
  const bool returnLabels = IsReturnLabels();
  const std::string text = returnLabels ? CReturnText::FromJob(Job()) : std::string();
  int index = returnLabels ? 0 : grid_.FirstEntry(page);
  // The last index to draw, inclusive. With 30 cells a page, 4 skipped and 27 entries, page 2
  // starts at 26 and ends at min(56, 27) - 1 = 26, one label.
  const int last = returnLabels ? grid_.CellsOn(page) - 1 : std::min(index + grid_.CellsOn(page), entries) - 1;
  const RecordBlockStyle style = CellStyle();
  const LabelCell start = grid_.StartCell(page);
  for (int row = start.row; row < grid_.Down() && index <= last; ++row) {
    // Only the first row begins at the start column; the rows below begin at the left.
    for (int column = row == start.row ? start.column : 0; column < grid_.Across() && index <= last; ++column) {
      const PrintRect cell = CellRect(area, {row, column});
      if (returnLabels)
        DrawReturnLabel(canvas, text, cell);
      else if (LoadRecord(document, GetEntries()[static_cast<size_t>(index)].recordId) && fontsReady_) {
        // A fresh copy for each cell, because the fit rewrites it; otherwise one long address
        // would shrink the labels after it.
        RecordBlockStyle fitted = style;
        FitLabelBlock(canvas, document, cell, fitted);
        DrawRecordBlock(canvas, document, cell, fitted);
      }
      if (Job().isPreview) {
        canvas.SetPen(kBlack, 1);
        canvas.SetNoBrush();
        // The outline is held to the label area at the left, top and right; CellRect has already
        // cut the bottom.
        canvas.DrawRectangle({std::max(cell.left, area.left), std::min(cell.top, area.top),
                              std::min(cell.right, area.right), cell.bottom});
      }
      // Also counts a record that did not load: its cell stays empty, and the entries after it
      // keep their places.
      ++index;
    }
  }
  // Return labels end by page number, address labels once the index has passed the last entry.
  if (returnLabels ? page >= returnPages_ : index >= entries) info.continuePrinting = false;
}

CLabelPrinter::ReturnPlace CLabelPrinter::PlaceReturnText(CPrintCanvas& canvas, const std::vector<std::string>& lines,
                                                          const PrintRect& cell, bool withPicture) const {
  const PrintSize block = CReturnText::Measure(canvas, lines);
  // Negative, as y falls downwards. In a cell from 0 to -100, a text 48 high starts at -50 + 24 =
  // -26; one 120 high would start at 10 and is held to 0.
  const int h = cell.bottom - cell.top;
  const int w = cell.Width();
  // Centred in the cell; a text taller than the cell starts at its top.
  const int textTop = std::min(cell.top, cell.top + (h - h / 2) + block.height / 2);
  // Centred across: a text as wide as the cell lies wholly inside it.
  ReturnPlace place{{}, cell.left + (w - block.width) / 2, textTop};
  if (withPicture) {
    // The picture's height follows the line feeds of the job's text, not the wrapped lines: with a
    // step of 16 it is 48 high up to 3 feeds and 64 at 4.
    const int feeds = CReturnText::LineFeeds(Job());
    const PrintFontMetrics metrics = canvas.GetFontMetrics();
    const int lineStep = metrics.height + metrics.externalLeading;
    place.picture = {cell.left, textTop, cell.left + CReturnText::kPictureWidth,
                     textTop - lineStep * std::max(feeds, kPictureMinLines)};
    place.left = place.picture.right + 1;
    const int drop = cell.top - textTop;
    place.top = textTop + drop / 2 + (feeds / 2 + 1) * metrics.height + (cell.bottom - textTop) / 2;
  }
  // The lines end at the cell's bottom at the lowest: a text the picture's
  // place would push below it goes up, as far as the cell's top.
  const int textHeight = static_cast<int>(lines.size()) * canvas.GetFontMetrics().height;
  // The outer min has the last word: a text 120 high in a cell of 100 would start at 20 and is put
  // at the cell's top, losing lines at the bottom instead.
  place.top = std::min(std::max(place.top, cell.bottom + textHeight), cell.top);
  return place;
}

void CLabelPrinter::DrawReturnLabel(CPrintCanvas& canvas, const std::string& text, const PrintRect& cell) {
  const PrintFont previous = canvas.GetFont();
  std::vector<std::string> lines = CReturnText::Lines(text);
  // A picture file that is not there keeps no room beside the text, nor
  // does a picture that gave way to the text.
  const std::string picture = CReturnText::PicturePath(Job());
  const bool withPicture = !pictureGivesWay_ && !picture.empty() && LoadPicture(picture);
  // Has to run before the placing below, because it may break lines into more lines. With no
  // usable font, the text is drawn unfitted in the canvas's font.
  if (fontsReady_) canvas.SetFont(CAddressFit::AtSize(labelFont_, FitReturnText(canvas, lines, cell, withPicture).size));
  const ReturnPlace place = PlaceReturnText(canvas, lines, cell, withPicture);
  // Empty when no picture is shown, as PlaceReturnText fills it only with one.
  pictureBox_ = place.picture;
  if (withPicture) DrawPicture(canvas, pictureBox_);
  CReturnText::Draw(canvas, lines, place.left, place.top, cell.bottom);
  canvas.SetFont(previous);
}
