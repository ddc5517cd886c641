/*
 * Turns the entries of a finished run into a readable list of failures with two totals. ListLines
 * makes the text and counts the failures in one pass, and the constructor derives the updated
 * number from that count. Nothing is written to the book here; the dialog only ends with OK or
 * Cancel.
 */
#include "comms/verify/DlgVerifyResults.h"

#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <initializer_list>
#include <string>

#include "comms/verify/VerifyEntries.h"
#include "core/services/WindowText.h"
#include "verify/ams/AmsFields.h"
#include "verify/engine/VerifyTexts.h"

namespace {

constexpr const char* kAllVerified = "All addresses were successfully verified!";

// The parts that are there, each separator between two of them.
std::string JoinParts(std::initializer_list<std::string> parts, const char* separator) {
  // The separator goes in only once something has been joined, so a missing part leaves no stray
  // comma or blank.
  std::string joined;
  for (const std::string& part : parts)
    if (!part.empty()) joined += (joined.empty() ? "" : separator) + part;
  return joined;
}

// Name, address lines, city, and state and ZIP code: "Name, Line 1, Line 2,
// City, ST Zip" with only the parts that are there.
std::string AddressLine(const VerifyRecord& entry) {
  // State and ZIP code are joined first with a blank. If both are empty the inner result is empty
  // too, and the outer join drops it: city "Dayton" with state "OH" and no ZIP code ends in
  // "Dayton, OH".
  return JoinParts({AmsFields::Read(entry.name), AmsFields::Read(entry.addressLine1),
                    AmsFields::Read(entry.addressLine2), AmsFields::Read(entry.city),
                    JoinParts({AmsFields::Read(entry.state), AmsFields::Read(entry.zip)}, " ")},
                   ", ");
}

}  // namespace

std::vector<std::string> CDlgVerifyResults::ListLines(const CVerifyEntries& entries, int& failures) {
  std::vector<std::string> lines;
  failures = 0;
  for (size_t i = 0; i < entries.Size(); ++i) {
    const VerifyRecord* entry = entries.At(i);
    const std::string message = AmsFields::Read(entry->message);
    // The message text itself is the test: only an exact match with kMatched counts as verified,
    // and an empty message is a failure.
    if (message == VerifyTexts::kMatched) continue;
    // Counted before the test for an empty line, so a failed entry with no text to show is still
    // left out of the updated total.
    ++failures;
    const std::string line = AddressLine(*entry);
    if (line.empty()) continue;
    lines.push_back(line);
    lines.push_back("  Reason: " + (message.empty() ? std::string("Not given") : message));
  }
  if (lines.empty()) lines.emplace_back(kAllVerified);
  return lines;
}

CDlgVerifyResults::CDlgVerifyResults(wxWindow* parent, const CVerifyEntries& entries)
    : wxDialog(parent, kId, "Address Verification Results", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  int failures = 0;
  auto* list = new wxListBox(this, kList, wxDefaultPosition, wxSize(520, 240));
  // ListLines sets failures here, so this loop must run before the totals below are made.
  for (const std::string& line : ListLines(entries, failures)) list->Append(WindowText(line));
  const int total = static_cast<int>(entries.Size());
  auto* top = new wxBoxSizer(wxVERTICAL);
  top->Add(new wxStaticText(this, wxID_ANY, "Click OK to update addresses. Cancel will not update address records."),
           0, wxALL, 10);
  top->Add(list, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* counts = new wxFlexGridSizer(2, 4, 10);
  counts->Add(new wxStaticText(this, wxID_ANY, "Total Number of Addresses:"));
  counts->Add(new wxStaticText(this, kTotal, wxString::Format("%d", total)));
  counts->Add(new wxStaticText(this, wxID_ANY, "Addresses Updated:"));
  // With 5 entries of which 2 failed this shows 3.
  counts->Add(new wxStaticText(this, kUpdated, wxString::Format("%d", total - failures)));
  top->Add(counts, 0, wxALL, 10);
  top->Add(CreateSeparatedButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(top);
  Centre();
}
