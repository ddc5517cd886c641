// The address list's side of in-place row editing.
#include "browser/AddressList.h"

void CABAddressList::RepaintEditedRow() {}

void CABAddressList::OnColumnResized(int) {}
