#include "printengine/EnvelopeSizes.h"

#include "core/services/ABUtility.h"
#include "printengine/EnvelopeStringIds.h"

int theEnvelopePaperFlag = 0;

namespace {

const EnvelopeSize kSizes[] = {
    {kStrEnvelope10, 950, 413, 20, wxPAPER_ENV_10, "na_number-10_4.125x9.5in"},
    {kStrEnvelope9, 888, 388, 19, wxPAPER_ENV_9, "na_number-9_3.875x8.875in"},
    {kStrEnvelope11, 1038, 450, 21, wxPAPER_ENV_11, "na_number-11_4.5x10.375in"},
    {kStrEnvelope12, 1100, 475, 22, wxPAPER_ENV_12, "na_number-12_4.75x11in"},
    {kStrEnvelope14, 1150, 500, 23, wxPAPER_ENV_14, "na_number-14_5x11.5in"},
    {kStrEnvelopePersonal, 650, 363, 38, wxPAPER_ENV_PERSONAL, "na_personal_3.625x6.5in"},
    {kStrEnvelopeMonarch, 750, 388, 37, wxPAPER_ENV_MONARCH, "na_monarch_3.875x7.5in"},
};

}  // namespace

const EnvelopeSize& CEnvelopeSizes::Find(const std::string& paperName) {
  for (const EnvelopeSize& size : kSizes) {
    std::string name;
    if (theUtility.LoadText(size.nameId, name) && name == paperName) return size;
  }
  return kSizes[0];
}

const EnvelopeSize* CEnvelopeSizes::FindByCode(int paperCode) {
  for (const EnvelopeSize& size : kSizes)
    if (size.paperCode == paperCode) return &size;
  return nullptr;
}
