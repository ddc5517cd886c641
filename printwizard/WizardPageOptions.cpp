/*
 * Moves page options to and from the last-used records held by the wizard state. The Load
 * functions return a separate options value for a page to edit, and the Store functions write it
 * back into the record in memory; saving to disk is left to the state. Templates carry the fields
 * that several records have in common, and the wizard's kind picks the record for the list pages.
 * Some loads deliberately propose a fixed value instead of the stored one.
 */
#include "printwizard/WizardPageOptions.h"

#include "core/record/TextCompare.h"
#include "printwizard/PrintWizardState.h"

namespace {

// The first entry doubles as kSortBrowserOrder, the fallback for unknown texts, so it must stay
// first.
constexpr const char* kAddressSortTexts[] = {"Current Address Browser Order",
                                             "Last Name",
                                             "First Name",
                                             "Organization",
                                             "City",
                                             "State",
                                             "Zip/Postal Code",
                                             "Event Date"};
// LoadCallLogOptions proposes the first entry, so Date must stay in front.
constexpr const char* kCallLogSortTexts[] = {"Date", "Name", "Topic"};

// The sort text as the combo box offers it (letter case ignored); a text it
// does not offer is the browser's order.
std::string OfferedSortText(const std::string& text) {
  // Returning the offered spelling, not the stored one, lets the result match a combo box entry
  // exactly: "last name" comes back as "Last Name".
  for (const char* offered : kAddressSortTexts)
    if (CompareNoCase1252(offered, text.c_str()) == 0) return offered;
  return kSortBrowserOrder;
}

template <class Fields>
AddressChoice LoadAddresses(const Fields& f) {
  // Only the sort text is checked against what is offered; the range and group index are passed on
  // as stored.
  return {f.addressRange, OfferedSortText(f.sortField), f.groupIndex};
}

template <class Fields>
void StoreAddresses(const AddressChoice& a, Fields& f) {
  f.addressRange = a.range;
  f.sortField = a.sortBy;
  f.groupIndex = a.groupIndex;
}

// Envelopes and mailing labels.
template <class Fields>
AddressPrintOptions LoadAddressPrint(const Fields& f) {
  return {LoadAddresses(f), f.capitalize, f.printBarCode, f.removePunctuation};
}

template <class Fields>
void StoreAddressPrint(const AddressPrintOptions& options, Fields& f) {
  StoreAddresses(options.addresses, f);
  f.capitalize = options.capitalize;
  f.printBarCode = options.barCode;
  f.removePunctuation = options.removePunctuation;
}

// The flags of the look, one member of both sides per row.
template <class Fields>
void TransferLook(ListLook& look, Fields& f, bool toRecord) {
  // Pairs of member pointers let one table serve both directions, so a flag added here is loaded
  // and stored alike. A record type used with this template needs all seven members as int32_t.
  const struct {
    int32_t ListLook::*look;
    int32_t Fields::*record;
  } rows[] = {{&ListLook::breakPages, &Fields::breakPages},
              {&ListLook::capitalize, &Fields::capitalize},
              {&ListLook::shadeAlternate, &Fields::shadeAlternate},
              {&ListLook::blankLine, &Fields::blankLine},
              {&ListLook::printEmptyLines, &Fields::printEmptyLines},
              {&ListLook::doubleSided, &Fields::doubleSided},
              {&ListLook::removePunctuation, &Fields::removePunctuation}};
  for (const auto& row : rows) {
    if (toRecord)
      f.*row.record = look.*row.look;
    else
      look.*row.look = f.*row.record;
  }
}

// Runs use on the record of the report, spreadsheet or card tracker the
// wizard prints.
template <class Use>
void WithListRecord(PrintWizardState& state, Use use) {
  switch (state.Kind()) {
    case kWizardSpreadsheet: use(state.Spreadsheet().Settings()); break;
    case kWizardCardTracker: use(state.CardTracker().Settings()); break;
    // Any kind other than the two above lands on the report's record, so callers must be on one of
    // the list kinds.
    default: use(state.Report().Settings()); break;
  }
}

}  // namespace

const char* const kSortBrowserOrder = kAddressSortTexts[0];

std::span<const char* const> AddressSortTexts() { return kAddressSortTexts; }
std::span<const char* const> CallLogSortTexts() { return kCallLogSortTexts; }

bool DoubleSidedAllowed(const PrintWizardState& state) {
  // The search is case-sensitive and matches anywhere in the name. It applies to the address
  // report alone, so a spreadsheet definition with the same word keeps the choice.
  return state.Kind() != kWizardReport || state.Chosen().name.find("Booklet") == std::string::npos;
}

// The result depends on the chosen definition as well as the record, so the definition must be
// chosen before this is called.
ListOptions LoadListOptions(PrintWizardState& state) {
  ListOptions options;
  WithListRecord(state, [&](auto& f) {
    TransferLook(options, f, false);
    options.addresses = LoadAddresses(f);
    // The address report starts at one copy each time.
    if (state.Kind() != kWizardReport) options.copies = f.copies;
  });
  // This clears the flag in the options only. The record keeps its own value until
  // StoreListOptions writes the page's back.
  if (!DoubleSidedAllowed(state)) options.doubleSided = 0;
  return options;
}

void StoreListOptions(const ListOptions& options, PrintWizardState& state) {
  WithListRecord(state, [&](auto& f) {
    // TransferLook takes a look it may change, so the constant options are first copied into a
    // plain ListLook; the addresses and copies are stored separately below.
    ListLook look = options;
    TransferLook(look, f, true);
    StoreAddresses(options.addresses, f);
    f.copies = options.copies;
  });
}

// Reads only the look from the record. A report last sorted by Topic therefore opens on Date
// again, although the store function does keep the sort and the copies for filling the job.
CallLogOptions LoadCallLogOptions(PrintWizardState& state) {
  CallLogOptions options;
  TransferLook(options, state.CallLog().Settings(), false);
  // Sorted by date and one copy each time.
  options.sortBy = kCallLogSortTexts[0];
  return options;
}

void StoreCallLogOptions(const CallLogOptions& options, PrintWizardState& state) {
  CLReportSettingsFields& f = state.CallLog().Settings();
  ListLook look = options;
  TransferLook(look, f, true);
  f.sortField = options.sortBy;
  f.copies = options.copies;
}

EnvelopeOptions LoadEnvelopeOptions(PrintWizardState& state) {
  const EnvelopeSettingsFields& f = state.Envelope().Settings();
  return {LoadAddressPrint(f), f.feedPosition, f.copies};
}

// The return address and picture settings in the same record are not touched here.
void StoreEnvelopeOptions(const EnvelopeOptions& options, PrintWizardState& state) {
  EnvelopeSettingsFields& f = state.Envelope().Settings();
  StoreAddressPrint(options, f);
  f.feedPosition = options.feedPosition;
  f.copies = options.copies;
}

LabelOptions LoadLabelOptions(PrintWizardState& state) {
  const LabelSettingsFields& f = state.Label().Settings();
  return {LoadAddressPrint(f), f.startRow, f.startColumn};
}

// Return labels use this record too, so the start row and column, capitals and punctuation set
// here are also what their page loads next. The feed and the number to print are left alone.
void StoreLabelOptions(const LabelOptions& options, PrintWizardState& state) {
  LabelSettingsFields& f = state.Label().Settings();
  StoreAddressPrint(options, f);
  f.startRow = options.startRow;
  f.startColumn = options.startColumn;
}

// The record has one number for two edits: with feed 1 it counts labels, otherwise pages.
ReturnLabelOptions LoadReturnLabelOptions(PrintWizardState& state) {
  const LabelSettingsFields& f = state.Label().Settings();
  ReturnLabelOptions options{f.capitalize, f.removePunctuation, f.feed, f.numberToPrint, 1, f.startRow, f.startColumn};
  const bool pinFeed = f.feed == 1;
  if (pinFeed) options.labels = f.numberToPrint;
  // The edit of the feed in use never starts below one.
  int32_t& number = pinFeed ? options.labels : options.pages;
  if (number <= 0) number = 1;
  return options;
}

void StoreReturnLabelOptions(const ReturnLabelOptions& options, PrintWizardState& state) {
  LabelSettingsFields& f = state.Label().Settings();
  f.capitalize = options.capitalize;
  f.removePunctuation = options.removePunctuation;
  f.feed = options.feed;
  // Only the number belonging to the chosen feed is kept. With 30 labels and 2 pages, feed 1
  // stores 30 and any other feed stores 2; the other number is lost.
  f.numberToPrint = options.feed == 1 ? options.labels : options.pages;
  f.startRow = options.startRow;
  f.startColumn = options.startColumn;
}
