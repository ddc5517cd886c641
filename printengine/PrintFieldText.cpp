/*
 * Turns a field of the current record into the text a printout shows. PrintFieldText picks the
 * field, exchanging the two addresses on request, fetches its text from the document and passes it
 * through InJobCapitals. FieldLines and FieldOnOneLine work on a text already fetched and need
 * neither record nor job.
 */
#include "printengine/PrintFieldText.h"

#include <array>
#include <utility>

#include "core/record/FieldIds.h"
#include "core/record/TextCompare.h"
#include "core/store/KelvorDocData.h"
#include "printengine/PrintJobSettings.h"
#include "printengine/ReturnText.h"

int SwapAddressField(int fieldId) {
  static constexpr std::array<std::pair<int, int>, 9> kPairs = {{
      {kFieldAddressLine1, kFieldSecondAddressLine1},
      {kFieldAddressLine2, kFieldSecondAddressLine2},
      {kFieldCity, kFieldSecondCity},
      {kFieldState, kFieldSecondState},
      {kFieldZip, kFieldSecondZip},
      {kFieldCountry, kFieldSecondCountry},
      {kFieldCityStateZip, kFieldSecondCityStateZip},
      {kFieldCityStateZipCountry, kFieldSecondCityStateZipCountry},
      {kFieldCityStateCountry, kFieldSecondCityStateCountry},
  }};
  // Each pair is tried in both directions, so swapping twice gives the first field again.
  for (const auto& [primary, secondary] : kPairs) {
    if (fieldId == primary) return secondary;
    if (fieldId == secondary) return primary;
  }
  return fieldId;
}

std::string PrintFieldText(CKelvorDocData& document, int fieldId, bool swapAddress, const PrintJobSettings& job) {
  std::string text;
  document.GetFieldText(swapAddress ? SwapAddressField(fieldId) : fieldId, text, false, true,
                        job.removePunctuation != 0);
  return InJobCapitals(std::move(text), job);
}

std::string InJobCapitals(std::string text, const PrintJobSettings& job) {
  // The cast to unsigned char keeps accented letters, bytes above 127, from reaching ToUpper1252
  // as negative numbers where char is signed.
  if (job.capitalize)
    for (char& ch : text) ch = static_cast<char>(ToUpper1252(static_cast<unsigned char>(ch)));
  return text;
}

std::vector<std::string> FieldLines(const std::string& text) {
  std::vector<std::string> lines = CReturnText::Lines(text);
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

std::string FieldOnOneLine(const std::string& text) {
  std::string joined;
  // Empty lines inside the text still add their blank: "A", "", "B" become "A  B" with two. Those
  // at the start add none, as joined is still empty.
  for (const std::string& line : FieldLines(text)) joined += (joined.empty() ? "" : " ") + line;
  return joined;
}
