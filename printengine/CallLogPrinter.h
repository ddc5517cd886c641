#pragma once

// The call-log report: the calls of the program's call log, chosen by
// caller name and a date window (or every call for the direct print),
// sorted by date, name or topic, each drawn through the address-record
// template of the saved call-log definition, whose cells name call fields
// (118-124). Pages, title, footer, paper and fonts are the address report's.

#include <string>

#include "printengine/CallLogRowSource.h"
#include "printengine/ReportPrinter.h"

class CCallLogPrinter : public CReportPrinter, private BlockTextSource {
 public:
  // The longest call text a template cell prints.
  static constexpr size_t kLongestFieldText = 260;

  // Loads the saved call-log definition at the job's definition index.
  explicit CCallLogPrinter(const PrintJobSettings& job = thePrintJob);

  // Sizes the job by the calls of the installed call log: every call for
  // the listed addresses or a group, none for the selected addresses or one
  // address. False, after its message, when the log holds no call.
  bool CollectRecords(DocViewLink& list) override;

  // The call's text of a call-log field (at most kLongestFieldText
  // characters, the note whole); no text for any other field.
  static std::string CallLogFieldText(const CallLogRow& call, int fieldId);
  // The first and last day (day numbers) of the job's date window: the
  // range given (a first day alone is that day), or without one the first
  // day of this month to the first day of the next.
  void DateWindow(long& from, long& to) const;

 protected:
  // Chooses the call at the index by name and date and keeps it with its
  // sort text: the date's day number, the name or the topic.
  bool AddRecordEntry(CPrintCanvas& canvas, int32_t callIndex, CKelvorDocData& document,
                      PrintRecordEntry& entry) override;
  // Makes the call at the index the one drawn and measured.
  bool LoadRecord(CKelvorDocData& document, int32_t callIndex) override;
  // The report's flow style with the texts taken from the loaded call.
  RecordBlockStyle FlowStyle() const override;
  // Drawn as measured.
  RecordBlockStyle DrawStyle() const override { return FlowStyle(); }
  void DrawRecord(CPrintCanvas& canvas, CKelvorDocData& document, const PrintRect& rect) override;
  // Names that differ in letter case start different pages.
  unsigned char BreakLetter(const char* sortText) const override;
  // No test page: booklet paper prints its passes without one.
  bool IsBooklet() const override { return false; }

 private:
  // BlockTextSource: the loaded call's texts, in capitals when asked.
  std::string FieldText(int fieldId) const override;
  int WrappedField() const override;

  const CallLogRowSource* source_ = nullptr;
  CallLogRow call_;
};
