#pragma once

// The six last-used print settings records. Each object reads its record
// under its fixed key (its prefix and "000000") when it is made, and writes it
// back when it is destroyed (unless the store takes no writes, which the user
// has been told of); the print wizard's pages read and change the fields in
// between through Settings(). They keep no key lists.

#include "core/services/ABUtility.h"
#include "printdefs/ABBaseResource.h"
#include "printdefs/ABPrintStore.h"
#include "printdefs/LastSettingsRecords.h"

// How a failed write is told to the user.
enum class SettingsWriteNotice { PutRes, Unable };

template <class Fields>
class CABLastSettings : public CABBaseResource {
 public:
  ~CABLastSettings() override {
    if (thePrintStore.IsWritable()) Put(GetFixedKey());
  }

  bool Put(const std::string& key) final {
    CABRecordWriter writer;
    Fields::Transfer(writer, fields_);
    if (StoreRecord(key, writer)) return true;
    if (notice_ == SettingsWriteNotice::Unable)
      theUtility.MessageBoxFailed();
    else
      ShowWriteFailure();
    return false;
  }
  bool Get(const std::string& key) final {
    return ReadRecord(key, fields_, [](auto& io, Fields& f, ResourceFlags&) { Fields::Transfer(io, f); });
  }
  std::string GetKeyPrefix() const final { return prefix_; }
  std::string GetFixedKey() const { return std::string(prefix_) + "000000"; }

  Fields& Settings() { return fields_; }
  const Fields& Settings() const { return fields_; }

 protected:
  CABLastSettings(const char* prefix, SettingsWriteNotice notice) : prefix_(prefix), notice_(notice) {
    Get(GetFixedKey());
  }

 private:
  const char* prefix_;
  SettingsWriteNotice notice_;
  Fields fields_;
};

class CABLastReportSettings : public CABLastSettings<ListSettingsFields> {
 public:
  CABLastReportSettings() : CABLastSettings("LREP", SettingsWriteNotice::PutRes) {}
};

class CABLastSpreadSheetSettings : public CABLastSettings<ListSettingsFields> {
 public:
  CABLastSpreadSheetSettings() : CABLastSettings("LSPS", SettingsWriteNotice::PutRes) {}
};

class CABLastCLReportSettings : public CABLastSettings<CLReportSettingsFields> {
 public:
  CABLastCLReportSettings() : CABLastSettings("LCLR", SettingsWriteNotice::PutRes) {}
};

class CABLastCardTrackerSettings : public CABLastSettings<CardTrackerSettingsFields> {
 public:
  CABLastCardTrackerSettings() : CABLastSettings("LCAR", SettingsWriteNotice::Unable) {}
};

class CABLastEnvelopeSettings : public CABLastSettings<EnvelopeSettingsFields> {
 public:
  CABLastEnvelopeSettings() : CABLastSettings("LENV", SettingsWriteNotice::PutRes) {}
};

class CABLastLabelSettings : public CABLastSettings<LabelSettingsFields> {
 public:
  CABLastLabelSettings() : CABLastSettings("LLAB", SettingsWriteNotice::PutRes) {}
};
