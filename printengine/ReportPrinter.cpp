/*
 * Prints address records as a saved report definition lays them out, answering the base engine's
 * questions about paper, columns, rows, fonts and page layout from that definition. The
 * constructor loads it, and PreparePrinting refuses the job if that failed. BeginPrinting then
 * makes the fonts and lays out the first panel, which measuring, page layout and drawing depend
 * on. Page positions are worked out in device pixels and turned into logical units at the end.
 */
#include "printengine/ReportPrinter.h"

#include <algorithm>

#include "core/services/ABUtility.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/PaperNames.h"
#include "printengine/PrintJobSettings.h"

namespace {

// Templates whose empty lines always print (each name ends in the inch mark).
const char* const kKeepEmptyLineTemplates[] = {
    "Name, Event1 & Event2 - 3\"",
    "Name, Event1 & Event2 - 4.5\"",
    "Name, Event1 & Event2 - 7\"",
};

// A definition's font, when it can be made (a face and a size).
bool MakeFont(const DefFont& def, PrintFont& font) {
  // On failure the caller's font is left untouched.
  if (def.size <= 0 || def.face.empty()) return false;
  font = PrintFont::FromPoints(def.face, def.size, def.bold != 0, def.italic != 0);
  return true;
}

// Pixels per inch times inches, truncated towards zero.
int Scaled(int ppi, float inches) { return static_cast<int>(static_cast<float>(ppi) * inches); }

}  // namespace

CReportPrinter::CReportPrinter(const PrintJobSettings& job) : CReportPrinter(job, std::make_unique<CABReportClass>()) {}

CReportPrinter::CReportPrinter(const PrintJobSettings& job, std::unique_ptr<CABBaseReportDef> definition)
    : CPrintEngine(job), definition_(std::move(definition)) {
  std::string key;
  // The index is first turned into a key, and only a key that was found is loaded; if either step
  // fails the flag stays false.
  definitionLoaded_ = definition_->GetKeyAt(Job().definitionIndex, key) && definition_->Get(key);
}

bool CReportPrinter::PreparePrinting(PrintPageInfo& info) {
  if (!definitionLoaded_) {
    theUtility.MessageBoxFailed();
    return false;
  }
  return CPrintEngine::PreparePrinting(info);
}

CReportPrinter::~CReportPrinter() = default;

bool CReportPrinter::BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  const DefFont& text = definition_->GetTextFont();
  // Without a usable text font the title font is not tried either, and DrawRecord draws nothing.
  fontsReady_ = MakeFont(text, textFont_);
  if (fontsReady_) {
    contrastFont_ = textFont_;
    // Same face and size with the opposite weight, so that the contrast shows whether the text
    // itself is bold (then 400) or not (then 700).
    contrastFont_.weight = textFont_.IsBold() ? 400 : 700;
    titleFontReady_ = MakeFont(definition_->GetTitleFont(), titleFont_);
  }
  layoutReady_ = info.pageRect.Width() > 0 && info.pageRect.Height() > 0;
  // Must come before the base call, which builds the entries: MeasureRecord needs the column laid
  // out here.
  if (layoutReady_) PrepareFirstPanel(canvas, info.pageRect);
  return CPrintEngine::BeginPrinting(canvas, info, document);
}

void CReportPrinter::MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) {
  // A row count of 0 means free flow. With fixed rows, no columns or no layout the entry is left
  // unmeasured.
  if (!layoutReady_ || GetColumnCount() < 1 || definition_->GetRows() > 0) return;
  const PrintRect body = layout_.Body();
  // The column is cut off at the body's right edge, so a block is never measured wider than the
  // body.
  const PrintRect column{body.left, body.top, std::min(body.right, body.left + ColumnWidth()), body.bottom};
  KeepMeasure(entry, MeasureRecordBlock(canvas, document, column, FlowStyle()));
}

void CReportPrinter::PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int) {
  // Starts from defaults, so that no value of an earlier layout is carried over.
  layout = PageLayout{};
  const PrintDeviceCaps& caps = canvas.GetCaps();
  const PrintPoint pageCorner = canvas.LogicalToDevice({page.right, page.bottom});
  const int bottomBand = caps.BottomBand();
  const int rightBand = caps.RightBand();
  float top = 0, bottom = 0, left = 0, right = 0;
  definition_->GetMargins(top, bottom, left, right);
  const DefHeading& title = definition_->GetTitle();
  const DefHeading& footer = definition_->GetFooter();

  // Margins count from the paper's edge, device positions from the printable area, so the
  // unprintable offset is taken off. At 600 pixels per inch with an offset of 100, a margin of 0.5
  // gives 300 - 100 = 200; one of 0.125 gives 75 - 100, held at 0.
  const int titleTop = std::max(0, Scaled(caps.ppiY, title.margin) - caps.offsetY);
  const int footerBottom = pageCorner.y - std::max(0, Scaled(caps.ppiY, footer.margin) - bottomBand);

  const PrintFont previous = canvas.GetFont();
  // Headings are measured in the font DrawHeadingLine uses, or the space kept for them would not
  // fit the text drawn.
  canvas.SetFont(titleFontReady_ ? titleFont_ : textFont_);
  auto headingHeight = [&](const DefHeading& heading) {
    // A heading that is switched off takes no height, so only the margins limit the body on that
    // side.
    return heading.flag ? canvas.HundredthsToDeviceY(canvas.GetTextExtent(heading.text).height) : 0;
  };
  const int footerTop = footerBottom - headingHeight(footer);
  const int titleBottom = titleTop + headingHeight(title);

  // The body starts at the lower of title bottom and top margin. With the title ending at 280 and
  // an offset of 100 at 600 pixels per inch, a 1 inch margin gives 500, while 0.25 inch gives 50
  // and the title's 280 wins. The body's bottom mirrors this with the footer.
  const int bodyTop = std::max(titleBottom, std::max(0, Scaled(caps.ppiY, top) - caps.offsetY));
  const int bodyBottom =
      std::min(footerTop, pageCorner.y - std::max(0, Scaled(caps.ppiY, bottom) - bottomBand));
  const int bodyLeft = std::max(0, Scaled(caps.ppiX, left) - caps.offsetX);
  const int bodyRight = pageCorner.x - std::max(0, Scaled(caps.ppiX, right) - rightBand);

  const PrintPoint topLeft = canvas.DeviceToLogical({bodyLeft, titleTop});
  const PrintPoint bottomRight = canvas.DeviceToLogical({bodyRight, footerBottom});
  layout.left = topLeft.x;
  layout.titleTop = topLeft.y;
  layout.right = bottomRight.x;
  layout.footerBottom = bottomRight.y;
  layout.bodyTop = canvas.DeviceToLogical({0, bodyTop}).y;
  layout.bodyBottom = canvas.DeviceToLogical({0, bodyBottom}).y;
  // These are the full margins, with the unprintable offsets kept beside them rather than taken
  // off. Vertical distances change sign, in keeping with logical y values that fall down the page.
  layout.leftMargin = canvas.DeviceToHundredthsX(Scaled(caps.ppiX, left));
  layout.printOffsetX = canvas.DeviceToHundredthsX(caps.offsetX);
  layout.topMargin = -canvas.DeviceToHundredthsY(Scaled(caps.ppiY, top));
  layout.printOffsetY = -canvas.DeviceToHundredthsY(caps.offsetY);
  layout.bottomMargin = -canvas.DeviceToHundredthsY(Scaled(caps.ppiY, bottom));
  layout.rightMargin = canvas.DeviceToHundredthsX(Scaled(caps.ppiX, right));
  layout.titleMargin = -canvas.DeviceToHundredthsY(Scaled(caps.ppiY, title.margin));
  layout.footerMargin = -canvas.DeviceToHundredthsY(Scaled(caps.ppiY, footer.margin));

  // The heading font is still selected here, so the column gap and line height come from it;
  // restoring the previous font earlier would change both.
  const PrintFontMetrics metrics = canvas.GetFontMetrics();
  layout.columnGap = 10 * metrics.averageCharWidth;
  layout.lineHeight = metrics.height + metrics.externalLeading;
  canvas.SetFont(previous);
}

void CReportPrinter::PrintHeader(CPrintCanvas& canvas, const PrintRect& band, int page) {
  PrintHeading(canvas, band, page, true);
}

void CReportPrinter::PrintFooter(CPrintCanvas& canvas, const PrintRect& band, int page) {
  PrintHeading(canvas, band, page, false);
}

void CReportPrinter::PrintHeading(CPrintCanvas& canvas, const PrintRect& band, int page, bool title) {
  const DefHeading& heading = title ? definition_->GetTitle() : definition_->GetFooter();
  if (heading.flag) DrawHeadingLine(canvas, band, page, heading.text, title);
}

void CReportPrinter::DrawHeadingLine(CPrintCanvas& canvas, const PrintRect& band, int page, const std::string& line,
                                     bool title) {
  std::string parts[3];
  SplitTitleText(line, page, parts[0], parts[1], parts[2]);
  const PrintFont previous = canvas.GetFont();
  canvas.SetFont(HeadingFont());
  // Parts are placed at the left, centre and right of the band. In a band from 0 to 7500, a text
  // 1500 wide starts at 0, 3000 or 6000.
  for (int part = 0; part < 3; ++part) {
    const std::string& text = parts[part];
    if (text.empty()) continue;
    const PrintSize size = canvas.GetTextExtent(text);
    const int x = part == 0   ? band.left
                  : part == 1 ? band.left + (band.Width() - size.width) / 2
                              : band.right - size.width;
    // Text is placed by its top edge, so a footer starts its own height above the band's bottom:
    // at bottom -10500 and height 150 it is drawn at -10350.
    canvas.DrawText(text, x, title ? band.top : band.bottom + size.height);
  }
  canvas.SetFont(previous);
}

// Booklet, orientation, paper code and page format are all looked up from the same paper name,
// which keeps them consistent with each other.
bool CReportPrinter::IsBooklet() const { return CPaperNames::IsBooklet(definition_->GetPaperName()); }

bool CReportPrinter::IsPortrait() const {
  return CPaperNames::IsPortrait(definition_->GetPaperName(), definition_->GetOrientation() == 0);
}

int CReportPrinter::GetPaperCode() const { return CPaperNames::Find(definition_->GetPaperName()).paperCode; }

PageFormatKind CReportPrinter::GetPageFormat() const { return CPaperNames::Find(definition_->GetPaperName()).format; }

int CReportPrinter::GetColumnCount() const { return definition_->GetColumns(); }

int CReportPrinter::GetRowCount(CPrintCanvas&) const { return definition_->GetRows(); }

bool CReportPrinter::SkipEmptyFields() const { return Job().skipEmptyFields != 0; }

std::string CReportPrinter::GetTemplateName() const { return definition_->GetTemplateName(); }

RecordBlockStyle CReportPrinter::DrawStyle() const {
  RecordBlockStyle style;
  style.font = textFont_;
  style.altFont = contrastFont_;
  style.templateName = GetTemplateName();
  // The job's setting is only the starting value: a template name that matches the list exactly,
  // inch mark included, overrides it.
  style.skipEmptyRows = SkipEmptyFields();
  for (const char* name : kKeepEmptyLineTemplates)
    if (style.templateName == name) style.skipEmptyRows = false;
  return style;
}

void CReportPrinter::DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) {
  if (fontsReady_) DrawRecordBlock(canvas, document, rect, DrawStyle());
}
