/*
 * Finds the row of a fixed size table whose string-table name equals a definition's paper name,
 * with the first row as the fallback.
 */
#include "printengine/EnvelopeSizes.h"

#include "core/services/ABUtility.h"
#include "printengine/EnvelopeStringIds.h"

namespace {

const EnvelopeSize kSizes[] = {
    {kStrEnvelope10, 950, 413, 20},
    {kStrEnvelope9, 888, 388, 19},
    {kStrEnvelope11, 1038, 450, 21},
    {kStrEnvelope12, 1100, 475, 22},
    {kStrEnvelope14, 1150, 500, 23},
    {kStrEnvelopePersonal, 650, 363, 38},
    {kStrEnvelopeMonarch, 750, 388, 37},
};

}  // namespace

const EnvelopeSize& CEnvelopeSizes::Find(const std::string& paperName) {
  for (const EnvelopeSize& size : kSizes) {
    std::string name;
    // A name that fails to load matches nothing, not even an empty paper name.
    if (theUtility.LoadText(size.nameId, name) && name == paperName) return size;
  }
  return kSizes[0];
}
