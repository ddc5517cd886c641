/*
 * Moves the five custom labels between records, program options and CustomLabels, which holds them
 * by slot. LabelFields gives the record's label fields in slot order, and the record functions
 * walk that array, skipping the null entry of a record without an extension. StoreInto overwrites
 * every field present; StoreOverUnset replaces just the labels that are empty or begin like a
 * placeholder.
 */
#include "entry/sheet/CustomLabels.h"

#include <cstring>
#include <type_traits>

#include "core/record/AddrRec.h"
#include "core/record/FieldTable.h"
#include "core/store/ABProgramSettings.h"

namespace {

// Every label field has this width.
constexpr size_t kLabelWidth = sizeof(AddrRec::custom1Label);
// LabelFields returns plain pointers without the array sizes, so one width has to hold for all
// five fields.
static_assert(sizeof(AddrRec::custom2Label) == kLabelWidth && sizeof(AddrRecExt::custom3Label) == kLabelWidth &&
              sizeof(AddrRec::customPhone1Label) == kLabelWidth && sizeof(AddrRec::customPhone2Label) == kLabelWidth);

// The record's label fields in slot order; custom field 3's is null
// without an extension.
template <class Rec>
auto LabelFields(Rec& rec) {
  using Char = std::conditional_t<std::is_const_v<Rec>, const char, char>;
  // A const record gives const char pointers, so Of can only read through them while the store
  // functions can write.
  return std::array<Char*, CustomLabels::kCount>{rec.custom1Label, rec.custom2Label,
                                                 rec.ext ? rec.ext->custom3Label : nullptr, rec.customPhone1Label,
                                                 rec.customPhone2Label};
}

bool BeginsWith(const char* text, const char* start) { return std::strncmp(text, start, std::strlen(start)) == 0; }

// The test looks at the start alone and minds letter case. "Custom #2" is unset in a field slot,
// but "Custom Phone #1" there counts as set, as it does not begin with "Custom #".
bool IsUnset(const char* label, int slot) {
  if (label[0] == '\0') return true;
  if (slot == CustomLabels::kPhone1 || slot == CustomLabels::kPhone2) return BeginsWith(label, "Custom Phone #");
  return BeginsWith(label, "User Defined #") || BeginsWith(label, "Custom #");
}

}  // namespace

CustomLabels CustomLabels::Of(const AddrRec& rec) {
  CustomLabels labels;
  const auto fields = LabelFields(rec);
  for (size_t slot = 0; slot < fields.size(); ++slot)
    if (fields[slot]) labels.texts[slot] = std::string(fields[slot], strnlen(fields[slot], kLabelWidth));
  return labels;
}

CustomLabels CustomLabels::Of(const ProgramOptions& options) {
  // The order here must be that of LabelFields, or a label would land in another slot.
  return {{options.customField1, options.customField2, options.customField3, options.customPhone1,
           options.customPhone2}};
}

void CustomLabels::StoreInto(AddrRec& rec) const {
  const auto fields = LabelFields(rec);
  for (size_t slot = 0; slot < fields.size(); ++slot)
    if (fields[slot]) StoreFieldText(fields[slot], kLabelWidth, texts[slot].c_str());
}

void CustomLabels::StoreOverUnset(AddrRec& rec) const {
  const auto fields = LabelFields(rec);
  for (size_t slot = 0; slot < fields.size(); ++slot) {
    char* field = fields[slot];
    if (!field) continue;
    // A label filling its whole field has no terminator of its own.
    const std::string label(field, strnlen(field, kLabelWidth));
    if (IsUnset(label.c_str(), static_cast<int>(slot))) StoreFieldText(field, kLabelWidth, texts[slot].c_str());
  }
}
