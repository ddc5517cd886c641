#include "core/services/TableText.h"

#include "core/services/ABUtility.h"

std::string TableText(int stringId) {
  std::string text;
  theUtility.LoadText(stringId, text);
  return text;
}
