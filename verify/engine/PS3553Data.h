#pragma once

// The data of the Postal Service's CASS summary form (PS Form 3553): 17
// texts, all empty when made. A plain structure of fixed text fields, so that
// the library can hand it to any caller by value (header-only for its
// callers).

#include <cstddef>
#include <string>
#include <string_view>

#include "verify/ams/AmsFields.h"

struct CPS3553Data {
  // The texts, in the order of the form's boxes.
  enum Text : int {
    kCompanyName,            // A1: CASS-certified company name
    kSoftwareName,           // A1: CASS-certified software name and version
    kConfiguration,          // A1
    kProcessorName,          // B1: list processor's name
    kDateProcessed,          // B2: date list processed
    kDatabaseDate,           // B3: date of the ZIP+4 database used
    kListName,               // B4: address list name or id
    kListCount,              // B5: number of lists
    kRecordsSubmitted,       // B6: total records submitted
    kZip4Coded,              // C1: records ZIP+4 coded
    kZip4Percent,            // C1: percentage ZIP+4 coded
    kDeliveryPointCoded,     // C2: records delivery-point coded
    kDeliveryPointPercent,   // C2: percentage delivery-point coded
    kZip5Coded,              // C3: records 5-digit coded
    kZip5Percent,            // C3: percentage 5-digit coded
    kCarrierRouteCoded,      // C4: records carrier-route coded
    kCarrierRoutePercent,    // C4: percentage carrier-route coded
    kTextCount
  };
  static constexpr size_t kTextSize = 256;

  std::string Get(Text text) const { return AmsFields::Read(texts[text]); }
  // Cut to 255 characters.
  void Set(Text text, std::string_view value) { AmsFields::Write(texts[text], value); }

  char texts[kTextCount][kTextSize] = {};
};
