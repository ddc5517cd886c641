#pragma once

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/print/PdfText.h"

// The print system puts a landscape sheet on a portrait page of its paper
// with the drawing turned a quarter to the left: its words stand upright.
inline bool Turned(const PdfText& pdf, int page) {
  int upright = 0, across = 0;
  for (const PdfText::Word& word : pdf.WordsOn(page))
    if (word.text.size() > 2) ++(word.yMax - word.yMin > word.xMax - word.xMin ? upright : across);
  return upright > across;
}

// How far along the sheet, as the reader holds it, a word begins.
inline double Along(const PdfText& pdf, const PdfText::Word& word, bool turned) {
  return turned ? pdf.PageHeight() - word.yMax : word.xMin;
}

// The footer page numbers ("Page <n>") of a PDF page, left to right as the
// sheet is read.
inline std::vector<int> FooterPages(const PdfText& pdf, int page) {
  const bool turned = Turned(pdf, page);
  const std::vector<PdfText::Word> words = pdf.WordsOn(page);
  std::vector<std::pair<double, int>> numbers;
  for (size_t i = 0; i + 1 < words.size(); ++i) {
    const std::string& next = words[i + 1].text;
    if (words[i].text == "Page" && !next.empty() && next.find_first_not_of("0123456789") == std::string::npos)
      numbers.emplace_back(Along(pdf, words[i], turned), std::stoi(next));
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<int> pages;
  for (const auto& number : numbers) pages.push_back(number.second);
  return pages;
}
