#pragma once

// The Return Address page's values, free of windows: the return text, its
// include flag, the graphic's path and its include flag, kept in the
// envelope record for envelopes and in the label record for return labels
// (which always print their text, so they keep no include flag for it); the
// graphic proposed when none is chosen; and the return text composed from
// an address of the book.

#include <cstdint>
#include <string>

#include "printdefs/LastSettingsRecords.h"

class CKelvorDocData;

struct ReturnAddressOptions {
  std::string text;
  int32_t includeText = 1;
  std::string graphicPath;
  int32_t includeGraphic = 1;
  bool operator==(const ReturnAddressOptions&) const = default;
};

// The longest composed return text.
constexpr size_t kComposedReturnTextMax = 259;

ReturnAddressOptions LoadReturnAddress(const EnvelopeSettingsFields& f);
ReturnAddressOptions LoadReturnAddress(const LabelSettingsFields& f);
void StoreReturnAddress(const ReturnAddressOptions& options, EnvelopeSettingsFields& f);
// The include flag of the text is not kept for return labels.
void StoreReturnAddress(const ReturnAddressOptions& options, LabelSettingsFields& f);

// The picture proposed for the return address: the first "images.wmf"
// that is there, in the folder named by the value "GraphDirectory" of the
// profile's section "Graphics", in the folder "Graphics" of the per-user
// data folder, or among the program's resources (the picture it ships);
// empty when there is none, so that nothing missing is proposed.
std::string DefaultGraphicPath();

// The return address of the book's record with that id (which becomes the
// current record): its name with the spouse's, else its organisation, else
// its job title, then the address that applies today (line 1, city and
// state, the ZIP unless it is two blanks, the country), empty lines left
// out, one line break after each line but the last; at most
// kComposedReturnTextMax characters. Empty when the record is gone.
std::string ComposeReturnAddress(CKelvorDocData& book, int32_t recordId);
