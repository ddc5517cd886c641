/*
 * Works out the paper and orientation of a job from the paper code asked for and what the queue
 * reports. Decide looks the code up in a fixed table, has Offers compare its measure with the
 * queue's size names, and for an envelope has FeedsEnvelopes choose between envelope and letter
 * paper. The result is a plain value: nothing here touches the printer.
 */
#include "printengine/PrinterPaper.h"

#include <algorithm>
#include <cstdlib>
#include <string>

int theEnvelopePaperFlag = 0;

namespace {

// Hundredths of a millimetre in an inch, times the inch fractions below.
constexpr int Inch(double inches) { return static_cast<int>(inches * 2540 + 0.5); }

// Inch(8.5) is 21590 and Inch(11) is 27940. Ledger is tabloid turned on its side, so its width is
// the longer measure.
const PaperSizeCode kSizes[] = {
    {1, wxPAPER_LETTER, Inch(8.5), Inch(11), false},
    {3, wxPAPER_TABLOID, Inch(11), Inch(17), false},
    {4, wxPAPER_LEDGER, Inch(17), Inch(11), false},
    {5, wxPAPER_LEGAL, Inch(8.5), Inch(14), false},
    {19, wxPAPER_ENV_9, Inch(3.875), Inch(8.875), true},
    {20, wxPAPER_ENV_10, Inch(4.125), Inch(9.5), true},
    {21, wxPAPER_ENV_11, Inch(4.5), Inch(10.375), true},
    {22, wxPAPER_ENV_12, Inch(4.75), Inch(11), true},
    {23, wxPAPER_ENV_14, Inch(5), Inch(11.5), true},
    {37, wxPAPER_ENV_MONARCH, Inch(3.875), Inch(7.5), true},
    {38, wxPAPER_ENV_PERSONAL, Inch(3.625), Inch(6.5), true},
};

// Sizes within a millimetre are the same paper.
constexpr int kSameSize = 100;

// The paper sources through which an envelope can be fed.
const char* const kEnvelopeSources[] = {"manual", "envelope", "by-pass-tray"};

// A queue's 21600 x 27900 still counts as letter: it is off by 10 and 40, within the 100 allowed.
bool SameSize(int a, int b) { return std::abs(a - b) <= kSameSize; }

bool IsSize(const std::string& name, const PaperSizeCode& size) {
  int width = 0, length = 0;
  // A name without a known measure matches no paper code.
  if (!CupsQueues::MediaSize(name, width, length)) return false;
  return (SameSize(width, size.widthHundredthsMm) && SameSize(length, size.lengthHundredthsMm)) ||
         (SameSize(width, size.lengthHundredthsMm) && SameSize(length, size.widthHundredthsMm));
}

}  // namespace

const PaperSizeCode* CPrinterPaper::FindSize(int paperCode) {
  for (const PaperSizeCode& size : kSizes)
    if (size.code == paperCode) return &size;
  return nullptr;
}

bool CPrinterPaper::IsEnvelope(int paperCode) {
  const PaperSizeCode* size = FindSize(paperCode);
  return size && size->envelope;
}

bool CPrinterPaper::Offers(const CupsQueues::PaperOffer& offer, int paperCode) {
  if (offer.sizes.empty()) return true;
  // Code 256 has no entry in the table, so it must be answered before FindSize, whose null would
  // mean "not offered".
  if (paperCode == kPaperUserDefined)
    return std::any_of(offer.sizes.begin(), offer.sizes.end(),
                       [](const std::string& name) { return name.starts_with("custom_"); });
  const PaperSizeCode* size = FindSize(paperCode);
  return size && std::any_of(offer.sizes.begin(), offer.sizes.end(),
                             [size](const std::string& name) { return IsSize(name, *size); });
}

bool CPrinterPaper::FeedsEnvelopes(const CupsQueues::PaperOffer& offer) {
  if (offer.sources.empty()) return true;
  return std::any_of(offer.sources.begin(), offer.sources.end(), [](const std::string& source) {
    return std::any_of(std::begin(kEnvelopeSources), std::end(kEnvelopeSources),
                       [&source](const char* feed) { return source == feed; });
  });
}

PaperDecision CPrinterPaper::Decide(const PaperRequest& request, const CupsQueues::PaperOffer& offer) {
  PaperDecision decision;
  PrinterPaper& paper = decision.paper;
  paper.portrait = request.portrait;
  paper.paperCode = request.paperCode;
  if (request.paperCode != -1) {
    const PaperSizeCode* size = FindSize(request.paperCode);
    // Returning here leaves paper.set false, which is what keeps the printer as it is.
    if (!size && request.paperCode != kPaperUserDefined) {
      decision.cannotApply = true;
      return decision;
    }
    // Asked for the requested code, before an envelope may be replaced by letter below; later it
    // would report on the letter paper instead.
    decision.notOffered = !Offers(offer, request.paperCode);
    // Code 20 with only the source "tray-1" becomes code 1, and is portrait at feed position 0 but
    // not at 3 or in preview. With "manual" offered it stays 20 and is not portrait.
    if (size && size->envelope) {
      decision.envelope = true;
      if (!FeedsEnvelopes(offer)) paper.paperCode = 1;
      // Envelope paper is the envelope lying as it is drawn, long side
      // across, however it is fed; on letter the feed turns the sheet.
      paper.portrait = !IsEnvelope(paper.paperCode) && request.feedPosition < 3 && !request.preview;
    }
    if (request.paperCode == kPaperUserDefined) {
      paper.lengthTenthsMm = request.lengthTenthsMm;
      paper.widthTenthsMm = request.widthTenthsMm;
    }
  }
  // Also reached for code -1, which stays in paperCode while the orientation takes effect.
  paper.set = true;
  return decision;
}
