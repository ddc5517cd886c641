/*
 * Collects call names by index until GetCallAt returns null, so an empty log gives an empty list.
 */
#include "app/CallLogNameReader.h"

#include "comms/phone/PhoneLog.h"

CCallLogNameReader::CCallLogNameReader(const CPhoneLog& log) : log_(log), previous_(Install(this)) {}

CCallLogNameReader::~CCallLogNameReader() {
  // A reader installed later stays in place.
  if (Installed() == this) Install(previous_);
}

std::vector<std::string> CCallLogNameReader::AllNames() const {
  std::vector<std::string> names;
  for (int index = 0; const CPhoneCall* call = log_.GetCallAt(index); ++index) names.push_back(call->GetName());
  return names;
}
