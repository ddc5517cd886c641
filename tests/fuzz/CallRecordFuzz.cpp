// A record of the call log as the file gives it, any bytes: the call read
// from it, written back and read again stays within its fields.

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "comms/phone/PhoneCall.h"
#include "core/record/AddrRec.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/TempHome.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The date order is read from a profile of its own, never the user's.
  static const TempHome home;
  AddrRecBuffer stored;
  std::memcpy(static_cast<AddrRecImage*>(&stored.rec), data, std::min(size, sizeof(AddrRecImage)));
  stored.rec.kind = 1;
  CPhoneCall call;
  if (!call.FromRecord(stored.rec)) std::abort();
  AddrRecBuffer written;
  call.ToRecord(written.rec);
  written.rec.kind = 1;
  CPhoneCall again;
  if (!again.FromRecord(written.rec)) std::abort();
  if (again.GetName().size() >= sizeof written.rec.organization || again.GetNotes().size() >= sizeof written.rec.note)
    std::abort();
  return 0;
}

std::vector<std::string> FuzzSeeds() {
  AddrRecImage image{};
  image.kind = 1;
  std::strcpy(image.organization, "Ann Lee");
  std::strcpy(image.customPhone1, "555-0100");
  std::strcpy(image.customPhone1Ext, "12");
  std::strcpy(image.custom1, "1/20/26_10:30_00:05:00");
  std::strcpy(image.note, "notes");
  const std::string whole(reinterpret_cast<const char*>(&image), sizeof image);
  return {whole, whole.substr(0, 700), std::string(sizeof image, '_'), std::string(sizeof image, 'x')};
}
