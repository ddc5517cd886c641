#pragma once

// The working copy of one address during an inquiry: the ten texts of a
// VerifyRecord, in its order.

#include <string>

struct VerifyRecord;

struct CAddressFields {
  std::string name;
  std::string organisation;
  std::string addressLine1;
  std::string addressLine2;
  std::string city;
  std::string state;
  std::string zip;
  std::string carrierRoute;
  std::string deliveryPoint;
  std::string message;

  // The ten texts of the record (each up to its zero byte or its field's end).
  void ReadFrom(const VerifyRecord& record);
  // Into the record's ten fields, each cut to its width less one and the rest
  // of the field zeros; the address kind and the record id are not touched.
  void WriteTo(VerifyRecord& record) const;
};
