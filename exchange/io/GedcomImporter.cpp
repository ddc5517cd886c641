#include "exchange/io/GedcomImporter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "exchange/io/ExchangeFieldOrder.h"
#include "exchange/io/ImportText.h"
#include "resources/StringIds.h"

namespace {

constexpr const char* kTagNames[] = {"HEAD", nullptr, "NAME", "BIRT", "DATE", "ADDR", "CONT",
                                     "PHON", "TITL", "OCCU", "NOTE", "TRLR", "CONC"};
constexpr std::array<const char*, 12> kMonths = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                 "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
constexpr char kBirthday[] = "Birthday";
// A line's text follows its level, tag and two blanks.
constexpr size_t kTextStart = 7;
constexpr int kFirstBirthYear = 1900;
constexpr int kLastBirthYear = 2998;
constexpr int kLastDay = 31;
constexpr long kDeepestLevel = 99;
// A note's line break in a record.
constexpr std::string_view kNoteLineBreak = "\r\n";

std::string Trimmed(std::string_view text) {
  std::string trimmed(text);
  CABUtility::TrimString(trimmed);
  return trimmed;
}

// Text-mode reading: line ends in CR LF read as LF.
std::string WithLineFeeds(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i)
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
  return out;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

}  // namespace

bool CGedcomImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  DecodedText decoded = CImportText::Decode(bytes);
  text_ = WithLineFeeds(decoded.text);
  SetReplacedCount(decoded.replaced);
  position_ = 0;
  started_ = atIndividual_ = false;
  std::string_view first;
  if (!NextLine(first) || first.substr(0, 4) == "HEAD" || LevelOf(first) != 0) {
    Close();
    Report(kMsgImportUnopenable);
    return false;
  }
  return true;
}

bool CGedcomImporter::Close() {
  text_.clear();
  text_.shrink_to_fit();
  position_ = 0;
  return true;
}

CGedcomImporter::Tag CGedcomImporter::GetTag(std::string_view line) {
  const std::string_view tag = line.size() >= 6 ? line.substr(2, 4) : std::string_view();
  for (size_t k = 0; k < std::size(kTagNames); ++k)
    if (kTagNames[k] && tag == kTagNames[k]) return static_cast<Tag>(k);
  return kOtherTag;
}

bool CGedcomImporter::IsIndividualRecord(std::string_view line) {
  if (line.size() < 4 || line[2] != '@' || line[3] != 'I') return false;
  size_t at = 4;
  while (at < line.size() && IsDigit(line[at])) ++at;
  return line.substr(at, 6) == "@ INDI";
}

int CGedcomImporter::LevelOf(std::string_view line) { return std::min(DepthOf(line), 2); }

int CGedcomImporter::DepthOf(std::string_view line) {
  const std::string start(line.substr(0, 12));
  return static_cast<int>(std::clamp(std::strtol(start.c_str(), nullptr, 10), 0L, kDeepestLevel));
}

bool CGedcomImporter::NextLine(std::string_view& line) {
  for (;;) {
    if (position_ >= text_.size()) return false;
    size_t end = text_.find('\n', position_);
    if (end == std::string::npos) end = text_.size();
    line = std::string_view(text_).substr(position_, std::min(end - position_, kLineMax));
    position_ = end + 1;
    if (line.empty()) {
      position_ = text_.size();
      return false;
    }
    if (line.size() != 1) return true;  // a lone carriage return is passed over
  }
}

bool CGedcomImporter::FindIndividual() {
  std::string_view line;
  while (NextLine(line)) {
    if (LevelOf(line) != 0) continue;
    if (IsIndividualRecord(line)) return true;
    if (GetTag(line) == kTrailer) break;
  }
  position_ = text_.size();
  return false;
}

bool CGedcomImporter::ReadRecord(AddrRec* record) {
  const bool first = !started_;
  started_ = true;
  // Records of other kinds between the individuals are passed over.
  if ((first || !atIndividual_) && !FindIndividual()) return false;
  atIndividual_ = false;
  StepMeter(position_, text_.size());
  Gathered gathered;
  std::string_view line;
  while (NextLine(line)) {
    if (LevelOf(line) == 0) {
      atIndividual_ = IsIndividualRecord(line);
      if (!atIndividual_ && GetTag(line) == kTrailer) position_ = text_.size();
      break;
    }
    TakeLine(record, line, gathered);
  }
  if (gathered.hasNote) Store(record, kFieldNote, gathered.note);
  ApplyDefaults(record);
  return true;
}

void CGedcomImporter::TakeLine(AddrRec* record, std::string_view line, Gathered& gathered) {
  const std::string_view text = line.size() > kTextStart ? line.substr(kTextStart) : std::string_view();
  const Tag tag = GetTag(line);
  const size_t depth = static_cast<size_t>(DepthOf(line));
  const Tag parent = depth > 0 && depth - 1 < gathered.within.size() ? gathered.within[depth - 1] : kOtherTag;
  if (tag == kContinued || tag == kJoined) {
    TakeContinuation(record, tag, parent, text, gathered);
    return;
  }
  gathered.within.resize(depth, kOtherTag);
  gathered.within.push_back(tag);
  switch (tag) {
    case kName:
      TakeName(record, text);
      break;
    case kBirth:
      Store(record, kFieldEvent1Title, kBirthday);
      break;
    case kDate:
      if (parent == kBirth) TakeBirthDate(record, text);
      break;
    case kAddress:
      Store(record, kFieldAddressLine1, text);
      break;
    case kPhone:
      Store(record, kFieldWorkPhone, text);
      break;
    case kTitle:
      Store(record, kFieldTitle, text);
      break;
    case kOccupation:
      Store(record, kFieldJobTitle, text);
      break;
    case kNote:
      gathered.hasNote = true;
      gathered.note.assign(text.substr(0, kNoteMax));
      break;
    default:
      break;
  }
}

// CONT lines below an address give its city, state, ZIP code and country;
// below the note CONT starts a new line of it and CONC joins the text on.
// Continuations of any other line are passed over.
void CGedcomImporter::TakeContinuation(AddrRec* record, Tag tag, Tag continued, std::string_view text,
                                       Gathered& gathered) {
  if (continued == kAddress && tag == kContinued)
    TakeAddressLine(record, text, gathered);
  else if (continued == kNote)
    AppendNote(gathered, tag, text);
}

// "Given names /Surname/": the given names before the first slash, the
// surname between the first and the last.
void CGedcomImporter::TakeName(AddrRec* record, std::string_view text) {
  const size_t first = text.find('/');
  const size_t last = text.rfind('/');
  Store(record, kFieldFirstName, text.substr(0, first));
  Store(record, kFieldLastName, first == last ? std::string_view() : text.substr(first + 1, last - first - 1));
}

// "12 JAN 1950": a day, a month name and a year from 1900 to 2998.
void CGedcomImporter::TakeBirthDate(AddrRec* record, std::string_view text) {
  const size_t at = text.find_first_of("JFMASOND");
  if (at == std::string_view::npos) return;
  const auto month = std::find(kMonths.begin(), kMonths.end(), text.substr(at, 3));
  const std::string dayText = Trimmed(text.substr(0, at));
  if (month == kMonths.end() || dayText.empty() || !IsDigit(dayText[0])) return;
  const int day = std::atoi(dayText.c_str());
  const int year = std::atoi(std::string(text.substr(at + 3)).c_str());
  if (day < 1 || day > kLastDay || year < kFirstBirthYear || year > kLastBirthYear) return;
  const RecDate date{static_cast<uint8_t>(day), static_cast<uint8_t>(month - kMonths.begin() + 1),
                     static_cast<int16_t>(year)};
  std::memcpy(reinterpret_cast<char*>(record) + GetFieldPlace(kFieldEvent1Date).offset, &date, sizeof date);
}

// "City, State ZIP" or a country alone.
void CGedcomImporter::TakeAddressLine(AddrRec* record, std::string_view text, Gathered& gathered) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    gathered.country = Trimmed(text);
  } else {
    gathered.city = Trimmed(text.substr(0, comma));
    const std::string_view rest = text.substr(comma + 1);
    const size_t digit = rest.find_first_of("0123456789");
    gathered.state = Trimmed(rest.substr(0, digit));
    gathered.zip = digit == std::string_view::npos ? std::string() : Trimmed(rest.substr(digit));
  }
  Store(record, kFieldCity, gathered.city);
  Store(record, kFieldState, gathered.state);
  Store(record, kFieldZip, gathered.zip);
  Store(record, kFieldCountry, gathered.country);
}

void CGedcomImporter::AppendNote(Gathered& gathered, Tag tag, std::string_view text) {
  if (gathered.note.size() >= kNoteMax) return;
  if (tag == kContinued) gathered.note += kNoteLineBreak;
  if (gathered.note.size() < kNoteMax) gathered.note.append(text.substr(0, kNoteMax - gathered.note.size()));
}

void CGedcomImporter::Store(AddrRec* record, int fieldId, std::string_view text) {
  const int width = ExchangeFieldWidth(fieldId);
  char* bytes = GetFieldBytes(record, fieldId);
  if (width > 0 && bytes) CopyText(bytes, Trimmed(text).c_str(), static_cast<size_t>(width));
}
