#pragma once

// The text a printout shows for one field of the current record: the
// printers' form, punctuation and capitals as the job asks, and, when the
// record's secondary address applies today, a primary-address field taken
// from its secondary counterpart and the other way round.

#include <string>
#include <vector>

class CKelvorDocData;
struct PrintJobSettings;

// The secondary counterpart of a primary-address field and the other way
// round; any other field as it is.
int SwapAddressField(int fieldId);

// The field's text on the current record in the job's form; swapAddress
// exchanges the two addresses first.
std::string PrintFieldText(CKelvorDocData& document, int fieldId, bool swapAddress, const PrintJobSettings& job);

// The text in capitals when the job asks for them, else as it is.
std::string InJobCapitals(std::string text, const PrintJobSettings& job);

// A field's text line by line: it breaks at CR, LF and CR LF; line breaks
// at its end make no lines.
std::vector<std::string> FieldLines(const std::string& text);

// A field's text on one line: its lines joined by a blank.
std::string FieldOnOneLine(const std::string& text);
