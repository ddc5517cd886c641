#include "exchange/io/GedcomImporter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "core/record/FieldIds.h"
#include "core/record/FieldTable.h"
#include "core/services/ABUtility.h"
#include "exchange/io/ExchangeFieldOrder.h"
#include "exchange/io/GedcomText.h"
#include "resources/StringIds.h"

namespace {

constexpr const char* kTagNames[] = {"HEAD", nullptr, "NAME", "BIRT", "DATE", "ADDR", "CONT", "PHON", "TITL", "OCCU",
                                     "NOTE", "TRLR", "CONC", "RESI", "ADR1", "ADR2", "CITY", "STAE", "POST", "CTRY"};
// The field each part of an address goes to, by its tag.
constexpr std::pair<CGedcomImporter::Tag, int> kAddressParts[] = {
    {CGedcomImporter::kAddressLine1, kFieldAddressLine1}, {CGedcomImporter::kAddressLine2, kFieldAddressLine2},
    {CGedcomImporter::kCity, kFieldCity},       {CGedcomImporter::kState, kFieldState},
    {CGedcomImporter::kPostalCode, kFieldZip},  {CGedcomImporter::kCountry, kFieldCountry}};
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
// A note is gathered to one character more than its field holds, so that
// storing it counts the cut.
constexpr size_t kNoteGathered = CGedcomImporter::kNoteMax + 1;

std::string Trimmed(std::string_view text) {
  std::string trimmed(text);
  CABUtility::TrimString(trimmed);
  return trimmed;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

std::string UpperCase(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return upper;
}

// The levels whose lines are the person's own, and those of a residence's
// address below them.
constexpr size_t kPersonLevel = 1;
constexpr size_t kResidenceLevel = 2;
// A note pointer: "@N12@".
bool IsPointer(std::string_view text) { return text.size() > 2 && text.front() == '@' && text.back() == '@'; }

// The text after a record's id and tag: "0 @N1@ NOTE text" gives "text".
std::string_view RecordText(std::string_view line, size_t tagEnd) {
  return tagEnd < line.size() ? line.substr(tagEnd + 1) : std::string_view();
}

}  // namespace

bool CGedcomImporter::OpenBytes(std::string bytes) {
  if (!IsInitialised()) return false;
  DecodedText decoded = CGedcomText::Decode(std::move(bytes));
  text_ = std::move(decoded.text);
  SetReplacedCount(decoded.replaced);
  position_ = 0;
  started_ = atIndividual_ = notesGathered_ = false;
  noteRecords_.clear();
  std::string_view first;
  if (!NextLine(first) || first.substr(0, 4) == "HEAD" || LevelOf(first) != 0) {
    Close();
    Report(kMsgImportUnopenable);
    return false;
  }
  return true;
}

bool CGedcomImporter::Close() {
  noteRecords_.clear();
  notesGathered_ = false;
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

namespace {

// For a level-0 line "0 @<id>@ TAG ...": the id and where the tag ends;
// false for other lines.
bool RecordStart(std::string_view line, std::string_view tag, std::string_view& id, size_t& tagEnd) {
  if (line.size() < 4 || line.substr(0, 3) != "0 @") return false;
  const size_t close = line.find('@', 3);
  if (close == std::string_view::npos || close == 3) return false;
  const size_t tagAt = close + 2;
  if (line.substr(close + 1, 1) != " " || line.substr(tagAt, tag.size()) != tag) return false;
  tagEnd = tagAt + tag.size();
  if (tagEnd < line.size() && line[tagEnd] != ' ') return false;
  id = line.substr(3, close - 3);
  return true;
}

}  // namespace

bool CGedcomImporter::IsIndividualRecord(std::string_view line) {
  std::string_view id;
  size_t tagEnd = 0;
  return RecordStart(line, "INDI", id, tagEnd);
}

std::string_view CGedcomImporter::NoteRecordId(std::string_view line) {
  std::string_view id;
  size_t tagEnd = 0;
  return RecordStart(line, "NOTE", id, tagEnd) ? id : std::string_view();
}

int CGedcomImporter::LevelOf(std::string_view line) { return std::min(DepthOf(line), 2); }

int CGedcomImporter::DepthOf(std::string_view line) {
  const std::string start(line.substr(0, 12));
  return static_cast<int>(std::clamp(std::strtol(start.c_str(), nullptr, 10), 0L, kDeepestLevel));
}

namespace {

// Where the text goes on after the line end at `at` (CR LF, LF or CR); `at`
// itself when no line end is there.
size_t PastLineEnd(std::string_view text, size_t at) {
  if (text.substr(at, 2) == "\r\n") return at + 2;
  return at < text.size() && (text[at] == '\r' || text[at] == '\n') ? at + 1 : at;
}

}  // namespace

// A line ends at CR LF, LF or CR. An empty line ends the file; but a lone CR
// with the line end after it (CR CR LF: text written twice in text mode),
// a blank line of a CR file and a line of one character are passed over.
bool CGedcomImporter::NextLine(std::string_view& line) {
  const std::string_view text(text_);
  while (position_ < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", position_), text.size());
    line = text.substr(position_, std::min(end - position_, kLineMax));
    position_ = PastLineEnd(text, end);
    if (line.size() > 1) return true;
    const bool loneCr = position_ == end + 1 && text[end] == '\r';
    if (loneCr) position_ = PastLineEnd(text, position_);
    else if (line.empty()) break;
  }
  position_ = text.size();
  return false;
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
  StoreAddress(record, gathered);
  ApplyDefaults(record);
  return true;
}

bool CGedcomImporter::TakesOnce(bool& taken, bool ownLine) {
  if (taken || !ownLine) return false;
  taken = true;
  return true;
}

void CGedcomImporter::TakeLine(AddrRec* record, std::string_view line, Gathered& gathered) {
  const std::string_view text = line.size() > kTextStart ? line.substr(kTextStart) : std::string_view();
  const Tag tag = GetTag(line);
  const size_t depth = static_cast<size_t>(DepthOf(line));
  const Tag parent = depth > 0 && depth - 1 < gathered.within.size() ? gathered.within[depth - 1] : kOtherTag;
  if (tag == kContinued || tag == kJoined) {
    TakeContinuation(tag, depth, parent, text, gathered);
    return;
  }
  if (depth <= gathered.addressDepth) gathered.addressDepth = 0;
  gathered.within.resize(depth, kOtherTag);
  gathered.within.push_back(tag);
  const bool own = depth == kPersonLevel;
  // A residence's address and telephone are the person's too.
  const bool ownOrResidence = own || (depth == kResidenceLevel && parent == kResidence);
  switch (tag) {
    case kName:
      if (TakesOnce(gathered.hasName, own)) TakeName(record, text);
      break;
    case kBirth:
      if (own && !gathered.hasBirth) Store(record, kFieldEvent1Title, kBirthday);
      break;
    case kDate:
      if (parent == kBirth && depth == kPersonLevel + 1 && TakesOnce(gathered.hasBirth, true))
        TakeBirthDate(record, text);
      break;
    case kAddress:
      if (TakesOnce(gathered.hasAddress, ownOrResidence)) {
        gathered.address[kFieldAddressLine1] = Trimmed(text);
        gathered.addressDepth = depth;
      }
      break;
    case kAddressLine1:
    case kAddressLine2:
    case kCity:
    case kState:
    case kPostalCode:
    case kCountry:
      if (parent == kAddress && gathered.addressDepth != 0 && depth == gathered.addressDepth + 1)
        TakeAddressPart(tag, text, gathered);
      break;
    case kPhone:
      if (TakesOnce(gathered.hasPhone, ownOrResidence)) Store(record, kFieldWorkPhone, text);
      break;
    case kTitle:
      if (TakesOnce(gathered.hasTitle, own)) Store(record, kFieldTitle, text);
      break;
    case kOccupation:
      if (TakesOnce(gathered.hasOccupation, own)) Store(record, kFieldJobTitle, text);
      break;
    case kNote:
      if (own) TakeNote(text, gathered);
      break;
    default:
      break;
  }
}

// CONT lines below the person's address give its city, state, ZIP code and
// country; below a level-1 note CONT starts a new line of it and CONC joins
// the text on. Continuations of any other line are passed over.
void CGedcomImporter::TakeContinuation(Tag tag, size_t depth, Tag continued, std::string_view text,
                                       Gathered& gathered) {
  if (continued == kAddress && tag == kContinued && gathered.addressDepth != 0 && depth == gathered.addressDepth + 1)
    TakeAddressLine(text, gathered);
  else if (continued == kNote && depth == kPersonLevel + 1)
    AppendNote(gathered, tag, text);
}

void CGedcomImporter::TakeNote(std::string_view text, Gathered& gathered) {
  const std::string trimmed = Trimmed(text);
  const std::string own = IsPointer(trimmed) ? NoteRecordText(std::string_view(trimmed).substr(1, trimmed.size() - 2))
                                             : std::string(text);
  if (gathered.hasNote) AppendNote(gathered, kContinued, own);
  else gathered.note.assign(std::string_view(own).substr(0, kNoteGathered));
  gathered.hasNote = true;
}

// The note records are gathered on the first pointer, in one reading of the
// file from its start; the position of the reader is kept.
std::string CGedcomImporter::NoteRecordText(std::string_view id) {
  if (!notesGathered_) GatherNoteRecords();
  const auto it = noteRecords_.find(id);
  return it == noteRecords_.end() ? std::string() : it->second;
}

void CGedcomImporter::GatherNoteRecords() {
  notesGathered_ = true;
  const size_t kept = position_;
  position_ = 0;
  std::string* note = nullptr;
  std::string_view line;
  while (NextLine(line)) {
    if (LevelOf(line) == 0) {
      const std::string_view id = NoteRecordId(line);
      note = id.empty() ? nullptr : &noteRecords_[std::string(id)];
      if (note) {
        const size_t tagEnd = 3 + id.size() + std::string_view("@ NOTE").size();
        note->assign(RecordText(line, tagEnd).substr(0, kNoteGathered));
      }
      continue;
    }
    const Tag tag = GetTag(line);
    if (!note || DepthOf(line) != 1 || (tag != kContinued && tag != kJoined) || note->size() >= kNoteGathered) continue;
    if (tag == kContinued) *note += kNoteLineBreak;
    note->append(line.size() > kTextStart ? line.substr(kTextStart) : std::string_view());
    note->resize(std::min(note->size(), kNoteGathered));
  }
  position_ = kept;
}

// "Given names /Surname/": the given names before the first slash, the
// surname between the first and the last.
void CGedcomImporter::TakeName(AddrRec* record, std::string_view text) {
  const size_t first = text.find('/');
  const size_t last = text.rfind('/');
  Store(record, kFieldFirstName, text.substr(0, first));
  Store(record, kFieldLastName, first == last ? std::string_view() : text.substr(first + 1, last - first - 1));
}

// "12 JAN 1950": a day, a month name (in any case) and a year from 1900 to 2998.
void CGedcomImporter::TakeBirthDate(AddrRec* record, std::string_view original) {
  const std::string upper = UpperCase(original);
  const std::string_view text = upper;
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
void CGedcomImporter::TakeAddressLine(std::string_view text, Gathered& gathered) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) {
    gathered.address[kFieldCountry] = Trimmed(text);
    return;
  }
  gathered.address[kFieldCity] = Trimmed(text.substr(0, comma));
  const std::string_view rest = text.substr(comma + 1);
  const size_t digit = rest.find_first_of("0123456789");
  gathered.address[kFieldState] = Trimmed(rest.substr(0, digit));
  gathered.address[kFieldZip] = digit == std::string_view::npos ? std::string() : Trimmed(rest.substr(digit));
}

void CGedcomImporter::TakeAddressPart(Tag tag, std::string_view text, Gathered& gathered) {
  for (const auto& [partTag, fieldId] : kAddressParts)
    if (partTag == tag) gathered.addressParts[fieldId] = Trimmed(text);
}

void CGedcomImporter::StoreAddress(AddrRec* record, const Gathered& gathered) {
  std::map<int, std::string> address = gathered.address;
  for (const auto& [fieldId, text] : gathered.addressParts) address[fieldId] = text;
  for (const auto& [fieldId, text] : address) Store(record, fieldId, text);
}

void CGedcomImporter::AppendNote(Gathered& gathered, Tag tag, std::string_view text) {
  if (gathered.note.size() >= kNoteGathered) return;
  if (tag == kContinued) gathered.note += kNoteLineBreak;
  if (gathered.note.size() < kNoteGathered) gathered.note.append(text.substr(0, kNoteGathered - gathered.note.size()));
}

void CGedcomImporter::Store(AddrRec* record, int fieldId, std::string_view text) {
  const int width = ExchangeFieldWidth(fieldId);
  char* bytes = GetFieldBytes(record, fieldId);
  if (width > 0 && bytes) StoreCut(bytes, Trimmed(text), static_cast<size_t>(width));
}
