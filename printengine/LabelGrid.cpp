/*
 * Derives start cells, first entries and page counts from the number of cells skipped on page 1.
 */
#include "printengine/LabelGrid.h"

#include <algorithm>

CLabelGrid::CLabelGrid(int across, int down, int startRow, int startColumn)
    : across_(std::max(0, across)),
      down_(std::max(0, down)),
      startRow_(std::max(1, startRow)),
      startColumn_(std::max(1, startColumn)) {}

int CLabelGrid::Skipped() const {
  if (PerPage() == 0) return 0;
  // Capped so that page 1 keeps a cell. With 3 across, row 2 and column 2 skip 3 + 1 = 4.
  return std::min(PerPage() - 1, (startRow_ - 1) * across_ + startColumn_ - 1);
}

LabelCell CLabelGrid::StartCell(int page) const {
  if (page != 1 || across_ == 0) return {};
  const int skipped = Skipped();
  return {skipped / across_, skipped % across_};
}

int CLabelGrid::FirstEntry(int page) const { return page <= 1 ? 0 : (page - 1) * PerPage() - Skipped(); }

int CLabelGrid::PagesFor(int entries) const {
  const int first = CellsOn(1);
  if (entries <= first || PerPage() == 0) return 1;
  // Rounds up: 27 entries with 26 cells on page 1 take 2 pages.
  return 1 + (entries - first + PerPage() - 1) / PerPage();
}
