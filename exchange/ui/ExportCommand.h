#pragma once

#include <cstdint>
#include <vector>

class CKelvorDocData;
class wxWindow;

// The Export command of a book's view: the Export dialog, then the chosen
// writer over the listed rows (all shown addresses) or the selected ones.
// The view hands in the record ids of its active list's rows in list order
// and of its selected rows.
class CExportCommand {
 public:
  static void OnExport(wxWindow* parent, CKelvorDocData& document, const std::vector<int32_t>& listed,
                       const std::vector<int32_t>& selected);
};
