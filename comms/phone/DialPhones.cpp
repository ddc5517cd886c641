/*
 * Looks up, for a telephone code and an address record, the number and extension to dial and the
 * flag for dialling the extension alone. The text lookups all go through FieldsOf, so the mapping
 * from code to record fields stands in one place; OnSiteBit does the same for the flag that
 * IsOnSite reads and SetOnSite writes. The record itself is the only state.
 */
#include "comms/phone/DialPhones.h"

#include <cstring>

#include "comms/phone/RecordText.h"
#include "core/record/AddrRec.h"

namespace {

struct Fields {
  std::string number;
  std::string extension;
};

Fields FieldsOf(const AddrRec& rec, int code) {
  // The extension block may be absent; pager, cellular and spouse phone then come back empty
  // instead of being read through a null pointer.
  const AddrRecExt* ext = rec.ext;
  switch (code) {
    case DialPhones::kWork: return {FieldString(rec.workPhone), FieldString(rec.workExt)};
    case DialPhones::kHome: return {FieldString(rec.homePhone), FieldString(rec.homeExt)};
    case DialPhones::kSecondary: return {FieldString(rec.secPhone), FieldString(rec.secExt)};
    case DialPhones::kEntered: return {FieldString(rec.dialNumber), {}};
    case DialPhones::kCustom1: return {FieldString(rec.customPhone1), FieldString(rec.customPhone1Ext)};
    case DialPhones::kCustom2: return {FieldString(rec.customPhone2), FieldString(rec.customPhone2Ext)};
    case DialPhones::kPager: return {ext ? FieldString(ext->pager) : std::string(), {}};
    case DialPhones::kCellular: return {ext ? FieldString(ext->cellular) : std::string(), {}};
    case DialPhones::kSpouse:
      return ext ? Fields{FieldString(ext->spousePhone), FieldString(ext->spouseExt)} : Fields{};
    default: return {};
  }
}

}  // namespace

std::string DialPhones::Number(const AddrRec& rec, int code) { return FieldsOf(rec, code).number; }

std::string DialPhones::Extension(const AddrRec& rec, int code) { return FieldsOf(rec, code).extension; }

std::string DialPhones::NumberWithExtension(const AddrRec& rec, int code) {
  const Fields fields = FieldsOf(rec, code);
  return fields.extension.empty() ? fields.number : fields.number + kExtensionText + fields.extension;
}

int DialPhones::OnSiteBit(int code) {
  switch (code) {
    case kWork: return 100;
    case kHome: return 101;
    case kSecondary:
    case kSpouse: return 102;
    case kCustom1: return 103;
    case kCustom2: return 104;
    default: return -1;
  }
}

bool DialPhones::IsOnSite(const AddrRec& rec, int code) {
  const int bit = OnSiteBit(code);
  // Bits count from the lowest bit of byte 0: Home Phone's 101 is byte 12, bit 5. The test for -1
  // comes first, so a telephone without a bit never indexes the array.
  return bit >= 0 && (rec.flags[bit / 8] >> (bit % 8)) & 1;
}

void DialPhones::SetOnSite(AddrRec& rec, int code, bool on) {
  const int bit = OnSiteBit(code);
  if (bit < 0) return;
  const auto mask = static_cast<uint8_t>(1u << (bit % 8));
  if (on)
    rec.flags[bit / 8] |= mask;
  else
    rec.flags[bit / 8] &= static_cast<uint8_t>(~mask);
}
