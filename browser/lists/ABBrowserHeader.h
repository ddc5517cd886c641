#pragma once

#include "browser/lists/ABColumnHeader.h"

// The column header of the Address Browser list: every column offers the
// address-field menu.
class CABBrowserHeader : public CABColumnHeader {
 public:
  CABBrowserHeader(wxWindow* parent, const AddressListSources& sources) : CABColumnHeader(parent, sources) {}
};
