/*
 * Prints one envelope per record, with the return address and the record's delivery address each
 * at its own position. BeginPrinting makes the fonts and works out page 1's positions before the
 * base engine builds the entries, because MeasureRecord fits each address into the room those
 * positions leave. PreparePage refills positions_ for a page, and the room, both addresses and the
 * preview outline are all taken from it. PrintPageBody then draws the record whose place in the
 * entries matches the page number.
 */
#include "printengine/EnvelopePrinter.h"

#include <algorithm>

#include "core/services/ABUtility.h"
#include "printdefs/ABReportKinds.h"
#include "printengine/AddressBlockStyle.h"
#include "printengine/EnvelopeStringIds.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/PrinterPaper.h"
#include "printengine/ReturnText.h"

namespace {

// The picture box's top is 0.12 inch below the text's top.
constexpr int kPictureDrop = 12;

// A definition's font, when it can be made (a face and a size).
bool MakeFont(const DefFont& def, PrintFont& font) {
  // On failure font is left as it was, so callers go by the result and not by the font.
  if (def.size <= 0 || def.face.empty()) return false;
  font = PrintFont::FromPoints(def.face, def.size, def.bold != 0, def.italic != 0);
  return true;
}

// A position in inches as a device distance less the unprintable band,
// never negative.
int DevicePosition(int ppi, float inches, int offset) {
  // At 300 pixels per inch, 0.5 inch with a band of 50 gives 150 - 50 = 100; a position inside the
  // band becomes 0.
  return std::max(0, static_cast<int>(static_cast<float>(ppi) * inches) - offset);
}

}  // namespace

CEnvelopePrinter::CEnvelopePrinter(const PrintJobSettings& job)
    : CPrintEngine(job), definition_(Job().definitionIndex, std::make_unique<CABEnvelopeClass>()) {
  theEnvelopePaperFlag = 0;
}

CEnvelopePrinter::~CEnvelopePrinter() = default;

bool CEnvelopePrinter::PreparePrinting(PrintPageInfo& info) {
  // The base set-up does not run when the definition was not loaded.
  return definition_.CheckLoaded() && CPrintEngine::PreparePrinting(info);
}

const EnvelopeSize& CEnvelopePrinter::GetSize() const { return CEnvelopeSizes::Find(definition_->GetPaperName()); }

bool CEnvelopePrinter::IsPortrait() const { return CEnvelopeFeed::IsPortrait(Job().feedPosition); }

int CEnvelopePrinter::GetPaperCode() const { return GetSize().paperCode; }

bool CEnvelopePrinter::BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  fontsReady_ = MakeFont(definition_->GetTextFont(), deliveryFont_);
  if (fontsReady_) {
    contrastFont_ = deliveryFont_;
    // The contrast font has the opposite weight, so it stands out from bold as well as from
    // regular type.
    contrastFont_.weight = deliveryFont_.IsBold() ? 400 : 700;
    // Tried only once the delivery font exists. If it fails, DrawReturnAddress keeps the font the
    // canvas already has.
    returnFontReady_ = MakeFont(definition_->GetTitleFont(), returnFont_);
  }
  // The positions of the first page, where every record is checked.
  pageRect_ = info.pageRect;
  // Must come before the base call, since MeasureRecord reads positions_ and pageRect_ while the
  // entries are built.
  PreparePage(canvas, layout_, pageRect_, 1);
  const bool begun = CPrintEngine::BeginPrinting(canvas, info, document);
  // Shown after the base call, when the misfits of all entries have been gathered.
  warning_.Show(kMsgEnvelopeOverflow);
  return begun;
}

void CEnvelopePrinter::MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry&) {
  if (!fontsReady_) return;
  RecordBlockStyle style = AddressBlockStyle(deliveryFont_, contrastFont_, definition_->GetTemplateName(), Job());
  // Uses the room the drawing uses, so that the warning and the printed envelope agree.
  const PrintRect room = DeliveryRoom(pageRect_);
  // An address that does not fit is named for its lines alone.
  if (!CAddressFit::FitBlock(*this, canvas, document, room, style).fits)
    warning_.AddMisfit(AddressName(document));
  else
    TellCodeLoss(warning_, document, style, room.Width());
}

PrintRect CEnvelopePrinter::DeliveryRoom(const PrintRect& page) const {
  PrintRect room = page;
  // Logical y falls going down the page, so adding the position's y lowers the top.
  room.top += positions_.deliveryAt.y;
  room.left += positions_.deliveryAt.x;
  const PrintRect& envelope = positions_.frame;
  if (envelope.right > envelope.left) {
    room.right = std::min(room.right, envelope.right);
    // The higher of the two bottoms is the larger number: a page bottom of -1070 and an envelope
    // bottom of -413 give -413.
    room.bottom = std::max(room.bottom, envelope.bottom);
  }
  return room;
}

int CEnvelopePrinter::CountPages(CPrintCanvas&, PrintPageInfo&, CKelvorDocData&) {
  // A job without entries still has one page, on which PrintPageBody draws no address and ends the
  // job.
  return std::max(1, static_cast<int>(GetEntries().size()));
}

void CEnvelopePrinter::PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) {
  CPrintEngine::PreparePage(canvas, layout, page, pageNumber);
  const PrintDeviceCaps& caps = canvas.GetCaps();
  float returnTop = 0, returnLeft = 0, deliveryTop = 0, deliveryLeft = 0;
  definition_->GetMargins(returnTop, returnLeft, deliveryTop, deliveryLeft);
  // Starts from zero for each page, so the feed's shift is not added twice and an old frame does
  // not linger.
  positions_ = EnvelopePositions{};
  positions_.returnAt = canvas.DeviceToLogical(
      {DevicePosition(caps.ppiX, returnLeft, caps.offsetX), DevicePosition(caps.ppiY, returnTop, caps.offsetY)});
  positions_.deliveryAt = canvas.DeviceToLogical(
      {DevicePosition(caps.ppiX, deliveryLeft, caps.offsetX), DevicePosition(caps.ppiY, deliveryTop, caps.offsetY)});
  // Without envelope paper the frame stays empty, which DeliveryRoom takes as leave to use the
  // whole page.
  if (!theEnvelopePaperFlag) return;
  // On envelope paper the page is the envelope; on letter the feed places it.
  const PrintPoint offset = canvas.DeviceToLogical({caps.offsetX, caps.offsetY});
  const EnvelopePlacement placement = CPrinterPaper::IsEnvelope(GetPrinterPaper().paperCode)
                                          ? CEnvelopeFeed::AtCorner(GetSize(), offset)
                                          : CEnvelopeFeed::Place(Job().feedPosition, GetSize(), offset);
  // Both addresses move together. An envelope 650 long on the centred horizontal feed shifts them
  // by 425 - 325 = 100; at the corner the shift is 0.
  for (PrintPoint* at : {&positions_.returnAt, &positions_.deliveryAt}) {
    at->x += placement.shiftX;
    at->y += placement.shiftY;
  }
  positions_.frame = placement.frame;
}

void CEnvelopePrinter::PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) {
  const std::vector<PrintRecordEntry>& entries = GetEntries();
  const int count = static_cast<int>(entries.size());
  // Page n shows entry n - 1. A record that does not load leaves its page blank, and the job goes
  // on.
  if (info.page <= count && LoadRecord(document, entries[static_cast<size_t>(info.page - 1)].recordId)) {
    DrawReturnAddress(canvas, info.pageRect);
    DrawDeliveryAddress(canvas, document, info.pageRect);
  }
  if (info.page >= count) info.continuePrinting = false;
  if (Job().isPreview && theEnvelopePaperFlag) DrawFrame(canvas);
}

void CEnvelopePrinter::DrawFrame(CPrintCanvas& canvas) const {
  const PrintRect& f = positions_.frame;
  const PrintPoint topLeft{f.left, f.top}, topRight{f.right, f.top};
  const PrintPoint bottomRight{f.right, f.bottom}, bottomLeft{f.left, f.bottom};
  canvas.SetPen(kBlack, 1);
  // A frame at the corner has top 1 and left -1, so the tests here and below leave out those two
  // edges and draw the other two.
  if (f.top <= 0) canvas.DrawLine(topLeft, topRight);
  canvas.DrawLine(topRight, bottomRight);
  if (f.bottom <= 0) canvas.DrawLine(bottomRight, bottomLeft);
  if (f.left >= 0) canvas.DrawLine(bottomLeft, topLeft);
}

void CEnvelopePrinter::DrawReturnAddress(CPrintCanvas& canvas, const PrintRect& rect) {
  PrintRect text = rect;
  text.top += positions_.returnAt.y;
  text.left += positions_.returnAt.x;
  const PrintFont previous = canvas.GetFont();
  if (fontsReady_ && returnFontReady_) canvas.SetFont(returnFont_);
  pictureBox_ = PrintRect{};
  const std::string picture = CReturnText::PicturePath(Job());
  if (!picture.empty()) {
    // At least one line high, also for a return text of one line.
    const int lines = std::max(1, CReturnText::LineFeeds(Job()));
    // Taken after the font is chosen, as the box's height follows the type: 3 line feeds at a
    // height of 16 put its bottom 48 below the text's top, which makes it 36 high.
    const int textHeight = canvas.GetFontMetrics().height;
    pictureBox_ = {text.left, text.top - kPictureDrop, text.left + CReturnText::kPictureWidth,
                   text.top - lines * textHeight};
    if (LoadPicture(picture)) DrawPicture(canvas, pictureBox_);
    text.left = pictureBox_.right + 1;
  }
  CReturnText::Draw(canvas, CReturnText::Lines(CReturnText::FromJob(Job())), text.left, text.top, text.bottom);
  canvas.SetFont(previous);
}

void CEnvelopePrinter::DrawDeliveryAddress(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) {
  if (!fontsReady_) return;
  const PrintRect room = DeliveryRoom(rect);
  RecordBlockStyle style = AddressBlockStyle(deliveryFont_, contrastFont_, definition_->GetTemplateName(), Job());
  // Fits the record again, as nothing is kept from the check, and leaves the chosen type in style.
  // The result is not looked at: an address that does not fit is drawn all the same.
  CAddressFit::FitBlock(*this, canvas, document, room, style);
  DrawRecordBlock(canvas, document, room, style);
}
