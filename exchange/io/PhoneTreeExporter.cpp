/*
 * Writes a call list, one line of last name, first name and telephone number per record, with the
 * quoting borrowed from the mail-merge export. Open begins the file; after it, WriteRecord reads
 * the names from the document and lets GetPhoneNumber choose among three phone fields. Both refuse
 * to work until the exporter is ready.
 */
#include "exchange/io/PhoneTreeExporter.h"

#include <cctype>

#include "core/record/FieldIds.h"
#include "core/store/KelvorDocData.h"
#include "exchange/io/MailMergeExporter.h"

namespace {

// A number written "(555) 123-4567" is 14 characters long, "123-4567" 8.
constexpr size_t kAreaNumberLength = 14;
constexpr size_t kLocalNumberLength = 8;

bool IsMark(const std::string& text, size_t at) {
  if (at >= text.size()) return false;
  const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(text[at])));
  return c == 'P' || c == 'T';
}

}  // namespace

bool CPhoneTreeExporter::Open(const std::string& path) { return IsReady() && OpenFile(path, true); }

bool CPhoneTreeExporter::WriteRecord() {
  if (!IsReady()) return false;
  std::string last, first, number;
  Document()->GetFieldText(kFieldLastName, last, false, false, false);
  Document()->GetFieldText(kFieldFirstName, first, false, false, false);
  GetPhoneNumber(number);
  const std::string line = CMailMergeExporter::Quoted(last) + "," + CMailMergeExporter::Quoted(first) + "," +
                           CMailMergeExporter::Quoted(number) + "\r\n";
  return File().Write(line);
}

bool CPhoneTreeExporter::GetPhoneNumber(std::string& number) {
  std::string marked, fallback;
  for (const int fieldId : {kFieldSecondPhone, kFieldWorkPhone, kFieldHomePhone}) {
    std::string phone;
    Document()->GetFieldText(fieldId, phone, false, false, false);
    if (phone.empty()) continue;
    const bool area = phone[0] == '(';
    const size_t length = area ? kAreaNumberLength : kLocalNumberLength;
    // Index length is the blank after the number, so the mark is looked for one and two places
    // further on: in "(555) 123-4567 P" the number fills 0 to 13 and the mark is at 15.
    const size_t markAt = length + 1;
    if (IsMark(phone, markAt) || IsMark(phone, markAt + 1)) marked = phone.substr(0, length);
    fallback = phone.substr(0, length);
  }
  // When all three fields are empty, number becomes empty and the line still gets its third value.
  number = marked.empty() ? fallback : marked;
  return true;
}
