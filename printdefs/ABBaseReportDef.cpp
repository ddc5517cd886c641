/*
 * Holds one print definition in memory, stores and loads it, and merges in records of the previous
 * version. Put, Get, ReadFlags and LoadFromBlob share one Transfer, so they agree on the field
 * order. The text setters cut to the record's limits, while numbers are taken as given. Loading an
 * earlier body combines three sources: the values already held, the body's own, and body names
 * reworded to the present ones.
 */
#include "printdefs/ABBaseReportDef.h"

namespace {

// Paper names that an earlier body never replaces.
const char kDayTimerWide[] = "Day-Timer 29010 (5.5 x 8.5 in. Wide)";
const char kDayTimerTall[] = "Day-Timer 29000 (3.75 x 6.75 in. Tall)";

// The previous version's paper names in the present wording.
std::string CurrentPaperName(std::string paper) {
  if (paper == " Letter 8 1/2 x 11 in") return "Letter 8 1/2 x 11 in";
  // Whatever follows the matched word is dropped too: "A4 (Landscape)" becomes "A4 (Wide)". The
  // result is never longer than the name passed in, so it needs no new cut.
  if (const size_t at = paper.find("Landscape)"); at != std::string::npos) return paper.substr(0, at) + "Wide)";
  if (const size_t at = paper.find("Portrait)"); at != std::string::npos) return paper.substr(0, at) + "Tall)";
  return paper;
}

// The previous version's template names in the present wording.
std::string CurrentTemplateName(std::string name) {
  // The names are compared whole, so a name already in the present wording, or one the user chose,
  // passes through unchanged.
  if (name == "All fields - 7\"")
    name = "All fields. - 7\"";
  else if (name == "Name & address - 2.75\"")
    name = "Name & Address - 2.75\"";
  else if (name == "Name & address - 3.25\"")
    name = "Name & Address - 3.25\"";
  if (name == "Name or Organization (CT) - 7.0\"") name = "Name or Organization (CT Sent) - 7.0\"";
  return name;
}

const auto kTransferReportDef = [](auto& io, ReportDefFields& f, ResourceFlags& flags) {
  CABBaseReportDef::Transfer(io, f, flags);
};

}  // namespace

// No size test is needed for long texts as in the template's Put: with each text within its limit
// the record takes at most 836 bytes, as the header asserts.
bool CABBaseReportDef::Put(const std::string& key) {
  CABRecordWriter writer;
  Transfer(writer, fields_, Flags());
  if (StoreRecord(key, writer)) return true;
  ShowWriteFailure();
  return false;
}

bool CABBaseReportDef::Get(const std::string& key) { return ReadRecord(key, fields_, kTransferReportDef); }

// The flags stand behind texts of varying length, so they are found by running the transfer and
// not by a fixed offset.
bool CABBaseReportDef::ReadFlags(const std::string& key, ResourceFlags& flags) {
  return PeekFlags<ReportDefFields>(key, flags, kTransferReportDef);
}

bool CABBaseReportDef::LoadFromBlob(const std::vector<uint8_t>& body) {
  // Parsing writes into fields_, so the present values must be copied first for the choices below.
  const ReportDefFields before = fields_;
  if (!ParseRecord(body, fields_, kTransferReportDef)) return false;
  // A name already held wins; the body's name is used when there was none. The group text below
  // follows the same rule.
  if (!before.name.empty()) fields_.name = before.name;
  if (before.paperName == kDayTimerWide || before.paperName == kDayTimerTall)
    fields_.paperName = before.paperName;
  else
    fields_.paperName = CurrentPaperName(fields_.paperName);
  fields_.templateName = CurrentTemplateName(fields_.templateName).substr(0, kDefTextMax);
  if (!before.groupText.empty()) fields_.groupText = before.groupText;
  return true;
}

// Starts from a default definition and copies back what is to survive, so a field added to the
// struct is cleared by a reset unless it is also copied here. The name, paper, fonts and margins
// are among those cleared.
void CABBaseReportDef::Reset() {
  ReportDefFields empty;
  // These survive a reset.
  empty.option = fields_.option;
  empty.groupText = fields_.groupText;
  empty.previewId = fields_.previewId;
  empty.columnFields = fields_.columnFields;
  empty.lineStyle = fields_.lineStyle;
  empty.reserved3 = fields_.reserved3;
  empty.reserved4 = fields_.reserved4;
  fields_ = std::move(empty);
}

// The name is saved before Get overwrites it and restored before Put, so the default's content is
// stored under this definition's own name. Without a key at the position nothing is stored, though
// the content in memory has been replaced.
bool CABBaseReportDef::RevertToDefault(int position) {
  const std::string name = fields_.name;
  std::string key;
  const bool named = GetKeyAt(position, key);
  Get(GetDefaultKey());
  fields_.name = name;
  return named && Put(key);
}

void CABBaseReportDef::SetName(const std::string& name) { fields_.name = name.substr(0, kDefTextMax); }

void CABBaseReportDef::SetPaperName(const std::string& paper) { fields_.paperName = paper.substr(0, kDefTextMax); }

void CABBaseReportDef::SetTemplateName(const std::string& name) {
  fields_.templateName = name.substr(0, kDefTextMax);
}

void CABBaseReportDef::SetDescription(const std::string& description) {
  fields_.description = description.substr(0, kDefDescriptionMax);
}

void CABBaseReportDef::GetMargins(float& top, float& bottom, float& left, float& right) const {
  top = fields_.topMargin;
  bottom = fields_.bottomMargin;
  left = fields_.leftMargin;
  right = fields_.rightMargin;
}

void CABBaseReportDef::SetMargins(float top, float bottom, float left, float right) {
  fields_.topMargin = top;
  fields_.bottomMargin = bottom;
  fields_.leftMargin = left;
  fields_.rightMargin = right;
}

namespace {

void AssignFont(DefFont& font, int32_t size, const std::string& face, int32_t bold, int32_t italic) {
  // The values follow the member order of DefFont; swapping bold and italic there would still
  // compile but mix them up here.
  font = {size, face.substr(0, kDefTextMax), bold, italic};
}

void AssignHeading(DefHeading& heading, int32_t flag, float margin, const char* text) {
  heading.flag = flag;
  heading.margin = margin;
  // Null keeps the present text, whereas an empty string clears it.
  if (text) heading.text = std::string(text).substr(0, kDefTextMax);
}

}  // namespace

void CABBaseReportDef::SetTextFont(int32_t size, const std::string& face, int32_t bold, int32_t italic) {
  AssignFont(fields_.textFont, size, face, bold, italic);
}

void CABBaseReportDef::SetTitleFont(int32_t size, const std::string& face, int32_t bold, int32_t italic) {
  AssignFont(fields_.titleFont, size, face, bold, italic);
}

void CABBaseReportDef::SetTitle(int32_t flag, float margin, const char* text) {
  AssignHeading(fields_.title, flag, margin, text);
}

void CABBaseReportDef::SetFooter(int32_t flag, float margin, const char* text) {
  AssignHeading(fields_.footer, flag, margin, text);
}

void CABBaseReportDef::SetGroupText(const std::string& text) { fields_.groupText = text.substr(0, kDefTextMax); }

// Column 9 is the last valid one; for column 10 or a negative one the result is false and the
// output keeps its value.
bool CABBaseReportDef::GetColumnField(int column, int32_t& field) const {
  if (column < 0 || column >= kDefColumnFields) return false;
  field = fields_.columnFields[static_cast<size_t>(column)];
  return true;
}

// The value is not checked, so the negative markers for the current column and for none are stored
// like field ids; the record keeps them as signed 16-bit numbers.
void CABBaseReportDef::SetColumnField(int column, int32_t field) {
  if (column >= 0 && column < kDefColumnFields) fields_.columnFields[static_cast<size_t>(column)] = field;
}
