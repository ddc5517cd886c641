#pragma once

#include <string>
#include <vector>

// A page of a PDF file rasterised in grey (poppler's pdftoppm), to look at
// what the printed lines and bars are made of: which pixels are dark, and
// the dark runs along a row or a column.
class GreyRaster {
 public:
  // A dark stretch of pixels, first to last inclusive.
  struct Run {
    int first = 0;
    int last = 0;
    int Length() const { return last - first + 1; }
  };

  // Reads a binary PGM file (pdftoppm -gray); Ok is false when it cannot.
  explicit GreyRaster(const std::string& pgmPath);
  // Page `page` of the PDF file at dpi dots per inch, written beside it.
  static GreyRaster Render(const std::string& pdfPath, int page, int dpi);

  // The raster turned a quarter turn clockwise: a landscape drawing that a
  // portrait page carries turned (text running up the page) reads upright.
  GreyRaster TurnedClockwise() const;

  bool Ok() const { return !pixels_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Darker than mid-grey; outside the page is light.
  bool Dark(int x, int y) const;
  // The dark runs along row y from x0 to x1, and along column x from y0 to y1.
  std::vector<Run> RowRuns(int y, int x0, int x1) const;
  std::vector<Run> ColumnRuns(int x, int y0, int y1) const;
  // The dark run along column x through the dark pixel (x, y).
  Run ColumnRunThrough(int x, int y) const;

 private:
  GreyRaster() = default;

  int width_ = 0;
  int height_ = 0;
  std::vector<unsigned char> pixels_;
};
