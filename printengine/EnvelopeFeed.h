#pragma once

// Where an envelope lies on the printer's page. On envelope paper the page
// is the envelope itself, lying as it is drawn (long side across), whichever
// way it is fed: the envelope fills the page from its corner. A printer that
// cannot feed envelopes prints them on letter paper, the 8.5-inch feed path:
// horizontal feeds (0 left, 1 centre, 2 right) on a portrait sheet, vertical
// feeds (3 left, 4 centre, 5 right) on a landscape one, and a centred or
// right feed moves the addresses across the path: horizontal feeds along x,
// vertical feeds along y. The envelope's outline is what Print Preview draws
// around it.

#include "printengine/EnvelopeSizes.h"
#include "printengine/PrintCanvas.h"

enum EnvelopeFeedPosition : int {
  kFeedHorizontalLeft = 0,
  kFeedHorizontalCentre = 1,
  kFeedHorizontalRight = 2,
  kFeedVerticalLeft = 3,
  kFeedVerticalCentre = 4,
  kFeedVerticalRight = 5,
};

struct EnvelopePlacement {
  int shiftX = 0;     // added to both addresses' left edges
  int shiftY = 0;     // added to both addresses' tops
  PrintRect frame;    // the envelope's outline; all 0 for a feed outside 0-5
};

class CEnvelopeFeed {
 public:
  // Portrait for the horizontal feeds (and any value below them).
  static bool IsPortrait(int feed) { return feed < kFeedVerticalLeft; }
  // The placement of an envelope of that size on the feed path; offset is
  // the printer's unprintable corner in logical units (x >= 0, y <= 0).
  static EnvelopePlacement Place(int feed, const EnvelopeSize& size, PrintPoint offset);
  // An envelope at the page's corner, unmoved: the left feeds' placement,
  // and every feed's where the page is the envelope.
  static EnvelopePlacement AtCorner(const EnvelopeSize& size, PrintPoint offset);
};
