/*
 * Reads and writes the form's fixed-size texts, selected by their enum value.
 */
#include "verify/engine/PS3553Data.h"

#include "verify/ams/AmsFields.h"

std::string CPS3553Data::Get(Text text) const { return AmsFields::Read(texts[text]); }

void CPS3553Data::Set(Text text, std::string_view value) { AmsFields::Write(texts[text], value); }
