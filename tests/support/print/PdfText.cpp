/*
 * Reads a PDF file by running command-line tools and picking their output apart with regular
 * expressions. The constructor collects the page count, page size and words once, while Images and
 * Runs start their tool anew on each call, so the file must still be at its path then. The tools'
 * error output is dropped; a tool that prints nothing leaves the numbers at 0 and the lists empty.
 */
#include "tests/support/print/PdfText.h"

#include <cstdio>
#include <memory>
#include <regex>

namespace {

// The standard output of a command line (the caller quotes its arguments).
std::string Output(const std::string& command) {
  std::string text;
  // The pointer closes the pipe on return, and pclose waits for the command to end.
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return text;
  char buffer[4096];
  size_t read;
  while ((read = fread(buffer, 1, sizeof buffer, pipe.get())) > 0) text.append(buffer, read);
  return text;
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

// pdftotext writes the five XML escapes of a word's text.
std::string Unescaped(std::string text) {
  // The ampersand comes last: "&amp;lt;" must become "&lt;", and undoing it first would turn that
  // into "<".
  static const std::pair<const char*, const char*> kEscapes[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [escape, plain] : kEscapes)
    for (size_t at = text.find(escape); at != std::string::npos; at = text.find(escape, at + 1))
      text.replace(at, std::char_traits<char>::length(escape), plain);
  return text;
}

}  // namespace

PdfText::PdfText(const std::string& path) : path_(path) {
  const std::string info = Output("pdfinfo " + Quoted(path) + " 2>/dev/null");
  std::smatch match;
  if (std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))"))) pages_ = std::stoi(match[1]);
  if (std::regex_search(info, match, std::regex(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)"))) {
    width_ = std::stod(match[1]);
    height_ = std::stod(match[2]);
  }
  const std::string boxes = Output("pdftotext -bbox " + Quoted(path) + " - 2>/dev/null");
  // Matches come in the order of the output, so a word belongs to the page tag last seen before
  // it. A page tag leaves the number groups unmatched, which tells the two apart.
  static const std::regex kPageOrWord(
      R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  int page = 0;
  for (std::sregex_iterator at(boxes.begin(), boxes.end(), kPageOrWord), end; at != end; ++at) {
    const std::smatch& found = *at;
    if (!found[1].matched) {
      ++page;
      continue;
    }
    words_.push_back(Word{page, std::stod(found[1]), std::stod(found[2]), std::stod(found[3]), std::stod(found[4]),
                          Unescaped(found[5])});
  }
}

std::vector<PdfText::Word> PdfText::WordsOn(int page) const {
  std::vector<Word> words;
  for (const Word& word : words_)
    if (word.page == page) words.push_back(word);
  return words;
}

const PdfText::Word* PdfText::Find(int page, const std::string& text) const {
  for (const Word& word : words_)
    if (word.page == page && word.text == text) return &word;
  return nullptr;
}

std::vector<PdfText::Image> PdfText::Images() const {
  // One row an image: page, number, type, width, height, colour, components,
  // bits, encoding, interpolation, object, generation, x-ppi, y-ppi, ...
  const std::string list = Output("pdfimages -list " + Quoted(path_) + " 2>/dev/null");
  // A row starts at a line break followed by a number, which passes over the heading and the rule
  // below it. The match stops after the y resolution and so leaves the next line break for the
  // next row.
  static const std::regex kRow(
      R"(\n\s*(\d+)\s+\d+\s+(\w+)\s+(\d+)\s+(\d+)\s+\S+\s+\d+\s+\d+\s+\S+\s+\S+\s+\d+\s+\d+\s+(\d+)\s+(\d+))");
  std::vector<Image> images;
  for (std::sregex_iterator at(list.begin(), list.end(), kRow), end; at != end; ++at) {
    const std::smatch& row = *at;
    images.push_back(Image{std::stoi(row[1]), row[2], std::stoi(row[3]), std::stoi(row[4]), std::stoi(row[5]),
                           std::stoi(row[6])});
  }
  return images;
}

std::vector<PdfText::Run> PdfText::Runs() const {
  // ghostscript's text writer: a <page> a page, a <span> a run with its
  // font's size, a <char> a character of it.
  const std::string spans = Output("gs -q -dNOPAUSE -dBATCH -dSAFER -sDEVICE=txtwrite -dTextFormat=0 "
                                   "-sOutputFile=- " + Quoted(path_) + " 2>/dev/null");
  static const std::regex kPageSpanOrChar(R"re(<page>|<span [^>]*size="([\d.]+)">|<char [^>]* c="([^"]*)"/>)re");
  std::vector<Run> runs;
  int page = 0;
  for (std::sregex_iterator at(spans.begin(), spans.end(), kPageSpanOrChar), end; at != end; ++at) {
    const std::smatch& found = *at;
    // A span opens a run and the characters after it fill that run; characters before the first
    // span have no run and are dropped. A match with neither group is a page tag.
    if (found[1].matched) runs.push_back(Run{page, std::stod(found[1]), {}});
    else if (found[2].matched && !runs.empty()) runs.back().text += Unescaped(found[2]);
    else if (!found[1].matched && !found[2].matched) ++page;
  }
  return runs;
}

PdfText::Run PdfText::SmallestRun() const {
  Run smallest;
  for (const Run& run : Runs()) {
    const bool blank = run.text.find_first_not_of(' ') == std::string::npos;
    // An empty text means that no run is chosen yet. Among equal sizes the first stays: 10, 8 and
    // 8 points give the second run.
    if (!blank && (smallest.text.empty() || run.points < smallest.points)) smallest = run;
  }
  return smallest;
}
