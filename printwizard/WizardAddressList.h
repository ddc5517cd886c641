#pragma once

// The address pages' list of the browser's addresses, free of windows: one
// row per listed record that passes the book's group filter, in the
// browser's order, each keeping its record's id. Selections pass between
// this list and the browser by record id, so that rows the page leaves out
// never shift what the other side selects.

#include <cstdint>
#include <string>
#include <vector>

class CKelvorDocData;

class WizardAddressList {
 public:
  struct Row {
    std::string text;  // the record's "Last Name, First Name", else organisation, else job title
    int32_t id = 0;
  };

  // The rows of the listed records (browser order); addressesOnly leaves out
  // records that are not address records. Each record becomes the book's
  // current record in turn.
  WizardAddressList(CKelvorDocData& book, const std::vector<int32_t>& listed, bool addressesOnly);

  const std::vector<Row>& Rows() const { return rows_; }
  // The rows that hold these records, in row order.
  std::vector<int> RowsOf(const std::vector<int32_t>& ids) const;
  // The records of these rows, in the order given (rows outside the list are
  // passed over).
  std::vector<int32_t> IdsOf(const std::vector<int>& rows) const;

 private:
  std::vector<Row> rows_;
};
