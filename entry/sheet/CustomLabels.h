#pragma once

#include <array>
#include <string>

struct AddrRec;
struct ProgramOptions;

// The five labels a record carries for its custom fields and phones, in the
// order custom field 1, 2 and 3, custom phone 1 and 2; Windows-1252 text.
struct CustomLabels {
  enum Slot { kField1, kField2, kField3, kPhone1, kPhone2, kCount };

  std::array<std::string, kCount> texts;

  // The record's labels (custom field 3's from its extension).
  static CustomLabels Of(const AddrRec& rec);
  // The current labels of the program options.
  static CustomLabels Of(const ProgramOptions& options);

  // Writes the labels into the record, each cut to its field.
  void StoreInto(AddrRec& rec) const;
  // Writes only over the record's unset labels: empty ones and those that
  // begin with a default text ("User Defined #" or "Custom #" for the
  // fields, "Custom Phone #" for the phones).
  void StoreOverUnset(AddrRec& rec) const;
};
