#pragma once

#include <vector>

#include "core/record/UpdateHints.h"
#include "core/services/ServiceSlot.h"

class wxView;

// What the core needs of the open address books. The application installs
// its implementation at start-up (Install(this)) and removes it at exit
// (Install(nullptr)); while none is installed there are no open books to
// tell, and callers skip the call.
class OpenBooks : public ServiceSlot<OpenBooks> {
 public:
  virtual ~OpenBooks() = default;

  // Sends the update hint to every view of every open book.
  virtual void UpdateAllBooks(int hint) = 0;

  // The first view of each open book, for the books whose first view is the
  // address-list view.
  virtual std::vector<wxView*> AddressViews() = 0;
};
