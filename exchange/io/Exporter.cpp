/*
 * Keeps what the record writers share: column order, include flags, counts and the output file.
 * Derived writers supply Open and WriteRecord and reach the columns through ForEachIncluded.
 * Choose a layout before setting flags, since the layout replaces both.
 */
#include "exchange/io/Exporter.h"

#include <wx/defs.h>

#include "core/record/FieldIds.h"
#include "exchange/io/ExchangeMessages.h"
#include "resources/StringIds.h"

namespace {

// The columns of the Quorvel layout.
constexpr int16_t kQuorvelOrder[] = {kFieldOrganization, kFieldFirstName, kFieldLastName, kFieldAddressLine1,
                                     kFieldAddressLine2, kFieldCity,      kFieldState,    kFieldZip,
                                     kFieldCountry,      kFieldWorkPhone, kFieldHomePhone, kFieldWorkFax};

}  // namespace

// The order is copied so that a layout can change it for this writer alone. No column is included
// until flags or a layout are set.
CExporter::CExporter() : order_(ImportFieldOrder) {}

bool CExporter::Init() {
  initialised_ = true;
  return true;
}

bool CExporter::Close() { return file_.Commit(); }

bool CExporter::SetFieldFlags(const int32_t* flags, int count) {
  // Places from count onward keep their flags.
  for (int k = 0; k < kExchangeOrderSize && k < count; ++k)
    if (order_[k] != -1) include_[k] = flags[k];
  return true;
}

bool CExporter::GetFieldHeader(int fieldId, std::string& heading) const { return ExchangeHeading(fieldId, heading); }

bool CExporter::SetMembershipPlusLayout() {
  order_.fill(-1);
  // IsIncluded looks at the flags alone, so old ones past the twelfth column must be cleared too.
  include_.fill(0);
  for (size_t k = 0; k < std::size(kQuorvelOrder); ++k) {
    order_[k] = kQuorvelOrder[k];
    include_[k] = 1;
  }
  trailing_ = true;
  return true;
}

void CExporter::ReportResult() const {
  // Judges by counts only; the caller must already know that the file is in place.
  if (exported_ == toExport_)
    CExchangeMessages::Show(kMsgExported, kHelpExport, {std::to_string(exported_)});
  else
    CExchangeMessages::Show(kMsgExportIncomplete, kHelpExport, {std::to_string(exported_), std::to_string(toExport_)});
}

bool CExporter::OpenFile(const std::string& path, bool askFirst) {
  const auto ask = [] {
    return CExchangeMessages::Show(kMsgExportOverwrite, kMsgExportOverwrite, {}, wxYES_NO) == wxYES;
  };
  // An empty function makes CExportFile replace without asking, but the read-only check still
  // applies.
  switch (file_.Open(path, askFirst ? std::function<bool()>(ask) : nullptr)) {
    case CExportFile::Opened::kOpened: return true;
    // No message, as the user has just answered the question.
    case CExportFile::Opened::kDeclined: return false;
    case CExportFile::Opened::kReadOnly: CExchangeMessages::Show(kMsgExportReadOnly, kHelpExport); return false;
    case CExportFile::Opened::kFailed: CExchangeMessages::Show(kMsgBadExportPath, kMsgBadExportPath); return false;
  }
  return false;
}
