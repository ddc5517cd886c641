/*
 * Turns the comma-delimited text into AmsRange values, one line at a time, and hands each to the
 * caller's function before reading the next, so the whole file is never held in memory. Read takes
 * care of the header, line ends and limits, and ParseLine splits a line and fills the range. The
 * first fault ends the reading: Fail puts the current line number before the text and returns
 * false, which passes up unchanged.
 */
#include "verify/ams/builder/AmsRangeReader.h"

#include <vector>

#include "verify/ams/AmsAbbreviations.h"
#include "verify/ams/AmsFields.h"
#include "verify/ams/AmsRange.h"
#include "verify/ams/AmsText.h"

namespace {

constexpr size_t kFieldCount = 16;

// A comma always starts a new field, so "a,,b" gives three fields with an empty middle one and a
// line with 15 commas gives the 16 that ParseLine demands.
std::vector<std::string> Split(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == ',')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  for (std::string& field : fields) field = AmsFields::Trim(field);
  return fields;
}

// Words in upper case with one blank between them.
std::string Name(const std::string& field) {
  const std::vector<std::string> words = AmsText::Words(field);
  return AmsText::Join(words, 0, words.size());
}

// A number field; -1 when it is no number. An empty field is 0 where allowed.
int64_t NumberField(const std::string& field, bool emptyIsZero) {
  // An empty field that may not be zero goes to Number like any other text.
  return field.empty() && emptyIsZero ? 0 : AmsText::Number(field);
}

}  // namespace

bool CAmsRangeReader::Fail(const std::string& what) {
  error_ = "line " + std::to_string(line_) + ": " + what;
  return false;
}

bool CAmsRangeReader::Read(std::istream& in, const std::function<bool(const AmsRange&)>& take) {
  // Room for 1,024 bytes, a CR and the closing zero, so that a longest line with a CR LF end still
  // fits.
  std::vector<char> buffer(kMaxLine + 2);
  bool header = true;
  while (in.getline(buffer.data(), static_cast<std::streamsize>(buffer.size()))) {
    ++line_;
    std::string line(buffer.data());
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Checked after the CR is dropped: 1,025 bytes pass only if the last one is a CR.
    if (line.size() > kMaxLine) return Fail("the line is longer than 1,024 bytes");
    if (header) {
      if (line != kHeader) return Fail(std::string("the first line must be the header ") + kHeader);
      header = false;
      continue;
    }
    // The blank test comes first because front() needs a line that is not empty.
    if (AmsFields::Trim(line).empty() || line.front() == '#') continue;
    // Counted before parsing, so the range that causes a fault is included in RangeCount().
    if (++ranges_ > kMaxRanges) return Fail("more than 50,000,000 ranges");
    AmsRange range;
    if (!ParseLine(line, range)) return false;
    if (!take(range)) return Fail("the range could not be stored");
  }
  // getline also fails when the buffer fills before a line end; only the end of the file is a
  // normal finish. The failed line was not counted in the loop, hence the extra step.
  if (!in.eof()) {
    ++line_;
    return Fail("the line is longer than 1,024 bytes, or the file cannot be read");
  }
  return header ? Fail("the file is empty; it must start with the header") : true;
}

// An empty field is accepted and gives an empty word; an empty word from a field with text means
// the lookup found nothing, and is refused.
bool CAmsRangeReader::TakeWord(const std::string& field, AmsWordKind kind, std::string& word) {
  word = field.empty() ? std::string() : words_.Find(kind, AmsText::Upper(field));
  return field.empty() || !word.empty();
}

bool CAmsRangeReader::ParseLine(const std::string& line, AmsRange& range) {
  if (line.find('"') != std::string::npos) return Fail("fields are not quoted");
  const std::vector<std::string> f = Split(line);
  if (f.size() != kFieldCount) return Fail("a range has 16 fields, this line " + std::to_string(f.size()));
  range.zip = f[0];
  range.addonLow = f[1];
  range.addonHigh = f[2];
  range.primaryLow = NumberField(f[3], false);
  range.primaryHigh = NumberField(f[4], false);
  // A parity that is not exactly one character becomes '?', which is none of O, E and B.
  range.parity = f[5].size() == 1 ? AmsText::Upper(f[5])[0] : '?';
  range.street = Name(f[7]);
  // Without a designator the line is a street range, and its empty unit numbers become 0.
  range.unitLow = NumberField(f[11], f[10].empty());
  range.unitHigh = NumberField(f[12], f[10].empty());
  range.city = Name(f[13]);
  range.state = AmsText::Upper(f[14]);
  range.route = AmsText::Upper(f[15]);
  if (!TakeWord(f[6], AmsWordKind::kDirection, range.predir) ||
      !TakeWord(f[9], AmsWordKind::kDirection, range.postdir))
    return Fail("no such direction");
  if (!TakeWord(f[8], AmsWordKind::kSuffix, range.suffix)) return Fail("no such street suffix");
  if (!TakeWord(f[10], AmsWordKind::kUnit, range.unit)) return Fail("no such unit designator");
  if (!range.IsValid()) return Fail("a field is out of its rules (digits, number order, lengths, state, route)");
  return true;
}
