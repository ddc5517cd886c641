#pragma once

#include "core/store/ABDatabase.h"

// Moves the current record of one book into another as a new record, with its
// card marks: the undo book keeps a deleted address whole, and Undo gives it
// back whole.
namespace ABRecordTransfer {

// Adds a copy of source's current record (a new id) to target, with the card
// marks the record has in source. False when the record could not be added
// or its marks not kept; a record added without its marks is taken out again.
bool AddCurrentWithMarks(CABDatabase& source, CABDatabase& target);

}  // namespace ABRecordTransfer
