#pragma once

// The base of the record writers: they write the open book's current
// record, one call per record, into a file that is put in place by Close.
// Columns follow the writer's own exchange order (the standard order, or a
// layout such as Quorvel's) and its include flags, indexed by place.
//
//   construct -> Init -> Attach -> Open -> WriteRecord per record -> Close
//   (or Abandon when the export stops) -> ReportResult

#include <array>
#include <cstdint>
#include <string>

#include "core/services/HelpIds.h"
#include "exchange/io/ExchangeFieldOrder.h"
#include "exchange/io/ExportFile.h"

class CKelvorDocData;

class CExporter {
 public:
  // Help id of the writers' messages.
  static constexpr int kHelpExport = kHelpExportMessages;

  CExporter();
  virtual ~CExporter() = default;
  CExporter(const CExporter&) = delete;
  CExporter& operator=(const CExporter&) = delete;

  virtual bool Init();
  virtual void Attach(CKelvorDocData* document) { document_ = document; }
  virtual bool Open(const std::string& path) = 0;
  // Writes the document's current record.
  virtual bool WriteRecord() = 0;
  // Puts the file in place; false when that failed.
  virtual bool Close();
  // Drops the file after a failed export.
  virtual void Abandon() { file_.Abandon(); }

  // flags[k] becomes the include flag of place k for every used place.
  bool SetFieldFlags(const int32_t* flags, int count);
  // The column heading of a field of the standard order.
  bool GetFieldHeader(int fieldId, std::string& heading) const;
  // The Quorvel layout: twelve columns and an empty thirteenth.
  bool SetMembershipPlusLayout();
  // The count exported, or the failure with the counts.
  void ReportResult() const;

  bool GetAllRows() const { return allRows_; }
  void SetAllRows(bool all) { allRows_ = all; }
  void SetToExport(int count) { toExport_ = count; }
  int GetToExport() const { return toExport_; }
  void CountExported() { ++exported_; }
  int GetExported() const { return exported_; }
  const ExchangeOrder& GetOrder() const { return order_; }
  bool IsIncluded(int place) const { return place >= 0 && place < kExchangeOrderSize && include_[place] != 0; }

 protected:
  bool IsReady() const { return initialised_ && document_ != nullptr; }
  CKelvorDocData* Document() const { return document_; }
  CExportFile& File() { return file_; }
  bool HasTrailingColumn() const { return trailing_; }
  // Opens the file with the record writers' questions and messages; replace
  // without asking when askFirst is false.
  bool OpenFile(const std::string& path, bool askFirst);
  // The included places in order, up to the first unused place.
  template <class Each>
  void ForEachIncluded(Each each) const {
    for (int k = 0; k < kExchangeOrderSize && order_[k] != -1; ++k)
      if (include_[k]) each(order_[k]);
  }

 private:
  CKelvorDocData* document_ = nullptr;
  bool initialised_ = false;
  bool allRows_ = true;
  int toExport_ = 0;
  int exported_ = 0;
  ExchangeOrder order_;
  std::array<int32_t, kExchangeOrderSize> include_{};
  bool trailing_ = false;
  CExportFile file_;
};
