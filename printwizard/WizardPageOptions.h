#pragma once

// What the print wizard's option pages show and keep, free of windows: one
// value per control of each page, loaded from the printout's last-used
// record when the page is made and stored back into it when the wizard
// prints. Flags are 0 or 1 as the records keep them.

#include <cstdint>
#include <span>
#include <string>

#include "printdefs/LastSettingsRecords.h"

class PrintWizardState;

// Which addresses are printed and in which order (the address pages).
struct AddressChoice {
  int32_t range = 0;  // PrintAddressRange: 0 listed, 1 selected, 2 the group
  std::string sortBy;
  int32_t groupIndex = kNoGroup;
  bool operator==(const AddressChoice&) const = default;
};

// The look of a list printout (reports, spreadsheets, card trackers and
// call-log reports).
struct ListLook {
  int32_t breakPages = 0;
  int32_t capitalize = 0;
  int32_t shadeAlternate = 0;
  int32_t blankLine = 0;
  int32_t printEmptyLines = 0;
  int32_t doubleSided = 0;
  int32_t removePunctuation = 0;
  bool operator==(const ListLook&) const = default;
};

// The report, spreadsheet and card-tracker page.
struct ListOptions : ListLook {
  AddressChoice addresses;
  int32_t copies = 1;
  bool operator==(const ListOptions&) const = default;
};

// The call-log page.
struct CallLogOptions : ListLook {
  std::string sortBy;
  int32_t copies = 1;
  bool operator==(const CallLogOptions&) const = default;
};

// What the envelope and mailing-label pages share.
struct AddressPrintOptions {
  AddressChoice addresses;
  int32_t capitalize = 0;
  int32_t barCode = 0;
  int32_t removePunctuation = 0;
  bool operator==(const AddressPrintOptions&) const = default;
};

// The envelope page.
struct EnvelopeOptions : AddressPrintOptions {
  int32_t feedPosition = 0;  // 0 to 5
  int32_t copies = 1;
  bool operator==(const EnvelopeOptions&) const = default;
};

// The mailing-label page.
struct LabelOptions : AddressPrintOptions {
  int32_t startRow = 1;
  int32_t startColumn = 1;
  bool operator==(const LabelOptions&) const = default;
};

// The return-label page: the number to print sits in the pages edit for
// laser sheets and in the labels edit for pin-feed labels.
struct ReturnLabelOptions {
  int32_t capitalize = 0;
  int32_t removePunctuation = 0;
  int32_t feed = 0;  // 0 laser sheets, 1 pin-feed labels
  int32_t pages = 1;
  int32_t labels = 1;
  int32_t startRow = 1;
  int32_t startColumn = 1;
  bool operator==(const ReturnLabelOptions&) const = default;
};

// The "Sort by" texts of the address pages, and of the call-log page.
std::span<const char* const> AddressSortTexts();
std::span<const char* const> CallLogSortTexts();
// The first of AddressSortTexts: the browser's own order.
extern const char* const kSortBrowserOrder;

// Whether the report, spreadsheet or card-tracker printout may be two-sided:
// not an address report whose definition is a booklet.
bool DoubleSidedAllowed(const PrintWizardState& state);

// Each page's load (from the wizard's printout's record) and store (into it).
// The list page serves the report, the spreadsheet and the card tracker by
// the state's kind.
ListOptions LoadListOptions(PrintWizardState& state);
void StoreListOptions(const ListOptions& options, PrintWizardState& state);
CallLogOptions LoadCallLogOptions(PrintWizardState& state);
void StoreCallLogOptions(const CallLogOptions& options, PrintWizardState& state);
EnvelopeOptions LoadEnvelopeOptions(PrintWizardState& state);
void StoreEnvelopeOptions(const EnvelopeOptions& options, PrintWizardState& state);
LabelOptions LoadLabelOptions(PrintWizardState& state);
void StoreLabelOptions(const LabelOptions& options, PrintWizardState& state);
ReturnLabelOptions LoadReturnLabelOptions(PrintWizardState& state);
void StoreReturnLabelOptions(const ReturnLabelOptions& options, PrintWizardState& state);
