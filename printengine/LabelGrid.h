#pragma once

// Which labels of a sheet a page of a label job fills: a grid of labels
// across and down, a start row and column on the first page (a partly used
// sheet), and the entries each page takes. Every page follows from its
// number alone, so that Print Preview shows the same labels in any order.

struct LabelCell {
  int row = 0;     // from 0
  int column = 0;  // from 0
  bool operator==(const LabelCell&) const = default;
};

class CLabelGrid {
 public:
  // Start row and column are 1-based; values below 1 count as 1.
  CLabelGrid(int across, int down, int startRow, int startColumn);

  int Across() const { return across_; }
  int Down() const { return down_; }
  int PerPage() const { return across_ * down_; }
  // The cells the start row and column leave empty on the first page.
  int Skipped() const;
  // The first cell a page fills: the start cell on the first page.
  LabelCell StartCell(int page) const;
  // The cells a page fills from its start cell.
  int CellsOn(int page) const { return PerPage() - (page == 1 ? Skipped() : 0); }
  // The first entry a page shows.
  int FirstEntry(int page) const;
  // The pages that entries records fill, at least one.
  int PagesFor(int entries) const;

 private:
  int across_;
  int down_;
  int startRow_;
  int startColumn_;
};
