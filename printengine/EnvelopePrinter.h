#pragma once

// Envelopes (print kind 1): one envelope per page, the return address with
// an optional picture to its left at one position and the delivery address
// of one record, drawn through the definition's address-record template, at
// another, optionally with its POSTNET bar code a quarter inch below it. The
// saved envelope definition gives the envelope size, the four positions, the
// fonts (text: delivery address, title: return address) and the template;
// the job gives the feed, the bar code, the return text and picture, and
// capitals and punctuation. A delivery address that does not fit the
// envelope right of and below its position is drawn in a smaller type
// (CAddressFit); one warning before the job names those that do not fit
// even so, and those that print whole with a shorter bar code than their
// own, or none (a small envelope's room is narrower than the longest code).

#include <string>

#include "printengine/AddressFit.h"
#include "printengine/EnvelopeFeed.h"
#include "printengine/FitWarning.h"
#include "printengine/JobDefinition.h"
#include "printengine/PrintEngine.h"

// The positions of one envelope page in logical units.
struct EnvelopePositions {
  PrintPoint returnAt;    // the return address's top-left corner
  PrintPoint deliveryAt;  // the delivery address's top-left corner
  PrintRect frame;        // the envelope's outline; empty without envelope paper
};

class CEnvelopePrinter : public CPrintEngine {
 public:
  // Loads the saved envelope definition at the job's definition index and
  // clears theEnvelopePaperFlag (the printer set-up sets it when it puts the
  // envelope's paper on the printer).
  explicit CEnvelopePrinter(const PrintJobSettings& job = thePrintJob);
  ~CEnvelopePrinter() override;

  // False, after "Unable to complete operation.", when the job's definition
  // index names no stored definition.
  bool PreparePrinting(PrintPageInfo& info) override;
  // Makes the fonts, then builds the entries, each checked against the
  // envelope; names those that do not fit.
  bool BeginPrinting(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  // One envelope per record, at least one page.
  int CountPages(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;

  const EnvelopePositions& GetPositions() const { return positions_; }
  // The envelope size of the definition's paper name.
  const EnvelopeSize& GetSize() const;
  // The envelope's paper, asked for in the feed's orientation (the set-up
  // lays envelope paper long side across whatever the feed, as it is drawn;
  // only letter paper, for a printer without an envelope feed, turns).
  bool IsPortrait() const override;
  int GetPaperCode() const override;
  // Where the return picture goes on the last page drawn (empty without one).
  const PrintRect& GetPictureBox() const { return pictureBox_; }

 protected:
  void PreparePage(CPrintCanvas& canvas, PageLayout& layout, const PrintRect& page, int pageNumber) override;
  void PrintPageBody(CPrintCanvas& canvas, PrintPageInfo& info, CKelvorDocData& document) override;
  void DrawRecord(CPrintCanvas&, CKelvorDocData&, const PrintRect&) override {}
  // The fit check of a record's delivery address; the sizes stay untouched.
  void MeasureRecord(CPrintCanvas& canvas, CKelvorDocData& document, PrintRecordEntry& entry) override;

  // The return address at its position in the page rectangle: the return
  // text in the return font and, when the job has a picture, the picture
  // drawn into a box to its left (a file that makes no picture leaves the
  // box empty; the text stays right of it).
  void DrawReturnAddress(CPrintCanvas& canvas, const PrintRect& rect);
  // The current record's block at the delivery position.
  void DrawDeliveryAddress(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect);

 private:
  // Outlines the envelope in Print Preview, leaving out the edges that lie
  // on the paper's unprintable border.
  void DrawFrame(CPrintCanvas& canvas) const;
  // The room of the delivery address on the page: from its position to the
  // envelope's right and bottom edges (the page's without envelope paper).
  PrintRect DeliveryRoom(const PrintRect& page) const;

  CJobDefinition definition_;
  PrintFont deliveryFont_;
  PrintFont contrastFont_;
  PrintFont returnFont_;
  bool fontsReady_ = false;        // the delivery and contrast fonts were made
  bool returnFontReady_ = false;
  EnvelopePositions positions_;
  PrintRect pictureBox_;
  PrintRect pageRect_;  // the job's page, for the fit check
  CFitWarning warning_;
};
