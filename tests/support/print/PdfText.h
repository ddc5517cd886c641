#pragma once

#include <string>
#include <vector>

// What poppler's tools read out of a PDF file: its page count and page size
// (pdfinfo) and every word with its box (pdftotext -bbox), in points from
// the top-left corner of its page; on request its images (pdfimages -list).
class PdfText {
 public:
  struct Word {
    int page = 0;  // from 1
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    std::string text;
  };

  // An image as the file holds it: its pixels and the resolution at which
  // the page shows them, so that it covers width / xPpi inches.
  struct Image {
    int page = 0;      // from 1
    std::string type;  // "image", or "smask" for an image's transparency
    int width = 0, height = 0;
    int xPpi = 0, yPpi = 0;
  };

  // A run of text drawn in one font at one size, as ghostscript reads it:
  // its size in points as it lands on the page (the text's own matrix and
  // the page's scale applied).
  struct Run {
    int page = 0;  // from 1
    double points = 0;
    std::string text;
  };

  // Reads the file; Pages() is 0 when the tools could not read it.
  explicit PdfText(const std::string& path);

  int Pages() const { return pages_; }
  double PageWidth() const { return width_; }
  double PageHeight() const { return height_; }
  const std::vector<Word>& Words() const { return words_; }
  // The words of a page, in reading order.
  std::vector<Word> WordsOn(int page) const;
  // The first word of the page whose text is `text`; null when none is.
  const Word* Find(int page, const std::string& text) const;
  // Every image of the file, page by page.
  std::vector<Image> Images() const;
  // Every run of text of the file, page by page.
  std::vector<Run> Runs() const;
  // The run of words in the smallest type; an empty run (0 points) when
  // there is no text.
  Run SmallestRun() const;

 private:
  std::string path_;
  int pages_ = 0;
  double width_ = 0;
  double height_ = 0;
  std::vector<Word> words_;
};
